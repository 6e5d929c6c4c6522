#!/usr/bin/env python3
"""Scans at the till on the real program under Xvfb, with a window manager, on the Linux or the Windows build.

Straddling scans: each trial scans the cream, whose minimum-stock warning closes by itself after 2.5 s, and then
the scarf, timed so that the warning closes at a chosen offset from the scarf's first key: before it, among the
digits, between the last digit and Enter, or in a scan with no Enter. The keys come from xdotool through the X
server, with its times and order, as from a keyboard wedge scanner, at 2 to 60 ms a key. The sale is then
collected and its lines read back from the data file: each trial must hold one cream and one scarf, nothing
lost, doubled or wrong.

Then the checks of what a person does around scans (CHECKS below), each reading the stored sales back.

    tools/bench/straddle.py [--build linux|windows] [--program FOLDER] [--displays 90-93] [--per-case N]
                            [--gaps 2,8,15,25,40,60] [--cases before,among,...] [--checks NAME,...|none]
                            [--no-wm] [--seed N] [--logs FOLDER] [--winedebug CHANNELS] [--key-log]

Each display of --displays runs one instance of its own, side by side: an Xvfb display, openbox on it (unless
--no-wm), a copy of the sample shop and, for the Windows build, a Wine prefix. The trials are shared out among
them and summed. The Linux build is BUILD/tarvelo (--program, default build); the Windows one is
BUILD/Tarvelo/tarvelo.exe under Wine (default build-windows), on a shop made by the Linux tarvelo-sample of
build/ (--sample). Everything started is stopped by its process id at the end, and Wine by `wineserver -k` of
its own prefix. --logs keeps each instance's error output (with Wine's debug channels of --winedebug), a
screenshot of each wrong trial and a line per trial with its times, in that folder.
tools/bench/wine_keys.py reads Wine's debug output back, key by key. docs/benchmark.md says what each case and
check means, and what the script cannot see.
It needs Xvfb, openbox, xdotool, xprop, sqlite3, ImageMagick's import and, for Windows, wine and MinGW's gcc.
"""

import argparse
import contextlib
import os
import queue
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

CREAM = "70000047"
SCARF = "70000023"
BELT = "70000016"
SQUARE = "70000054"
CREAM_NAME = "CREMA INCOLORA PARA CALZADO"
SCARF_NAME = "BUFANDA LANA"
BELT_NAME = "CINTURON TRENZADO"
SQUARE_NAME = "PAÑUELO SEDA ESTAMPADO"
# Twelve of the thirteen digits of a label of the first boot, size code 05: a scan's first digit would end it.
LONG_LABEL_START = "110000010405"
WARNING_MS = 2500
QUIET_MS = 500
# The minimum stock of the shop: an article left at it after a sale raises the warning that closes by itself.
MINIMUM = 2
GAPS_MS = (2, 8, 15, 25, 40, 60)
CASES = ("before", "among", "before-enter", "no-enter")
SCAN_GAP_MS = 8
HAND_GAP_MS = 150
# Places on the till, from its top left corner (or its bottom, below 0).
COMPLEMENTOS = (295, 100)
DESCRIPCION = (635, 100)
COMMAND_BOX = (100, 162)
FIRST_FOUND = (150, 252)
COBRAR = (933, -128)


# What a trial or a check gives: right, wrong, or not tried where it cannot be (None).
VERDICTS = {True: "ok", False: "WRONG", None: "n/a"}


def run(*command, env=None, check=True):
    return subprocess.run(command, check=check, capture_output=True, text=True, env=env).stdout


