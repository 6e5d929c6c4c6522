#!/usr/bin/env python3
"""Where each key went under Wine, from the program's error output with Wine's debug channels.

    tools/bench/straddle.py --build windows --logs LOGS --winedebug +timestamp,+event,+key,+msg ...
    tools/bench/wine_keys.py LOGS/program-windows95.log

For each run of keys (keys less than 0.4 s apart), one line: each key press that reached Wine from the X server,
with its time from the run's first key and the Windows window that it came on ("(nil)" for the X window of one
that is already gone), each window that was unmapped and each that got the focus, and after each key whether
the program took its WM_KEYDOWN from its queue, and on which window. A key that xdotool sent but that is missing
here never reached Wine; one that is here but that the program did not take was lost inside Wine.
"""

import re
import sys

EVENT = re.compile(r"call_event_handler \d+ (KeyPress|UnmapNotify|FocusIn) for hwnd/window (\S+)")
KEY = re.compile(r"X11DRV_KeyEvent KeyPress : keysym=\w+ \((\w+)\)")
TAKEN = re.compile(r"peek_message got type 7 msg 100 \(WM_KEYDOWN\) hwnd (\S+) wp (\w+)")
NAMES = {0x0D: "Enter"}


def events(lines):
    """(time, kind, window, key) for each press, unmap, focus and key taken, in order."""
    found = []
    taken = set()
    for line in lines:
        try:
            moment = float(line.split(":", 1)[0])
        except ValueError:
            continue
        if match := EVENT.search(line):
            found.append([moment, match.group(1), match.group(2).split("/")[0], None])
        elif (match := KEY.search(line)) and found and found[-1][1] == "KeyPress":
            found[-1][3] = match.group(1)
        elif match := TAKEN.search(line):
            # A message looked at and then taken shows twice.
            if (moment, match.group(2)) not in taken:
                taken.add((moment, match.group(2)))
                code = int(match.group(2), 16)
                found.append([moment, "taken", match.group(1), NAMES.get(code, chr(code))])
    return found


def runs(found, silence=0.4):
    run = []
    last_press = None
    for event in found:
        if event[1] == "KeyPress":
            if last_press is not None and event[0] - last_press > silence and run:
                yield run
                run = []
            last_press = event[0]
        if run or event[1] == "KeyPress":
            run.append(event)
    if run:
        yield run


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], errors="replace") as log:
        found = events(log)
    for run in runs(found):
        start = run[0][0]
        words = []
        for moment, kind, window, key in run:
            if kind == "KeyPress":
                words.append(f"{key}@{(moment - start) * 1000:.0f}:{window}")
            elif kind == "taken":
                words.append(f"[{key} {window}]")
            else:
                words.append(f"<{kind} {window}>")
        print(f"{start:.3f}  " + " ".join(words))


if __name__ == "__main__":
    main()
