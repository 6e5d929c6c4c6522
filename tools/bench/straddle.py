#!/usr/bin/env python3
"""Scans that straddle the close of a self-closing warning, on the real program under Xvfb.

Each trial scans the cream, whose minimum-stock warning closes by itself after 2.5 s, and then the scarf,
timed so that the warning closes at a chosen offset from the scarf's first key: before it, among the digits,
between the last digit and Enter, or in a scan with no Enter. The keys come from xdotool through the X server,
with its times and order, as from a keyboard wedge scanner. The sale is then collected and its lines read back
from the data file: each trial must hold one cream and one scarf, nothing lost, doubled or wrong. Three checks of
what a person does follow: a code typed by hand whose Enter must leave the sold-out question it raised to a later
Enter, a letter left in the command box before two scans, and a scanner that sends no Enter.

    tools/bench/straddle.py BUILD-DIR DISPLAY [TRIALS-PER-CASE [CASE,...]]

for example `tools/bench/straddle.py build :71 4`, or `... build :71 5 before,no-enter` for some of the cases
(before, among, before-enter, no-enter). STRADDLE_GAPS=25,15 keeps to those key gaps, in ms. The program's error
output goes to the file STRADDLE_LOG names, if any.
It needs Xvfb, xdotool, xprop and sqlite3.
"""

import os
import random
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

CREAM = "70000047"
SCARF = "70000023"
SQUARE = "70000054"
WARNING_MS = 2500
QUIET_MS = 500
CREAM_AND_SCARF = ("CREMA INCOLORA PARA CALZADO", "BUFANDA LANA")
SQUARE_NAME = "PAÑUELO SEDA ESTAMPADO"
GAPS_MS = (8, 15, 25)
CASES = ("before", "among", "before-enter", "no-enter")


def run(*command, **options):
    return subprocess.run(command, check=True, capture_output=True, text=True, **options).stdout


def role(env):
    """The screen that has the keyboard."""
    try:
        window = run("xdotool", "getwindowfocus", "-f", env=env).strip()
        if int(window) <= 1:
            return ""
        quoted = run("xprop", "-id", window, "WM_WINDOW_ROLE", env=env).split('"')
        return quoted[1] if len(quoted) > 1 else ""
    except (subprocess.CalledProcessError, ValueError):
        return ""