def wine(*command, env):
    """A Wine command whose output nobody reads: the server and services that it starts keep any pipe open."""
    subprocess.run(command, env=dict(env, WINEDEBUG="-all"), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class Failed(Exception):
    """The program did not come to the screen that the trial waits for."""


# --- The shop -------------------------------------------------------------------------------------------------


class Shop:
    def __init__(self, sample, folder):
        self.folder = folder
        run(sample, folder)
        self.data = os.path.join(folder, "Base de Datos", "BRISONDO.DBC")
        with sqlite3.connect(os.path.join(folder, "Tablas Libres", "LIBRES.DB")) as free:
            free.execute("UPDATE CONTENEDOR SET EXISTEN = ?", (MINIMUM,))
        self.identity = open(os.path.join(folder, "Tablas Libres", "TIENDA.ID")).read().strip()

    def stock(self, **units):
        """Sets the stock of the accessories named: at MINIMUM a sale of one raises the warning."""
        names = {"cream": CREAM_NAME, "scarf": SCARF_NAME, "belt": BELT_NAME, "square": SQUARE_NAME}
        with sqlite3.connect(self.data, timeout=10) as data:
            for article, count in units.items():
                data.execute("UPDATE COMPLEMENTOS SET ESIST = ? WHERE DESCRIP = ?", (count, names[article]))

    def last(self):
        with sqlite3.connect(self.data, timeout=10) as data:
            return data.execute("SELECT MAX(COD_PRI) FROM FACTURA").fetchone()[0] or 0

    def sales_after(self, before):
        """The sales stored after sale number before: for each, its lines (description, units) and what was given."""
        with sqlite3.connect(self.data, timeout=10) as data:
            sales = data.execute("SELECT COD_PRI, ENTREGADO FROM FACTURA WHERE COD_PRI > ? ORDER BY COD_PRI",
                                 (before,)).fetchall()
            return [(sorted(data.execute("SELECT DESCRIP, CANT FROM CONCEPTOS WHERE COD_VEN = ? AND BORRAR = 1",
                                         (number,)).fetchall()), given) for number, given in sales]


def lines(*names):
    return sorted((name, 1) for name in names)


# --- The builds -----------------------------------------------------------------------------------------------


class Linux:
    name = "linux"

    def __init__(self, folder, sample):
        self.program = os.path.abspath(os.path.join(folder, "tarvelo"))
        self.sample = sample

    def prepare(self, instance):
        instance.shop = Shop(self.sample, os.path.join(instance.home, "tienda"))
        config = os.path.join(instance.home, ".config", "Tarvelo")
        os.makedirs(config)
        with open(os.path.join(config, "Tarvelo.conf"), "w") as settings:
            settings.write(f"[tiendas]\n{instance.shop.identity}={instance.shop.folder}\n")
        instance.env["QT_QPA_PLATFORM"] = "xcb"

    def command(self):
        return [self.program]

    def documents(self, instance):
        return instance.home

    def holder(self, instance):
        """A process that holds the data file as a writer, and what lets it go."""
        return (["sqlite3", instance.shop.data], "BEGIN EXCLUSIVE;\nSELECT 'held';\n", "COMMIT;\n.quit\n")

    def screen(self, instance, window):
        """A screen of the program sets its X role to its name."""
        if window not in instance.names:
            fields = run("xprop", "-id", window, "WM_WINDOW_ROLE", "WM_NAME", env=instance.env, check=False)
            role = name = ""
            for line in fields.splitlines():
                value = line.split('"')[1] if '"' in line else ""
                if line.startswith("WM_WINDOW_ROLE"):
                    role = value
                elif line.startswith("WM_NAME"):
                    name = value
            # xprop escapes what is not Latin-1 text, as the ñ of frmcontraseña.
            # The backdrop behind the login is the one window of the program without a role.
            instance.names[window] = (role.split("\\")[0] if role else "backdrop" if name == "Tarvelo"
                                      else f"other:{name}" if name else "")
        return instance.names[window]

    def stop(self, instance):
        pass


class Windows:
    name = "windows"
    # The width that Wine gives each kind of window of the program under openbox. The till and the main window
    # are both the width of the screen, and the till is told by its id; any other width is a message.
    WIDTHS = {448: "frmcontrase", 773: "frmcobrar", 636: "frmticket"}

    def __init__(self, folder, sample, locale, helpers):
        self.program = os.path.abspath(os.path.join(folder, "Tarvelo", "tarvelo.exe"))
        self.sample = sample
        self.locale = locale
        self.hold_store = os.path.join(helpers, "hold_store.exe")
        run("x86_64-w64-mingw32-gcc", "-O2", "-o", self.hold_store,
            os.path.join(os.path.dirname(os.path.abspath(__file__)), "hold_store.c"))

    def prepare(self, instance):
        env = instance.env
        env.update(WINEPREFIX=os.path.join(instance.home, "prefix"), WINEARCH="win64",
                   WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml=", LANG="es_ES.UTF-8")
        env.pop("LC_ALL", None)
        if self.locale:
            env["LOCPATH"] = self.locale
        env["WINEDEBUG"] = instance.winedebug or "-all"
        wine("wineboot", "-i", env=env)
        wine("wineserver", "-w", env=env)
        # A server that stays up between the program's runs, for this prefix alone.
        wine("wineserver", "-p", env=env)
        instance.shop = Shop(self.sample, os.path.join(env["WINEPREFIX"], "drive_c", "Tienda"))
        wine("wine", "reg", "add", r"HKCU\Software\Tarvelo\Tarvelo\tiendas", "/v", instance.shop.identity,
             "/t", "REG_SZ", "/d", r"C:\Tienda", "/f", env=env)

    def command(self):
        return ["wine", self.program]

    def documents(self, instance):
        return os.path.join(instance.env["WINEPREFIX"], "drive_c", "users")

    def holder(self, instance):
        # The Windows program's locks go through the Wine server, which a Linux process's locks never meet.
        return (["wine", self.hold_store, r"C:\Tienda\Base de Datos\BRISONDO.DBC"], "", "\n")

    def screen(self, instance, window):
        shell = run("xdotool", "getwindowgeometry", "--shell", window, env=instance.env, check=False)
        size = dict(line.split("=", 1) for line in shell.splitlines() if "=" in line)
        width, height = int(size.get("WIDTH", 0)), int(size.get("HEIGHT", 0))
        title = run("xdotool", "getwindowname", window, env=instance.env, check=False).strip()
        if title != "Tarvelo":
            return f"other:{title}" if title else ""
        if window == instance.till:
            return "frmventa"
        if width >= 1000:
            return "frmprincipal"
        return self.WIDTHS.get(width, f"message {width}x{height}")

    def stop(self, instance):
        wine("wineserver", "-k", env=instance.env)
        wine("wineserver", "-w", env=instance.env)


# --- One instance: a display, its window manager, a shop and the program on it ---------------------------------

# From the bottom up: what shows over what. A window that is none of these (a message, a system dialog) is on top.
LAYERS = ("backdrop", "frmprincipal", "frmventa", "frmcobrar", "frmticket", "frmcontrase")


def layer(screen):
    return LAYERS.index(screen) if screen in LAYERS else len(LAYERS)


class Instance:
    def __init__(self, build, display, window_manager, logs, winedebug, key_log=False):
        self.build = build
        self.key_log = key_log and logs
        self.display = f":{display}"
        self.window_manager = window_manager
        self.logs = logs
        self.winedebug = winedebug
        self.home = tempfile.mkdtemp(prefix=f"straddle-{build.name}-{display}-")
        self.env = dict(os.environ, DISPLAY=self.display, HOME=self.home)
        self.env.pop("XDG_CONFIG_HOME", None)
        self.processes = {}
        self.names = {}
        self.till = None
        self.shop = None
        self.pictures = 0
        self.dirty = False

    # The processes.

    def start(self):
        self.processes["xvfb"] = subprocess.Popen(
            ["Xvfb", self.display, "-screen", "0", "1024x768x24", "-noreset", "-nolisten", "tcp"],
            stderr=subprocess.DEVNULL)
        for _ in range(100):
            if self.processes["xvfb"].poll() is not None:
                raise Failed(f"Xvfb did not start on {self.display}: is the display in use?")
            if run("xdpyinfo", env=self.env, check=False):
                break
            time.sleep(0.1)
        if self.window_manager:
            self.processes["openbox"] = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if self.key_log:
            # Every key that the X server handled, as the keyboard device sent it.
            self.processes["xinput"] = subprocess.Popen(
                ["stdbuf", "-oL", "xinput", "test-xi2", "--root"], env=self.env, stderr=subprocess.DEVNULL,
                stdout=open(os.path.join(self.logs, f"xinput-{self.build.name}{self.display[1:]}.log"), "w"))
        self.build.prepare(self)
        self.launch()

    def launch(self):
        errors = open(os.path.join(self.logs, f"program-{self.build.name}{self.display[1:]}.log"), "a") \
            if self.logs else subprocess.DEVNULL
        self.processes["program"] = subprocess.Popen(self.build.command(), cwd=self.shop.folder, env=self.env,
                                                     stdout=errors, stderr=errors)
        self.names.clear()
        self.till = None
        self.wait_top("frmcontrase", 60)
        for text, key in (("admin", "Tab"), ("admin", "Return")):
            run("xdotool", "type", text, env=self.env)
            self.keys(key)
        self.wait_top("frmprincipal", 30)
        # The backdrop behind the login may still show for a moment.
        time.sleep(1)
        main = set(self.windows())
        run("xdotool", "mousemove", "130", "220", "click", "1", env=self.env)
        deadline = time.monotonic() + 30
        while self.till is None and time.monotonic() < deadline:
            new = [window for window in self.windows() if window not in main]
            till = "frmventa" if self.build.name == "linux" else "frmprincipal"
            new = [window for window in new if self.build.screen(self, window) == till]
            if new:
                self.till = new[0]
            time.sleep(0.1)
        self.wait_top("frmventa")

    def stop_program(self):
        self.build.stop(self)
        program = self.processes.pop("program", None)
        if program:
            program.terminate()
            try:
                program.wait(10)
            except subprocess.TimeoutExpired:
                program.kill()
                program.wait()

    def restart(self):
        self.stop_program()
        self.dirty = False
        self.launch()

    def stop(self):
        try:
            self.stop_program()
        finally:
            for name in ("xinput", "openbox", "xvfb"):
                process = self.processes.pop(name, None)
                if process:
                    process.terminate()
                    process.wait()
            shutil.rmtree(self.home, ignore_errors=True)

    # What shows.

    def windows(self):
        return run("xdotool", "search", "--onlyvisible", "--classname", "tarvelo", env=self.env,
                   check=False).split()

    def screens(self):
        return [screen for screen in (self.build.screen(self, window) for window in self.windows()) if screen]

    def top(self):
        return max(self.screens(), key=layer, default="")

    def wait_top(self, screen, timeout=20.0, picture=True):
        """Waits until screen is the one on top, for a quarter of a second."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.top() == screen:
                time.sleep(0.25)
                if self.top() == screen:
                    return
            time.sleep(0.05)
        raise Failed(f"{screen} does not come; on top: {self.screens()}"
                     + (f"; {self.picture('stuck')}" if picture else ""))

    def watch(self, seconds):
        """Every screen that showed over the till in the next seconds."""
        seen = set()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            seen.update(screen for screen in self.screens() if layer(screen) > layer("frmventa"))
        return seen

    def picture(self, what):
        if not self.logs:
            return "no picture (--logs)"
        self.pictures += 1
        path = os.path.join(self.logs, f"{self.build.name}{self.display[1:]}-{self.pictures:03d}-{what}.png")
        run("import", "-window", "root", path, env=self.env, check=False)
        return path

    # What a person or a scanner does.

    def keys(self, *names, gap=None):
        delay = ["--delay", str(gap)] if gap is not None else []
        run("xdotool", "key", *delay, *names, env=self.env)

    def scan(self, code, enter=True, gap=SCAN_GAP_MS):
        self.keys(*code, *(["Return"] if enter else []), gap=gap)

    def hand(self, text):
        self.keys(*text, gap=HAND_GAP_MS)

    def on_till(self, x, y, count=1):
        """xdotool's words for a click on the till, at a place measured from its top left corner, or from its
        bottom with y < 0: the till's layout grows with its window, which a title bar makes shorter under Wine."""
        if y < 0:
            y += int(dict(line.split("=", 1) for line in run("xdotool", "getwindowgeometry", "--shell", self.till,
                                                             env=self.env).splitlines())["HEIGHT"])
        return ["mousemove", "--window", self.till, str(x), str(y), "click", "--repeat", str(count), "--delay", "80",
                "1"]

    def click(self, x, y, count=1):
        run("xdotool", *self.on_till(x, y, count), env=self.env)

    def pdfs(self):
        found = []
        for folder, _, files in os.walk(self.build.documents(self)):
            found += [os.path.join(folder, name) for name in files if name.endswith(".pdf")]
        return found

    def open_collect(self, timeout=8.0):
        """COBRAR by its key R; False when its panel does not open, as when the sale is empty (Wine with no window
        manager opens it 2 s late). The instance is then started again after the trial, with nothing left in its
        boxes."""
        self.wait_top("frmventa")
        self.keys("r")
        try:
            self.wait_top("frmcobrar", timeout, picture=False)
            return True
        except Failed:
            self.dirty = True
            return False

    def pay(self):
        """100 typed in the collect's panel, and ACEPTAR: the sale is stored and its last choice shows."""
        run("xdotool", "type", "100", env=self.env)
        self.keys("alt+a")
        self.wait_top("frmticket")

    def leave(self):
        """SALIR in the last choice."""
        self.keys("s")
        self.wait_top("frmventa")

    def collect(self):
        """Collects the sale on show, if any, and ends its last choice with SALIR."""
        if self.open_collect():
            self.pay()
            self.leave()


# --- The straddling trials ---------------------------------------------------------------------------------------


def straddle(instance, gap, case, rng):
    """One straddling trial: whether the sale is whole, its planned close and lines, and when its keys went."""
    instance.shop.stock(cream=MINIMUM, scarf=MINIMUM)
    enter = case != "no-enter"
    span = gap * (len(SCARF) - 1)
    offset = {
        "before": rng.uniform(-gap, 0),
        "among": rng.uniform(0, span),
        "before-enter": span + rng.uniform(0.2, 0.8) * gap,
        "no-enter": rng.uniform(-gap, span + gap),
    }[case]
    # xdotool presses a key, waits half the delay, releases it and waits the other half: the scarf's first
    # key goes a delay after the cream's Enter and the sleep. The warning's 2.5 s run from the cream's Enter.
    sleep_ms = WARNING_MS - gap - offset
    scarf = list(SCARF) + (["Return"] if enter else [])
    before = instance.shop.last()
    sent = time.time()
    run("xdotool", "key", "--delay", str(gap), *CREAM, "Return", "sleep", f"{sleep_ms / 1000:.4f}",
        "key", "--delay", str(gap), *scarf, env=instance.env)
    # The scarf's own warning, and the moment after it.
    time.sleep((WARNING_MS + QUIET_MS + 400) / 1000)
    instance.collect()
    sales = instance.shop.sales_after(before)
    stored = sales[0][0] if len(sales) == 1 else sales
    return stored == lines(CREAM_NAME, SCARF_NAME), f"close at {offset:6.1f} ms  {stored}", sent


# --- What a person does ------------------------------------------------------------------------------------------
# Each check starts and ends on an empty till, and returns whether it went right and what it saw.


def check_typed_code(instance):
    """A code typed by hand with its Enter: the sold-out question that it raises stays until a later Enter."""
    instance.shop.stock(square=0)
    before = instance.shop.last()
    instance.hand(SQUARE)
    instance.keys("Return")
    time.sleep(0.6)
    asked = instance.top()
    time.sleep(1)
    instance.keys("Return")
    time.sleep(0.5)
    instance.collect()
    sales = instance.shop.sales_after(before)
    return asked.startswith("message") and [s for s, _ in sales] == [lines(SQUARE_NAME)], \
        f"on top 0.6 s after its Enter: {asked}; stored {sales}"


def left_in_box(typed):
    def check(instance):
        instance.shop.stock(cream=9, scarf=9, belt=9)
        before = instance.shop.last()
        instance.hand(typed)
        time.sleep(1)
        instance.scan(SCARF)
        seen = instance.watch(1.5)
        instance.collect()
        sales = instance.shop.sales_after(before)
        return not seen and [s for s, _ in sales] == [lines(SCARF_NAME)], f"showed {sorted(seen)}; stored {sales}"

    check.__doc__ = f"{typed} typed by hand and left in the command box, then the scarf scanned"
    return check


def check_letter_left(instance):
    """A letter that did nothing left in the command box, then two scans."""
    instance.shop.stock(cream=MINIMUM, scarf=MINIMUM)
    before = instance.shop.last()
    instance.keys("r")
    time.sleep(0.3)
    instance.scan(SCARF)
    time.sleep(0.2)
    instance.scan(CREAM)
    time.sleep((WARNING_MS + QUIET_MS + 400) / 1000)
    instance.collect()
    sales = instance.shop.sales_after(before)
    return [s for s, _ in sales] == [lines(CREAM_NAME, SCARF_NAME)], f"stored {sales}"


def check_no_enter(instance):
    """A scanner that sends no Enter."""
    instance.shop.stock(scarf=9)
    before = instance.shop.last()
    instance.scan(SCARF, enter=False)
    time.sleep(1.5)
    instance.collect()
    sales = instance.shop.sales_after(before)
    return [s for s, _ in sales] == [lines(SCARF_NAME)], f"stored {sales}"


def cream_to_collect(instance):
    """The cream scanned and COBRAR pressed: the last stored sale and the PDFs written so far, to compare with."""
    instance.shop.stock(cream=9, scarf=9)
    before = instance.shop.last()
    pdfs = set(instance.pdfs())
    instance.scan(CREAM)
    time.sleep(0.5)
    instance.open_collect()
    return before, pdfs


def during_last_choice(after_s):
    def check(instance):
        before, pdfs = cream_to_collect(instance)
        run("xdotool", "type", "100", env=instance.env)
        run("xdotool", "key", "alt+a", "sleep", str(after_s), "key", "--delay", str(SCAN_GAP_MS), *SCARF,
            "Return", env=instance.env)
        time.sleep(1)
        showing = instance.top()
        picture = instance.picture("last-choice")
        if showing != "frmticket":
            raise Failed(f"on top after the scan: {instance.screens()}; {picture}")
        instance.leave()
        time.sleep(0.3)
        instance.collect()
        sales = instance.shop.sales_after(before)
        printed = set(instance.pdfs()) - pdfs
        good = [s for s, _ in sales] == [lines(CREAM_NAME), lines(SCARF_NAME)] and not printed
        return good, f"stored {sales}; printed {sorted(printed)}"

    check.__doc__ = f"the scarf scanned {after_s} s after ACEPTAR, while the last choice shows, then SALIR"
    return check


def check_print_dialog(instance):
    """TICKET in the last choice, the scarf scanned in the system's print dialog: neither typed nor pressed.

    No ticket printer is set, so TICKET opens the print dialog; Esc closes it after the scan."""
    before, pdfs = cream_to_collect(instance)
    instance.pay()
    instance.keys("t")
    deadline = time.monotonic() + 10
    while not instance.top().startswith("other:") and time.monotonic() < deadline:
        time.sleep(0.1)
    dialog = instance.top()
    if not dialog.startswith("other:"):
        # Under Wine, which has no printer, TICKET opens no dialog.
        instance.wait_top("frmventa")
        instance.collect()
        return None, f"not tried: no print dialog showed, on top {dialog!r}"
    time.sleep(0.5)
    instance.scan(SCARF)
    time.sleep(1)
    after_scan = instance.top()
    picture = instance.picture("print-dialog")
    if after_scan == dialog:
        instance.keys("Escape")
    instance.wait_top("frmventa")
    time.sleep(0.3)
    instance.collect()
    sales = instance.shop.sales_after(before)
    printed = set(instance.pdfs()) - pdfs
    good = after_scan == dialog and not printed and sales[0][0] == lines(CREAM_NAME)
    return good, (f"dialog {dialog!r}, on top after the scan {after_scan!r}; printed {sorted(printed)}; "
                  f"stored {sales}; {picture}")


def check_collect_panel(instance):
    """The scarf scanned while the collect's panel is open: refused, neither typed nor kept."""
    instance.shop.stock(cream=9, scarf=9, belt=9)
    before = instance.shop.last()
    instance.scan(CREAM)
    time.sleep(0.5)
    instance.open_collect()
    instance.scan(SCARF)
    time.sleep(0.3)
    picture = instance.picture("collect-panel")
    time.sleep(0.7)
    on_top = instance.top()
    if on_top != "frmcobrar":
        raise Failed(f"on top after the scan: {instance.screens()}; {picture}")
    instance.pay()
    instance.leave()
    # The next sale must be the belt's alone.
    instance.scan(BELT)
    time.sleep(0.5)
    instance.collect()
    sales = instance.shop.sales_after(before)
    expected = [(lines(CREAM_NAME), 10000), (lines(BELT_NAME), 10000)]
    return sales == expected, f"stored (lines, given in cents) {sales}; the sign: {picture}"


def hold_store(instance):
    """Holds the data file from another process: the process, its words to let go, and its "held"."""
    command, hold, release = instance.build.holder(instance)
    holder = subprocess.Popen(command, env=dict(instance.env, WINEDEBUG="-all"), stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    holder.stdin.write(hold)
    holder.stdin.flush()
    return holder, release, holder.stdout.readline().strip()


def let_store_go(holder, release):
    holder.stdin.write(release)
    holder.stdin.close()
    holder.wait()


def wait_notices(instance):
    return [window for window in instance.windows()
            if (instance.build.screen(instance, window) or "").startswith("message")]


@contextlib.contextmanager
def scarf_waiting(instance):
    """The cream on the till, the data file held by another process, and the scarf scanned, which makes the
    program wait for the store until the block ends and the file is let go. Yields the last sale stored
    before, the holder's "held", and the moment just before the scarf's scan."""
    instance.shop.stock(cream=9, scarf=9, belt=9)
    before = instance.shop.last()
    instance.scan(CREAM)
    time.sleep(0.5)
    holder, release, held = hold_store(instance)
    try:
        started = time.monotonic()
        instance.scan(SCARF)
        yield before, held, started
    finally:
        let_store_go(holder, release)


def check_wait(instance):
    """The belt scanned during a wait for the store, which the scarf's scan started: the belt refused."""
    with scarf_waiting(instance) as (before, held, _):
        time.sleep(1.5)
        waiting = instance.screens()
        instance.scan(BELT)
        time.sleep(0.3)
        picture = instance.picture("wait")
        time.sleep(1)
    time.sleep(1.5)
    instance.collect()
    sales = instance.shop.sales_after(before)
    good = held == "held" and [s for s, _ in sales] == [lines(CREAM_NAME, SCARF_NAME)]
    return good, f"lock {held!r}; showing during the wait {waiting}; stored {sales}; the sign: {picture}"


def check_wait_cancel(instance):
    """CANCELAR clicked in the notice of the wait that the scarf's scan started: the scarf's act given up."""
    with scarf_waiting(instance) as (before, held, _):
        time.sleep(1.5)
        waiting = instance.screens()
        notices = wait_notices(instance)
        if notices:
            # CANCELAR, the notice's one button, is at its bottom right.
            size = dict(line.split("=", 1) for line in run("xdotool", "getwindowgeometry", "--shell", notices[0],
                                                           env=instance.env).splitlines())
            run("xdotool", "mousemove", "--window", notices[0], str(int(size["WIDTH"]) - 90),
                str(int(size["HEIGHT"]) - 40), "click", "1", env=instance.env)
        time.sleep(1)
        given_up = instance.screens()
        time.sleep(1)
    time.sleep(1.5)
    instance.collect()
    sales = instance.shop.sales_after(before)
    good = (held == "held" and bool(notices) and not wait_notices(instance)
            and [s for s, _ in sales] == [lines(CREAM_NAME)])
    return good, f"lock {held!r}; during the wait {waiting}; after CANCELAR {given_up}; stored {sales}"


def check_wait_long(instance):
    """The data file held for 6.7 s from the scarf's scan: the notice throughout, and the scarf sold once it is let go."""
    seen = []
    with scarf_waiting(instance) as (before, held, start):
        while time.monotonic() - start < 6.7:
            seen.append((round(time.monotonic() - start, 1), bool(wait_notices(instance))))
            time.sleep(0.5)
    released = time.monotonic()
    gone = None
    while gone is None and time.monotonic() - released < 5:
        if not wait_notices(instance):
            gone = round(time.monotonic() - released, 2)
        time.sleep(0.05)
    time.sleep(1)
    instance.collect()
    sales = instance.shop.sales_after(before)
    # The notice comes after a moment; a second is well past it.
    good = (held == "held" and all(shown for at, shown in seen if at >= 1) and gone is not None
            and [s for s, _ in sales] == [lines(CREAM_NAME, SCARF_NAME)])
    return good, f"lock {held!r}; the notice at (s, shown) {seen}; gone {gone} s after the file was let go; stored {sales}"


def check_search_box(instance):
    """COMPLEMENT., DESCRIPCION, BU typed, the belt scanned, F typed: the search reads BUF and lists the scarf."""
    instance.shop.stock(scarf=9, belt=9)
    before = instance.shop.last()
    instance.click(*COMPLEMENTOS)
    time.sleep(0.8)
    instance.click(*DESCRIPCION)
    time.sleep(0.8)
    instance.hand("bu")
    time.sleep(0.5)
    instance.scan(BELT)
    time.sleep(1)
    instance.keys("f")
    time.sleep(1)
    picture = instance.picture("search")
    # The first thing listed, taken with a double click: the scarf when the search reads BUF.
    instance.click(*FIRST_FOUND, count=2)
    time.sleep(1)
    # Back to the command box, should the search still be open.
    instance.click(*COMMAND_BOX)
    instance.collect()
    sales = instance.shop.sales_after(before)
    return [s for s, _ in sales] == [lines(BELT_NAME, SCARF_NAME)], f"stored {sales}; the search: {picture}"


def after_close(action, after_s):
    def check(instance):
        instance.shop.stock(cream=MINIMUM)
        before = instance.shop.last()
        instance.scan(CREAM)
        # Timed from the close as it shows, not as it was due: on a loaded machine the warning comes and goes
        # a little late, and a press before its close was meant for it.
        def showing():
            return any(screen.startswith("message") for screen in instance.screens())

        for shown in (True, False):
            deadline = time.monotonic() + WARNING_MS / 1000 + 2
            while showing() != shown and time.monotonic() < deadline:
                time.sleep(0.01)
        time.sleep(after_s)
        run("xdotool", *(["key", "r"] if action == "R" else instance.on_till(*COBRAR)), env=instance.env)
        try:
            instance.wait_top("frmcobrar", 1.5, picture=False)
            acted = True
        except Failed:
            acted = False
            instance.open_collect()
        instance.pay()
        instance.leave()
        sales = instance.shop.sales_after(before)
        return acted and [s for s, _ in sales] == [lines(CREAM_NAME)], \
            f"{'COBRAR opened' if acted else 'nothing happened'}; stored {sales}"

    check.__doc__ = f"{'an R' if action == 'R' else 'a click on COBRAR'} {after_s} s after the warning closed"
    return check


CHECKS = {
    "typed-code": check_typed_code,
    "left-7000004": left_in_box("7000004"),
    "left-7000017": left_in_box("7000017"),
    "left-long-label": left_in_box(LONG_LABEL_START),
    "no-enter": check_no_enter,
    "letter-left": check_letter_left,
    **{f"last-choice-{after}": during_last_choice(after) for after in (0, 0.2, 0.4, 0.8)},
    "print-dialog": check_print_dialog,
    "collect-panel": check_collect_panel,
    "wait": check_wait,
    "wait-cancel": check_wait_cancel,
    "wait-long": check_wait_long,
    "search-box": check_search_box,
    **{f"{action.lower()}-after-close-{after}": after_close(action, after)
       for action in ("R", "click") for after in (0.1, 0.25, 0.45)},
}


# --- The run -----------------------------------------------------------------------------------------------------


def displays(text):
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def spanish_locale(folder):
    """A folder with Spain's locale, made in folder when the system lacks it, for Wine."""
    if "es_ES.utf8" in run("locale", "-a", check=False).split():
        return None
    run("localedef", "-i", "es_ES", "-f", "UTF-8", os.path.join(folder, "es_ES.UTF-8"), check=False)
    return folder


def main():
    options = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    options.add_argument("--build", choices=("linux", "windows"), default="linux")
    options.add_argument("--program", help="the build folder (build, or build-windows for Windows)")
    options.add_argument("--sample", default="build/tarvelo-sample", help="the Linux tarvelo-sample")
    options.add_argument("--displays", default="90", help="a display number or a range, one instance each")
    options.add_argument("--per-case", type=int, default=3, help="straddling trials of each gap and case")
    options.add_argument("--gaps", default=",".join(map(str, GAPS_MS)))
    options.add_argument("--cases", default=",".join(CASES))
    options.add_argument("--checks", default="all", help="the person checks to run, all or none")
    options.add_argument("--no-wm", action="store_true", help="no window manager, for comparison")
    options.add_argument("--seed", type=int, default=25)
    options.add_argument("--logs", help="a folder for the program's output, screenshots and times")
    options.add_argument("--winedebug", help="Wine's debug channels, written with the program's output")
    options.add_argument("--key-log", action="store_true", help="the X server's own log of the keys (xinput), in --logs")
    args = options.parse_args()
    if args.logs:
        os.makedirs(args.logs, exist_ok=True)
    sample = os.path.abspath(args.sample)
    helpers = tempfile.mkdtemp(prefix="straddle-helpers-")
    if args.build == "linux":
        build = Linux(args.program or "build", sample)
    else:
        build = Windows(args.program or "build-windows", sample, spanish_locale(helpers), helpers)

    rng = random.Random(args.seed)
    work = queue.Queue()
    checks = [] if args.checks == "none" else list(CHECKS) if args.checks == "all" else args.checks.split(",")
    for name in checks:
        work.put(("check", name, None))
    trials = [(int(gap), case) for gap in args.gaps.split(",") for case in args.cases.split(",")
              for _ in range(args.per_case)]
    rng.shuffle(trials)
    for gap, case in trials:
        work.put(("straddle", (gap, case), rng.random()))

    results = []
    lock = threading.Lock()
    times = open(os.path.join(args.logs, f"trials-{build.name}.log"), "a") if args.logs else None

    def report(*result):
        with lock:
            results.append(result)
            kind, what, good, detail, display = result
            label = f"{what[0]:3d} ms  {what[1]:13s}" if kind == "straddle" else what
            print(f":{display} {label}  {VERDICTS[good]}  {detail}", flush=True)

    def worker(display):
        instance = Instance(build, display, not args.no_wm, args.logs, args.winedebug, args.key_log)
        try:
            instance.start()
            while True:
                try:
                    kind, what, seed = work.get_nowait()
                except queue.Empty:
                    return
                try:
                    if kind == "straddle":
                        good, detail, sent = straddle(instance, *what, random.Random(seed))
                        if times:
                            with lock:
                                times.write(f":{display} {sent:.3f} {what[0]} {what[1]} "
                                            f"{VERDICTS[good]} {detail}\n")
                                times.flush()
                    else:
                        good, detail = CHECKS[what](instance)
                    if good is False:
                        detail += f"; {instance.picture('wrong')}"
                    if instance.dirty:
                        instance.restart()
                except (Failed, subprocess.CalledProcessError) as failure:
                    good, detail = False, f"stuck: {failure}"
                    instance.restart()
                report(kind, what, good, detail, display)
        except Exception as failure:
            print(f":{display} stopped: {failure!r}", flush=True)
        finally:
            instance.stop()

    def stop(*_):
        """A stop asked for: the trials under way end, the rest are left, and every instance is stopped."""
        while True:
            try:
                work.get_nowait()
            except queue.Empty:
                return

    signal.signal(signal.SIGINT, stop)
    signal.signal(signal.SIGTERM, stop)
    started = time.monotonic()
    threads = [threading.Thread(target=worker, args=(display,)) for display in displays(args.displays)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    shutil.rmtree(helpers, ignore_errors=True)

    straddling = [result for result in results if result[0] == "straddle"]
    cases = args.cases.split(",")
    print(f"\n{build.name}, {'no window manager' if args.no_wm else 'openbox'}, "
          f"{len(threads)} instances, {time.monotonic() - started:.0f} s; whole of straddling trials:")
    print("gap ms  " + "".join(f"{case:>14s}" for case in cases) + "         all")
    for gap in args.gaps.split(","):
        row = [[r for r in straddling if r[1] == (int(gap), case)] for case in cases]
        every = sum(row, [])
        print(f"{gap:>6s}  " + "".join(f"{sum(r[2] for r in cell):>8d} of {len(cell):<3d}" for cell in row)
              + f"{sum(r[2] for r in every):>8d} of {len(every):<3d}")
    whole = sum(result[2] for result in straddling)
    print(f"{whole} of {len(straddling)} straddling trials whole, {len(straddling) - whole} wrong")
    people = [result for result in results if result[0] == "check"]
    for result in people:
        print(f"{VERDICTS[result[2]]:5s}  {result[1]}: {CHECKS[result[1]].__doc__.split(chr(10))[0]}")
    missing = len(trials) + len(checks) - len(results)
    if missing:
        print(f"{missing} trials or checks not run: the run was stopped, or an instance stopped")
    return 0 if not missing and all(result[2] is not False for result in results) else 1


if __name__ == "__main__":
    sys.exit(main())