def wait_for(env, screen, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        # xprop escapes what is not Latin-1 text, as the ñ of frmcontraseña.
        if role(env).startswith(screen):
            time.sleep(0.25)
            if role(env).startswith(screen):
                return
        time.sleep(0.05)
    picture = os.path.join(tempfile.gettempdir(), "straddle.png")
    subprocess.run(["import", "-window", "root", picture], env=env)
    raise RuntimeError(f"{screen} does not come; on {role(env)!r}; see {picture}")


def keys(env, *names):
    run("xdotool", "key", *names, env=env)


class Shop:
    def __init__(self, build, folder):
        self.folder = folder
        run(os.path.join(build, "tarvelo-sample"), folder)
        self.data = os.path.join(folder, "Base de Datos", "BRISONDO.DBC")
        self.free = os.path.join(folder, "Tablas Libres", "LIBRES.DB")
        with sqlite3.connect(self.free) as free:
            free.execute("UPDATE CONTENEDOR SET EXISTEN = 2")
        self.identity = open(os.path.join(folder, "Tablas Libres", "TIENDA.ID")).read().strip()

    def restock(self, square=2):
        with sqlite3.connect(self.data, timeout=10) as data:
            data.execute("UPDATE COMPLEMENTOS SET ESIST = 2 WHERE DESCRIP IN (?, ?)", CREAM_AND_SCARF)
            data.execute("UPDATE COMPLEMENTOS SET ESIST = ? WHERE DESCRIP = ?", (square, SQUARE_NAME))

    def last_sale(self):
        with sqlite3.connect(self.data, timeout=10) as data:
            number = data.execute("SELECT MAX(COD_PRI) FROM FACTURA").fetchone()[0]
            lines = data.execute("SELECT DESCRIP, CANT FROM CONCEPTOS WHERE COD_VEN = ? AND BORRAR = 1 "
                                 "ORDER BY COD_CON", (number,)).fetchall()
        return number, lines


def collect(env, shop, before):
    """Collects the sale on show, and returns the lines stored."""
    wait_for(env, "frmventa")
    keys(env, "r")
    wait_for(env, "frmcobrar")
    run("xdotool", "type", "100", env=env)
    keys(env, "alt+a")
    wait_for(env, "frmticket")
    keys(env, "s")
    wait_for(env, "frmventa")
    number, lines = shop.last_sale()
    return [] if number == before else sorted(lines)


def people(env, shop):
    """What a person does around scans: each check with the lines that it must store."""
    checks = []
    # A code typed by hand with its Enter: the sold-out question that it raises stays until a later Enter.
    shop.restock(square=0)
    before = shop.last_sale()[0]
    run("xdotool", "key", "--delay", "150", *SQUARE, "Return", env=env)
    time.sleep(0.6)
    asked = role(env) == "message"
    time.sleep(1)
    keys(env, "Return")
    time.sleep(0.5)
    checks.append(("typed code, its Enter and the sold-out question", asked, collect(env, shop, before),
                   [(SQUARE_NAME, 1)]))
    # A letter that did nothing, and two scans after it.
    shop.restock()
    before = shop.last_sale()[0]
    keys(env, "r")
    time.sleep(0.3)
    run("xdotool", "key", "--delay", "8", *SCARF, "Return", env=env)
    time.sleep(0.2)
    run("xdotool", "key", "--delay", "8", *CREAM, "Return", env=env)
    time.sleep((WARNING_MS + QUIET_MS + 400) / 1000)
    checks.append(("a letter left in the command box", True, collect(env, shop, before),
                   sorted((name, 1) for name in CREAM_AND_SCARF)))
    # A scanner that sends no Enter.
    shop.restock()
    before = shop.last_sale()[0]
    run("xdotool", "key", "--delay", "8", *SCARF, env=env)
    time.sleep((WARNING_MS + QUIET_MS + 400) / 1000)
    checks.append(("a scanner with no Enter", True, collect(env, shop, before), [(CREAM_AND_SCARF[1], 1)]))
    return checks


def trial(env, shop, gap, case, rng):
    """Returns the planned offset of the close from the scarf's first key, and what was stored."""
    shop.restock()
    enter = case != "no-enter"
    span = gap * (len(SCARF) - 1)
    offset = {
        "before": rng.uniform(-gap, 0),
        "among": rng.uniform(0, span),
        "before-enter": span + rng.uniform(0.2, 0.8) * gap,
        "no-enter": rng.uniform(-gap, span + gap),
    }[case]
    # xdotool presses a key, waits half the delay, releases it and waits the other half: the scarf's first
    # key goes a delay after the cream's Enter and the sleep.
    sleep_ms = WARNING_MS - gap - offset
    scarf = list(SCARF) + (["Return"] if enter else [])
    before = shop.last_sale()[0]
    run("xdotool", "key", "--delay", str(gap), *CREAM, "Return", "sleep", f"{sleep_ms / 1000:.4f}",
        "key", "--delay", str(gap), *scarf, env=env)
    # The scarf's own warning, and the moment after it.
    time.sleep((WARNING_MS + QUIET_MS + 400) / 1000)
    return offset, collect(env, shop, before)


def main():
    if len(sys.argv) not in (3, 4, 5):
        sys.exit(__doc__)
    build, display = sys.argv[1], sys.argv[2]
    per_case = int(sys.argv[3]) if len(sys.argv) >= 4 else 3
    cases = sys.argv[4].split(",") if len(sys.argv) == 5 else CASES
    home = tempfile.mkdtemp(prefix="straddle-")
    xvfb = program = None
    try:
        shop = Shop(build, os.path.join(home, "tienda"))
        config = os.path.join(home, ".config", "Tarvelo")
        os.makedirs(config)
        with open(os.path.join(config, "Tarvelo.conf"), "w") as settings:
            settings.write(f"[tiendas]\n{shop.identity}={shop.folder}\n")
        xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24", "-noreset"],
                                stderr=subprocess.DEVNULL)
        time.sleep(1)
        env = dict(os.environ, DISPLAY=display, HOME=home, QT_QPA_PLATFORM="xcb")
        env.pop("XDG_CONFIG_HOME", None)
        program = subprocess.Popen([os.path.abspath(os.path.join(build, "tarvelo"))], cwd=shop.folder, env=env,
                                   stderr=open(os.environ.get("STRADDLE_LOG", os.devnull), "w"))
        wait_for(env, "frmcontrase")
        for text, key in (("admin", "Tab"), ("admin", "Return")):
            run("xdotool", "type", text, env=env)
            keys(env, key)
        wait_for(env, "frmprincipal")
        run("xdotool", "mousemove", "130", "220", "click", "1", env=env)
        wait_for(env, "frmventa")
        rng = random.Random(25)
        expected = [(name, 1) for name in CREAM_AND_SCARF]
        failures = 0
        total = 0
        for gap in [int(g) for g in os.environ.get("STRADDLE_GAPS", "").split(",") if g] or GAPS_MS:
            for case in cases:
                for _ in range(per_case):
                    offset, lines = trial(env, shop, gap, case, rng)
                    total += 1
                    good = lines == sorted(expected)
                    failures += not good
                    print(f"{gap:3d} ms  {case:13s} close at {offset:6.1f} ms  "
                          f"{'ok' if good else 'WRONG'}  {lines}", flush=True)
        print(f"{total - failures} of {total} trials whole, {failures} wrong")
        for name, held, lines, expected_lines in people(env, shop):
            good = held and lines == expected_lines
            failures += not good
            print(f"{name}: {'ok' if good else 'WRONG'}  {lines}", flush=True)
        return 1 if failures else 0
    finally:
        for process in (program, xvfb):
            if process:
                process.terminate()
                process.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
