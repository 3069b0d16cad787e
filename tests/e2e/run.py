#!/usr/bin/env python3
"""End-to-end run of the real tarnwick binary on a private X server, driven only through
real pointer and key input, the way a student goes through a lesson.

    python3 tests/e2e/run.py --binary build/app/tarnwick --out build/e2e [--docs docs]
                             [--installed PREFIX] [--package DEB]

A second run lets the splash close itself, and a third ends the program with Ctrl+Q from the
Sample dialog that the closed main window left alone. Another goes through the main window, the
Sample dialog and The Truth under qt6ct's dark "darker" colour scheme and measures how every
text there stands out from its background. Another run, with an accessibility bus, reads
what a screen reader is told (AT-SPI, through pyatspi).

With --installed, a fourth run starts the program installed under PREFIX, away from the build,
checks its desktop entry and that it finds the page it installed. With --package, the Debian
package's control fields and file list are checked, and the program unpacked from it is run
the same way. Screenshots of every step land in --out; with --docs the README's pictures are
written there as well. Exits 0 when every check passed; otherwise prints the step it reached,
what it saw and the screenshot of the moment, and exits 1.
"""

import argparse
import gzip
import io
import os
import re
import shutil
import signal
import subprocess
import sys
import tarfile
import tempfile
import time
import traceback
import urllib.parse

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi import AtspiBus, announcements  # noqa: E402
from xharness import Failure, XSession, wait_until  # noqa: E402

# ---- what the windows look like: client sizes and control rectangles (x, y, w, h) ----

MAIN_W, MAIN_H = 663, 520
SURFACES = [(16, 31, 256, 184), (16, 265, 256, 184), (325, 95, 117, 95), (495, 95, 117, 95),
            (325, 329, 117, 95), (495, 329, 117, 95)]
COUNT_LABELS = [(278, 195, 35, 20), (278, 429, 35, 20), (448, 170, 35, 20),
                (618, 170, 35, 20), (448, 404, 35, 20), (618, 404, 35, 20)]
POOL_CLEAR = {2: (349, 195, 69, 20), 3: (519, 195, 69, 20), 4: (349, 429, 69, 20),
              5: (519, 429, 69, 20)}
POOL_FIELDS = [(325, 73, 117, 16), (495, 73, 117, 16), (325, 307, 117, 16), (495, 307, 117, 16)]
RUN_BUTTON = (519, 480, 69, 20)
DAY_COUNTER = (459, 480, 45, 22)
SCENARIO_LABEL = (16, 480, 150, 20)

DIALOGS = {  # name: (title, client width, height)
    "scenario": ("Select scenario", 256, 152),
    "splash": ("", 327, 371),
    "sample": ("Sample", 292, 166),
    "whereto": ("", 356, 147),
    "truth": ("The Truth", 298, 368),
    "about": ("About Tarnwick", 441, 535),
}
PROCEED = (127, 305, 69, 20)
SCEN_POPUP, SCEN_OKAY, SCEN_CANCEL = (147, 41, 80, 20), (158, 97, 69, 20), (79, 97, 69, 20)
SCEN_TEXT = (17, 41, 118, 20)  # "Select a scenario:"
WHERE_BOTTOM, WHERE_OKAY = (212, 59, 104, 20), (253, 101, 69, 20)
WHERE_DUMP_BOX = (212, 14, 20, 20)  # the round box of "Dump them", the first choice
WHERE_TEXT = (24, 26, 170, 22)  # "Where should the frogs go?"
SAMPLE_POPUP, SAMPLE_FIELD = (136, 22, 120, 20), (135, 54, 40, 22)
SAMPLE_BUTTON, SAMPLE_RESULT = (187, 55, 69, 20), (39, 100, 217, 56)
SAMPLE_TEXT = (39, 22, 88, 20)  # "Sample from:"
# The "Sorry. Try again." label's top row lies under the password field's lower edge, which
# its focus frame darkens: the label is looked at below that row.
TRUTH_FIELD, TRUTH_TELL, TRUTH_TRY_AGAIN = (35, 45, 205, 22), (135, 105, 105, 20), (81, 68, 137, 18)
TRUTH_TEXT, TRUTH_CLOSE = (12, 154, 274, 150), (204, 331, 69, 20)
TRUTH_LABEL = (28, 19, 109, 20)  # "Enter password:"
# The texts of each window measured under a dark scheme: (what, rectangle); the pond names
# without their lowest row, which touches the pond below.
DARK_TEXTS = {
    "main": [("Top pond", (16, 12, 100, 19)), ("Bottom pond", (16, 246, 100, 19))]
    + [("count %d" % i, r) for i, r in enumerate(COUNT_LABELS)]
    + [("scenario", SCENARIO_LABEL), ("Day:", (411, 480, 39, 22)), ("day counter", DAY_COUNTER)],
    "scenario": [("Select a scenario:", SCEN_TEXT)],
    "sample": [("Sample from:", SAMPLE_TEXT), ("Number of frogs:", (17, 54, 110, 20)),
               ("result", SAMPLE_RESULT), ("field", (137, 56, 36, 18))],
    "truth": [("Enter password:", TRUTH_LABEL), ("Sorry. Try again.", TRUTH_TRY_AGAIN)],
}
READABLE = 4.5  # WCAG's least contrast for body text
ABOUT_OK, ABOUT_COVER = (361, 491, 60, 20), (190, 21, 150, 201)
ABOUT_TEXT = ABOUT_OK  # its caption
ABOUT_GO_THERE = (295, 256, 58, 18)
SPLASH_COVER = (133, 31, 150, 201)

WHITE = (255, 255, 255)

# Lines the program may print on stderr without failing the run, each with its reason.
# None so far: the run gives the toolkit a private runtime folder (XDG_RUNTIME_DIR), so it
# has no cause to complain about a missing one.
HARMLESS_STDERR = []
# The qt6ct theme plugin of the dark run talks on stderr of its own (Debian 13's logs each
# palette and hint it is asked for, and hands Qt an "(empty)" font): the desktop's, not the
# program's.
QT6CT_STDERR = ["virtual const QPalette* Qt6CTPlatformTheme::",
                "virtual QVariant Qt6CTPlatformTheme::",
                "QFont::fromString: Invalid description '(empty)'"]

# Time: every verdict bounds the program's own moment from the side where the run's latency
# (its looks, screenshots and helper commands, a busy or cold machine) cannot make a right
# program fail. Every wait is for a state that only the program's handling of the latest input
# can produce, up to a generous limit: never for a change from a picture that may have been
# taken before the program handled earlier input, since a program held up for a moment (a
# container at its CPU quota, a laptop swapping) shows such pictures late.
SPLASH_SECONDS = 7.0  # the splash closes itself this long after it is built
# How much later than that it may go: its timer and the unmap on a machine that holds the
# program up for a second just then. A splash that took 9 s still fails.
SPLASH_LATE = 1.4
# Pressed this long before the splash could close itself, Proceed must have closed it by then.
PROCEED_ANSWER = 3.0
DAY_SECONDS = 0.12  # the main timer's period: a day each tick while running
STEP_TIMEOUT = 15.0  # seconds for a window to appear or go
PROGRAM_LIMIT = 20.0  # seconds for the program to answer an action: past it, it hangs
# Seconds from the moment Ctrl+Q, or the click on the last window's close box, was sent to
# the end of the process: the program's handling of it and its ending, and for a close box
# also the window manager's passing the close on.
EXIT_TIMEOUT = 2.0
EXIT_LIMIT = 20.0  # how long the end is waited for before the program counts as still running
# Seconds for the whole run, the installed and the packaged program included: a guard
# against a hang, with room for a machine that parallel builds keep busy.
RUN_LIMIT = 1200


def caption_width(button):
    """The columns inside a button (its frame left out) that hold ink: its caption's width."""
    return sum(1 for x in range(3, button.width - 3)
               if any(sum(button.pixel(x, y)) < 3 * 110 for y in range(3, button.height - 3)))


def highlit(button):
    """Whether a control is drawn in the light scheme's blue highlight (a focus frame, or the
    frame of the button that Return presses): some hundred pixels of its frame are."""
    return sum(1 for r, g, b in button.pixels() if b - r > 40) > 100


def shows_text(crop):
    """Whether a crop of a label holds a text: some pixels stand out from its background,
    whichever the colour scheme."""
    return crop.count_not(crop.commonest(), 60) >= 30


def inside(rect, d=3):
    """A control's rectangle without its frame, which a focus frame darkens."""
    x, y, w, h = rect
    return x + d, y + d, w - 2 * d, h - 2 * d


def centre(rect):
    x, y, w, h = rect
    return x + w // 2, y + h // 2


def resident_kb(pid):
    """The process's resident memory in kB."""
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def read_text(image, stem):
    """The text in a crop of the screen, read by OCR (tesseract) from the crop enlarged four
    times; the crop and its reading are kept beside the screenshots."""
    image.save_png(stem + ".png")
    subprocess.run(["convert", stem + ".png", "-filter", "point", "-resize", "400%",
                    stem + "-x4.png"], check=True)
    out = subprocess.run(["tesseract", stem + "-x4.png", "stdout", "--psm", "6"],
                         capture_output=True, text=True, check=True).stdout
    with open(stem + ".txt", "w") as f:
        f.write(out)
    return " ".join(out.split())


def same_characters(read, wanted):
    """Whether an OCR reading shows the wanted text: compared without blanks and with the
    characters that OCR cannot tell apart at a label's size taken as one."""
    def norm(t):
        t = "".join(t.split())
        for a, b in (("\u201c", '"'), ("\u201d", '"'), ("''", '"'), ("|", "l"), ("I", "l"),
                     ("O", "0"), ("o", "0")):
            t = t.replace(a, b)
        return t
    return norm(read) == norm(wanted)


class Program:
    """One run of the binary in the session, with its windows seen from outside."""

    def __init__(self, session, binary, tag, cwd=None, env=None):
        self.s = session
        self.tag = tag
        self.stderr_path = os.path.join(session.workdir, "%s-stderr.txt" % tag)
        self.stderr = open(self.stderr_path, "wb")
        self.started = time.monotonic()
        self.proc = session.spawn("tarnwick", [binary], env=env or session.env, stdout=self.stderr,
                                  stderr=self.stderr, cwd=cwd or os.path.dirname(binary))
        self.menu_h = None
        self.titles = None  # the menu titles' x ranges in the main window, once read

    @property
    def pid(self):
        return self.proc.pid

    def alive(self):
        return self.proc.poll() is None

    def require_alive(self, doing):
        if not self.alive():
            raise Failure("the program ended (status %s) while %s; stderr: %s"
                          % (self.proc.returncode, doing, self.stderr_text().strip()))

    def windows(self):
        self.require_alive("its windows were looked at")
        return self.s.windows(self.pid)

    def find(self, kind):
        """The program's window of a kind ("main" or a key of DIALOGS), or None."""
        for w in self.windows():
            if w.override:
                continue
            if kind == "main":
                if w.name == "Tarnwick" and w.w == MAIN_W:
                    return w
            else:
                title, cw, ch = DIALOGS[kind]
                # An untitled window may carry a blank for a title.
                if w.name.strip() == title and (w.w, w.h) == (cw, ch):
                    return w
        return None

    def wait_shown(self, kind, timeout=STEP_TIMEOUT):
        return wait_until(lambda: self.find(kind), timeout,
                          "the %s window to appear (windows: %s)" % (kind, self.describe()))

    def look(self, kind):
        """Looks for the window of a kind once: (window or None, when the look began, when it
        ended). The window was there, or not, at some moment between the two."""
        began = time.monotonic()
        w = self.find(kind)
        return w, began, time.monotonic()

    def wait_gone(self, kind, timeout=STEP_TIMEOUT):
        wait_until(lambda: self.find(kind) is None, timeout,
                   "the %s window to close (windows: %s)" % (kind, self.describe()))

    def describe(self):
        try:
            return ", ".join(repr(w) for w in self.s.windows(self.pid)) or "none"
        except Exception:
            return "?"

    def popups(self):
        return {w.id for w in self.windows() if w.override}

    def wait_popup(self, before, timeout=STEP_TIMEOUT):
        def new():
            for w in self.windows():
                if w.override and w.id not in before:
                    return w
            return None
        return wait_until(new, timeout, "a popup list or menu to open")

    def stderr_text(self):
        self.stderr.flush()
        with open(self.stderr_path, "rb") as f:
            return f.read().decode(errors="replace")

    def wait_exit(self, since, timeout=EXIT_LIMIT):
        """Waits for the process to end: (its status or None, the start of the last look that
        still found it running, or `since` when none did). It ended after that moment."""
        deadline = time.monotonic() + timeout
        running = since
        while True:
            look = time.monotonic()
            if self.proc.poll() is not None:
                return self.proc.returncode, running
            running = look
            if look >= deadline:
                return None, running
            time.sleep(0.02)


class Lesson:
    def __init__(self, args):
        self.args = args
        self.out = args.out
        os.makedirs(self.out, exist_ok=True)
        self.step_no = 0
        self.step_name = "start"
        self.shots = {}
        self.notes = []
        self.marks = 0  # the texts responsive() has typed, each one new to the run
        self.t0 = time.monotonic()

    # -- bookkeeping

    def step(self, name):
        if self.step_no and getattr(self, "s", None):
            self.shot("end")  # where the step left the screen
        self.step_no += 1
        self.step_name = name
        print("  [%2d] %5.1f s  %s" % (self.step_no, time.monotonic() - self.t0, name), flush=True)

    def shot(self, label, image=None):
        image = image or self.s.capture()
        path = os.path.join(self.out, "%02d-%s.png" % (self.step_no, label))
        image.save_png(path)
        self.shots[label] = path
        return image

    def check(self, ok, message):
        if not ok:
            raise Failure(message)

    def note(self, text):
        self.notes.append(text)
        print("       note: " + text, flush=True)

    # -- geometry of the windows

    def origin(self, w, kind):
        """Screen position of a window's client area (below the menu bar for the main window)."""
        if kind == "main":
            return w.x, w.y + self.p.menu_h
        return w.x, w.y

    def at(self, w, kind, rect):
        ox, oy = self.origin(w, kind)
        cx, cy = centre(rect)
        return ox + cx, oy + cy

    def crop(self, image, w, kind, rect):
        ox, oy = self.origin(w, kind)
        x, y, cw, ch = rect
        return image.crop(ox + x, oy + y, cw, ch)

    def click(self, w, kind, rect):
        self.s.click(*self.at(w, kind, rect))

    def main(self):
        w = self.p.find("main")
        self.check(w is not None, "the main window is not shown (windows: %s)" % self.p.describe())
        return w

    def frame_image(self, w):
        """The window with its frame, as a picture for the README."""
        fx, fy, fw, fh = self.s.geometry(self.s.frame_of(w.id))
        return self.s.capture().crop(fx, fy, fw, fh)

    def undrawn(self, img, w, kind, text):
        """What shows that a window just shown has not been drawn yet, if anything: until it
        is, the screen shows there what lay under it. Drawn, its top strip is one colour and
        a text of it shows."""
        return ((self.crop(img, w, kind, (0, 0, w.w, 12)).colours() > 1 and "it is not drawn")
                or (not shows_text(self.crop(img, w, kind, text)) and "its text is not drawn"))

    def wait_drawn(self, w, kind, text, label=None):
        """Waits until a window just shown has been drawn; returns that screenshot."""
        return self.wait_screen(lambda img: self.undrawn(img, w, kind, text),
                                "the %s window" % kind, label)

    def wait_screen(self, problem, what, label=None, timeout=PROGRAM_LIMIT):
        """Takes screenshots until `problem(image)` finds nothing amiss (returns a false value):
        the program has painted what it should. Returns that screenshot, kept as the shot
        `label`; after `timeout`, fails with what the last one showed."""
        deadline = time.monotonic() + timeout
        while True:
            img = self.s.capture()
            wrong = problem(img)
            if not wrong:
                if label:
                    self.shot(label, img)
                return img
            if time.monotonic() >= deadline:
                self.shot(label or "waited", img)
                raise Failure("%s: %s, still %.0f s later (%s)"
                              % (what, wrong, timeout, self.shots[label or "waited"]))
            time.sleep(0.1)

    def wait_clipboard(self, text, what):
        """Waits until the clipboard holds `text`. While the program that owns it is held up,
        a read waits for it: each read is given a few seconds, and tried again."""
        deadline = time.monotonic() + PROGRAM_LIMIT
        held = []
        while True:
            try:
                held[:] = [self.s.x(["xclip", "-o", "-selection", "clipboard"], check=False,
                                    timeout=5)]
            except Failure:
                pass  # the owner did not answer yet
            if held and held[0] == text:
                return
            if time.monotonic() >= deadline:
                raise Failure("timed out after %.0f s waiting for %s (the clipboard holds %r)"
                              % (PROGRAM_LIMIT, what, held[0][:40] if held else None))
            time.sleep(0.1)

    def responsive(self, w, kind, field):
        """The program has handled everything sent to it before, and still answers: a text
        typed into the field, never typed before in the run, then selected and copied, reaches
        the clipboard. Only the program's handling of these last keys can put it there. What
        the screen shows may still lag behind: a check of a picture waits for its own state."""
        self.marks += 1
        mark = "7%03d" % self.marks
        self.click(w, kind, field)
        self.s.key("ctrl+a", "BackSpace")
        self.s.type(mark)
        self.s.key("ctrl+a", "ctrl+c", "End")
        self.wait_clipboard(mark, "the program to answer key presses again (%s copied from "
                            "the field)" % mark)
        self.p.require_alive("it was checked for an answer")

    def wait_result(self, sample, label=None):
        """Waits until the sample dialog's result label, empty in a new dialog, shows a text:
        only a press of Sample can have put it there. Returns the screenshot."""
        return self.wait_screen(lambda img: not shows_text(self.crop(img, sample, "sample",
                                                                     SAMPLE_RESULT))
                                and "it shows no result", "the sample dialog after Sample", label)

    def main_drawn_since(self, main, label=None):
        """A picture of the main window drawn after the program handled everything sent to it
        so far: letters typed into a pool field, empty and drawn so, show in it. The window is
        drawn whole at once, so whatever the program did before shows there too (also where
        a window that has gone lay over it). The letters are taken out again, and the field
        is seen empty before this returns."""
        field = POOL_FIELDS[3]
        self.click(main, "main", field)
        self.s.type("seen")
        img = self.wait_screen(lambda img: not shows_text(self.crop(img, main, "main",
                                                                   inside(field)))
                               and "the letters typed into a pool field do not show",
                               "the main window", label)
        self.s.key("ctrl+a", "BackSpace")
        self.wait_screen(lambda img: shows_text(self.crop(img, main, "main", inside(field)))
                         and "the letters typed into a pool field are not taken out",
                         "the main window")
        return img

    def choose_row(self, w, kind, popup_rect, row):
        """Opens a popup menu control with the pointer and picks a row with the keys."""
        before = self.p.popups()
        self.click(w, kind, popup_rect)
        self.p.wait_popup(before)
        self.s.key("Home", *(["Down"] * row), "Return")
        wait_until(lambda: not (self.p.popups() - before), STEP_TIMEOUT, "the popup list to close")

    def menu_titles(self, w):
        """Screen x ranges of the menu titles File, Edit and Tools, found by the ink of their
        texts. Read once for each run of the program, in a picture that shows three (a window
        or an open menu that was over the bar may still show there until the bar is drawn
        again), and kept as offsets from the window's left edge, which do not change."""
        if not self.p.titles:
            found = []

            def unread(img):
                found[:] = self.menu_title_runs(img.crop(w.x, w.y, w.w, self.p.menu_h))
                return len(found) != 3 and "it shows %d titles, not File, Edit and Tools" % len(
                    found)

            self.wait_screen(unread, "the menu bar")
            self.p.titles = found
        return [(w.x + a, w.x + b) for a, b in self.p.titles]

    @staticmethod
    def menu_title_runs(img):
        """The x ranges of the texts in a picture of the menu bar."""
        # Text stands out from the bar's own colour (a light grey, or dark under a dark scheme)
        # by as much as a pixel darker than 110 does from the light grey.
        ground = sum(img.commonest())
        cols = [any(abs(sum(img.pixel(x, y)) - ground) > 3 * (239 - 110) for y in range(img.height))
                for x in range(img.width)]
        runs, start, gap = [], None, 0
        for x, inked in enumerate(cols + [False] * 8):
            if inked:
                if start is None:
                    start = x
                gap = 0
            elif start is not None:
                gap += 1
                if gap >= 7:
                    runs.append((start, x - gap))
                    start, gap = None, 0
        return runs

    def choose_menu(self, menu, item, items):
        """Clicks a menu title of the main window, then item `item` of its `items` items."""
        self.open_menu_and_click(menu, "menu-%d" % menu,
                                 lambda pop, img: pop.h * (item + 0.5) / items)

    def choose_menu_row(self, menu, row, name, rows):
        """Clicks a menu title of the main window, then the row-th item of its menu of `rows`
        items (counted from 0, separators left out), found by the text in the open menu once
        it is drawn: all its rows show, and its frame is one colour all round (until then the
        screen shows there what lay under it)."""
        def row_middle(pop, img):
            menu_img = img.crop(pop.x, pop.y, pop.w, pop.h)
            ring = [menu_img.pixel(x, y) for x in range(pop.w) for y in (0, pop.h - 1)] + [
                menu_img.pixel(x, y) for y in range(pop.h) for x in (0, pop.w - 1)]
            if len(set(ring)) != 1:
                return None
            counts = {}
            for px in menu_img.pixels():
                counts[px] = counts.get(px, 0) + 1
            ground = max(counts, key=counts.get)
            # Rows with text, enabled or grey; a separator or the menu's frame is a line or two.
            inked = [any(sum(abs(c - g) for c, g in zip(menu_img.pixel(x, y), ground)) > 60
                         for x in range(4, pop.w - 4)) for y in range(pop.h)]
            runs, start = [], None
            for y, on in enumerate(inked + [False]):
                if on and start is None:
                    start = y
                elif not on and start is not None:
                    if y - start >= 5:
                        runs.append((start, y))
                    start = None
            if len(runs) != rows:
                return None  # not drawn yet
            top, bottom = runs[row]
            return (top + bottom) // 2

        self.open_menu_and_click(menu, "menu-%d-%s" % (menu, name.lower()), row_middle)

    def open_menu_and_click(self, menu, label, item_y):
        """Clicks a menu title of the main window, takes a screenshot of the open menu, and
        clicks the item at the height that item_y(popup, screenshot) gives within it."""
        w = self.main()
        a, b = self.menu_titles(w)[menu]
        before = self.p.popups()
        self.s.click((a + b) // 2, w.y + self.p.menu_h // 2)
        pop = self.p.wait_popup(before)
        found = []

        def unpainted(img):
            found[:] = [item_y(pop, img)]
            return found[0] is None and "it is not drawn with all its items"

        self.wait_screen(unpainted, "the open menu", label)
        self.s.click(pop.x + pop.w // 2, pop.y + found[0])
        wait_until(lambda: not (self.p.popups() - before), STEP_TIMEOUT, "the menu to close")

    def edit(self, item):
        """Chooses an item of the Edit menu with the pointer."""
        items = ["Undo", "Cut", "Copy", "Paste", "Clear"]
        self.choose_menu_row(1, items.index(item), item, len(items))

    def select_with_pointer(self, w, kind, field):
        """Selects a field's whole text with a drag of the pointer across it."""
        x, y = self.at(w, kind, (field[0] + 1, field[1] + field[3] // 2, 0, 0))
        self.s.drag(x, y, x + field[2] + 20, y, steps=6)

    def check_drawn_as(self, main, field, like, label, what):
        """The main window's field looks like another one, pixel for pixel, once the window
        itself has taken the keyboard (so that no field shows a cursor or a focus frame)."""
        self.click(main, "main", (600, 250, 1, 1))
        self.wait_screen(lambda img: self.crop(img, main, "main", field).differs(
            self.crop(img, main, "main", like)) and "they differ", what, label)

    def check_over(self, w, main, what):
        """The window belongs to the main window (WM_TRANSIENT_FOR names it) and opens centred
        over it, within what the frames' title bars leave open."""
        transient = re.findall(r"0x[0-9a-f]+", self.s.prop(w.id, "WM_TRANSIENT_FOR"))
        self.check([int(t, 16) for t in transient] == [int(main.id)],
                   "%s is not transient for the main window: %s" % (what, transient))
        dx = (w.x + w.w / 2) - (main.x + main.w / 2)
        dy = (w.y + w.h / 2) - (main.y + main.h / 2)
        self.check(abs(dx) <= 4 and abs(dy) <= 24,
                   "%s is not centred over the main window: %r over %r" % (what, w, main))

    def close_by_box(self, w):
        self.s.click(*self.s.close_box(w.id))

    def net_state(self, w):
        return self.s.prop(w.id, "_NET_WM_STATE")

    # -- the run

    def run(self):
        self.s = XSession(os.path.join(self.out, "x"))
        try:
            self.fake_browser()
            self.lesson()
            self.last_window_run()
            self.lone_sample_run()
            self.atspi_run()
            if self.args.installed:
                self.installed_run(self.args.installed, "installed")
            if self.args.package:
                self.package_run(self.args.package)
            self.dark_scheme_run()
        except Exception:
            try:
                self.shot("failure")
            except Exception:
                pass
            raise
        finally:
            self.s.close()

    def start_program(self, tag, binary=None, cwd=None, env=None):
        self.p = Program(self.s, os.path.abspath(binary or self.args.binary), tag, cwd, env)

    def start_past_splash(self, tag, env=None):
        """Starts the program, presses the splash's Proceed and returns the scenario dialog."""
        self.start_program(tag, env=env)
        self.p.menu_h = self.p.wait_shown("main").h - MAIN_H
        self.press_proceed(self.p.wait_shown("splash"))
        return self.p.wait_shown("scenario")

    def press_proceed(self, splash):
        """Presses the splash's Proceed and waits for the splash to go: a look that began
        PROCEED_ANSWER after the press and still saw it fails. Its own timer cannot close it
        before SPLASH_SECONDS after the program started, so a look that ended by then and
        missed it shows that Proceed closed it; when the splash went only later (a slow start
        pressed late), the run says that it could not tell the two apart."""
        sent = time.monotonic()
        self.click(splash, "splash", PROCEED)
        while True:
            w, began, ended = self.p.look("splash")
            if w is None:
                if ended > self.p.started + SPLASH_SECONDS:
                    self.note("Proceed was pressed %.2f s after start-up and the splash went "
                              "after its own 7 s: the two cannot be told apart"
                              % (sent - self.p.started))
                return
            if began >= sent + PROCEED_ANSWER:
                raise Failure("the splash was still there %.2f s after Proceed was pressed"
                              % (began - sent))
            time.sleep(0.02)

    def fake_browser(self):
        """An xdg-open first on the programs' PATH that notes what it is asked to open, so that
        "Go there" can be checked without a browser."""
        workdir = os.path.abspath(self.s.workdir)  # the programs run in other folders
        bindir = os.path.join(workdir, "fakebin")
        os.makedirs(bindir, exist_ok=True)
        self.opened_path = os.path.join(workdir, "opened.txt")
        script = os.path.join(bindir, "xdg-open")
        with open(script, "w") as f:
            f.write("#!/bin/sh\nprintf '%%s\\n' \"$@\" >> '%s'\n" % self.opened_path)
        os.chmod(script, 0o755)
        self.s.env["PATH"] = bindir + os.pathsep + self.s.env.get("PATH", "")

    def lesson(self):
        s = self.s
        self.step("start-up: the main window, the scenario dialog and the splash")
        self.start_program("lesson")
        main = self.p.wait_shown("main")
        scen = self.p.wait_shown("scenario")
        splash = self.p.wait_shown("splash")
        order = [w.id for w in self.p.windows() if not w.override]
        self.check(order.index(splash.id) > order.index(scen.id) > order.index(main.id),
                   "stacking is not main < scenario < splash: %s" % self.p.describe())
        self.p.menu_h = main.h - MAIN_H
        for kind, w in (("scenario", scen), ("splash", splash)):
            self.check_over(w, main, "the %s window" % kind)
        self.check(15 <= self.p.menu_h <= 40,
                   "the main window is %dx%d: not a menu bar above a 663 x 520 client area"
                   % (main.w, main.h))
        for kind, w in (("scenario", scen), ("splash", splash)):
            self.check("_NET_WM_STATE_MODAL" in self.net_state(w),
                       "the %s window is not modal: %s" % (kind, self.net_state(w).strip()))
        # Centred over the main window, they hide its middle: moved aside, as a student may
        # drag them, for the look at the main window's empty layout.
        for w, (x, y) in ((splash, (1180, 20)), (scen, (1180, 600))):
            s.xdo("windowmove", w.id, x, y)
        wait_until(lambda: all(self.p.find(k) and self.p.find(k).x >= 1180
                               for k in ("splash", "scenario")), STEP_TIMEOUT,
                   "the splash and the scenario dialog to move aside")
        splash, scen = self.p.find("splash"), self.p.find("scenario")
        # What the two windows uncovered is painted anew.
        self.wait_screen(lambda img: self.main_layout_problem(img, main) or (
            self.crop(img, splash, "splash", SPLASH_COVER).colours() <= 20
            and "the splash shows no cover picture"), "the start-up windows", "startup")

        self.step("splash: press Proceed")
        self.press_proceed(splash)
        scen = self.p.wait_shown("scenario")
        wait_until(lambda: s.active_window() == int(scen.id), STEP_TIMEOUT,
                   "the scenario dialog to be in front after the splash")

        self.step("scenario dialog: choose a row and press Okay")
        img = self.wait_drawn(scen, "scenario", SCEN_TEXT, "scenario")
        self.check(self.crop(img, scen, "scenario", SCEN_CANCEL).colours() <= 2,
                   "the first scenario dialog shows a Cancel button (%s)" % self.shots["scenario"])
        main = self.main()
        before = s.capture()
        self.choose_row(scen, "scenario", SCEN_POPUP, 2)  # "Three"
        self.shot("scenario-three")
        self.click(scen, "scenario", SCEN_OKAY)
        self.p.wait_gone("scenario")

        def unfilled(after):
            for pond in (0, 1):
                if self.crop(after, main, "main", SURFACES[pond]).count_not(WHITE) <= 200:
                    return "pond %d shows no animals" % pond
                if not self.crop(after, main, "main", COUNT_LABELS[pond]).differs(
                        self.crop(before, main, "main", COUNT_LABELS[pond])):
                    return "the count of pond %d still reads 0" % pond
            if not self.crop(after, main, "main", SCENARIO_LABEL).differs(
                    self.crop(before, main, "main", SCENARIO_LABEL)):
                return "the scenario label did not change"
            return None

        self.wait_screen(unfilled, "the main window after Okay", "ponds-filled")

        self.step("main window: it cannot be resized")
        self.check_not_resizable(main)
        main = self.main()

        self.step("pool label fields: what a student might type")
        for field in POOL_FIELDS:
            self.bad_text_into(main, "main", field, sample=None)
        # And what a student would name them.
        for field, name in zip(POOL_FIELDS, ("Caught in top pond", "", "", "")):
            self.click(main, "main", field)
            self.s.key("ctrl+a", "BackSpace")
            if name:
                self.s.type(name)

        self.step("Edit > Copy and Edit > Paste from one pool's name field into another")
        named, empty, other = POOL_FIELDS[0], POOL_FIELDS[1], POOL_FIELDS[2]
        self.select_with_pointer(main, "main", named)
        self.edit("Copy")
        copied = []

        def on_clipboard():
            copied.append(s.x(["xclip", "-o", "-selection", "clipboard"], check=False))
            return copied[-1] == "Caught in top pond"

        try:
            wait_until(on_clipboard, PROGRAM_LIMIT, "the copy", poll=0.1)
        except Failure:
            raise Failure("Edit > Copy put %r on the clipboard, not the selected name" % copied[-1])
        self.click(main, "main", empty)
        self.edit("Paste")
        self.check_drawn_as(main, empty, named, "edit-pasted",
                            "the field does not show the name pasted by Edit > Paste")
        self.select_with_pointer(main, "main", empty)
        self.edit("Clear")
        self.check_drawn_as(main, empty, other, "edit-cleared",
                            "the field is not empty after Edit > Clear")

        self.step("Run until the days go by, then Pause")
        main = self.main()
        img = s.capture()
        day0 = self.crop(img, main, "main", DAY_COUNTER)
        run_width = caption_width(self.crop(img, main, "main", RUN_BUTTON))
        self.click(main, "main", RUN_BUTTON)
        self.wait_screen(lambda img: (
            caption_width(self.crop(img, main, "main", RUN_BUTTON)) <= run_width + 4
            and "the button does not read Pause") or (
            not self.crop(img, main, "main", DAY_COUNTER).differs(day0)
            and "the day counter did not change"), "running", "running")
        self.click(main, "main", RUN_BUTTON)
        self.s.move(*self.at(main, "main", (600, 250, 1, 1)))  # off the button
        # Pause taken: the button reads Run again (a narrower caption than Pause), and the day
        # stood still for longer than a day's tick...
        self.wait_screen(lambda img: abs(
            caption_width(self.crop(img, main, "main", RUN_BUTTON)) - run_width) > 2
            and "the button does not read Run", "after Pause", "pause-taken")
        still = []

        def moving(img):
            now = (time.monotonic(), self.crop(img, main, "main", DAY_COUNTER))
            if still and now[1].differs(still[0][1]):
                still.clear()
            still.append(now)
            return now[0] - still[0][0] < 3 * DAY_SECONDS and "the day counter moves"

        img = self.wait_screen(moving, "after Pause")
        # ...then nothing moves for many days.
        day2 = self.crop(img, main, "main", DAY_COUNTER)
        ponds2 = self.crop(img, main, "main", (16, 31, 256, 418))
        time.sleep(20 * DAY_SECONDS)
        img = self.main_drawn_since(main, "paused")
        self.check(self.crop(img, main, "main", DAY_COUNTER).differs(day2) == 0,
                   "the day counter moves after Pause")
        self.check(self.crop(img, main, "main", (16, 31, 256, 418)).differs(ponds2) == 0,
                   "the ponds still move after Pause")
        self.day0 = day0
        if self.args.docs:
            self.frame_image(main).save_png(os.path.join(self.args.docs, "main-window.png"))

        self.step("drag an animal from the top pond into the upper left pool")
        self.drag_into_pool(main, 2)

        self.step("Clear that pool and move its animals to the bottom pond")
        img = s.capture()
        bottom_count = self.crop(img, main, "main", COUNT_LABELS[1])
        self.click(main, "main", POOL_CLEAR[2])
        where = self.p.wait_shown("whereto")
        self.check("_NET_WM_STATE_MODAL" in self.net_state(where), "the where-to dialog is not modal")
        bottom_box = (WHERE_BOTTOM[0], WHERE_BOTTOM[1], 20, WHERE_BOTTOM[3])
        # Drawn, "Dump them", the choice it opens with, looks other than "Bottom pond".
        img = self.wait_screen(lambda img: self.undrawn(img, where, "whereto", WHERE_TEXT) or (
            not self.crop(img, where, "whereto", WHERE_DUMP_BOX).differs(
                self.crop(img, where, "whereto", bottom_box))
            and "its choices all look alike"), "the where-to dialog", "where-to")
        unchosen = self.crop(img, where, "whereto", bottom_box)
        self.click(where, "whereto", bottom_box)
        # Chosen once "Dump them" is drawn as "Bottom pond" was: no longer the choice.
        self.wait_screen(lambda img: self.crop(img, where, "whereto", WHERE_DUMP_BOX).differs(
            unchosen) and "\"Dump them\" is still chosen", "after a click on \"Bottom pond\"",
            "where-to-bottom")
        self.click(where, "whereto", WHERE_OKAY)
        self.p.wait_gone("whereto")
        self.wait_screen(lambda img: (
            self.crop(img, main, "main", SURFACES[2]).count_not(WHITE)
            and "the pool still shows animals") or (
            self.dragged_critter
            and not self.crop(img, main, "main", COUNT_LABELS[1]).differs(bottom_count)
            and "the bottom pond's count did not change"), "after the move", "pool-cleared")

        self.step("Tools > Sample...: both ponds, then what a student might type")
        self.choose_menu(2, 0, 3)
        sample = self.p.wait_shown("sample")
        self.check("_NET_WM_STATE_MODAL" not in self.net_state(sample),
                   "the sample dialog is modal; it should float")
        self.check("UTILITY" in s.prop(sample.id, "_NET_WM_WINDOW_TYPE"),
                   "the sample dialog is not a floating (utility) window")
        img = self.wait_drawn(sample, "sample", SAMPLE_TEXT)
        self.check(self.crop(img, sample, "sample", SAMPLE_RESULT).ink() == 0,
                   "the result label is not empty in a new dialog")
        self.choose_row(sample, "sample", SAMPLE_POPUP, 2)  # "Both ponds"
        self.click(sample, "sample", SAMPLE_BUTTON)
        self.wait_result(sample, "sample-both")
        self.bad_text_into(sample, "sample", SAMPLE_FIELD, sample=SAMPLE_BUTTON)
        self.step("Sample: typed markup is quoted as it was typed")
        self.markup_typed_into_sample(sample)
        self.step("close the sample dialog by its close box")
        self.close_by_box(sample)
        self.p.wait_gone("sample")

        self.step("Tools > Tell the truth...: wrong passwords, then Wembix")
        main = self.main()
        s.xdo("windowmove", main.id, 80, 60)  # the truth dialog must follow it
        wait_until(lambda: abs(self.main().x - main.x) > 100, STEP_TIMEOUT,
                   "the main window to move")
        self.choose_menu(2, 1, 3)
        truth = self.p.wait_shown("truth")
        self.check_over(truth, self.main(), "the truth dialog")
        self.check("_NET_WM_STATE_MODAL" in self.net_state(truth), "the truth dialog is not modal")
        img = self.wait_drawn(truth, "truth", TRUTH_LABEL)
        self.check(self.crop(img, truth, "truth", TRUTH_TRY_AGAIN).ink() == 0,
                   "\"Sorry. Try again.\" shows before any password")

        def field_shows_text(img):
            return self.crop(img, truth, "truth", inside(TRUTH_FIELD)).ink() < 40 and "it is empty"

        def field_emptied(img):
            return (self.crop(img, truth, "truth", inside(TRUTH_FIELD)).ink() >= 40
                    and "it still shows text")

        # The field is seen in turn empty and with text, so that each picture waited for can
        # only show the latest keys or press: a text that shows after the field was seen empty
        # was typed since, and a field that empties after it was seen with text was emptied
        # since. The dialog is drawn whole at once, so the picture that shows a field emptied
        # by Tell shows whatever else Tell did.
        for wrong in ("wembix", "", "Wembix ", "9" * 200):
            self.click(truth, "truth", TRUTH_FIELD)
            self.s.key("ctrl+a", "BackSpace")
            self.wait_screen(field_emptied, "the field before %r was typed" % wrong[:20])
            if wrong:
                self.s.type(wrong)
                self.wait_screen(field_shows_text, "the field after %r was typed" % wrong[:20])
            self.click(truth, "truth", TRUTH_TELL)
            if wrong:
                img = self.wait_screen(field_emptied, "the field after the wrong password %r"
                                       % wrong[:20])
            else:
                # Nothing to empty: what is typed next can show only once Tell has been handled.
                self.click(truth, "truth", TRUTH_FIELD)
                self.s.type("tell")
                img = self.wait_screen(field_shows_text, "the field after Tell with no password "
                                       "and the keys typed next")
            self.check(self.crop(img, truth, "truth", TRUTH_TRY_AGAIN).ink() > 30,
                       "no \"Sorry. Try again.\" after the password %r" % wrong[:20])
            self.check(self.crop(img, truth, "truth", TRUTH_TEXT).ink() == 0,
                       "the truth shows after the wrong password %r" % wrong[:20])
        clip = s.set_clipboard("Wem\nbix\r\n")
        self.click(truth, "truth", TRUTH_FIELD)
        self.s.key("ctrl+a", "BackSpace", "ctrl+v")
        self.wait_screen(field_shows_text, "the field after a password was pasted")
        self.click(truth, "truth", TRUTH_TELL)
        img = self.wait_screen(field_emptied, "the field after a pasted password with line breaks",
                               "truth-wrong")
        clip.kill()
        self.check(self.crop(img, truth, "truth", TRUTH_TEXT).ink() == 0,
                   "the truth shows after a pasted password with line breaks")
        self.click(truth, "truth", TRUTH_FIELD)
        self.s.key("ctrl+a", "BackSpace")
        self.s.type("Wembix")
        self.click(truth, "truth", TRUTH_TELL)
        self.wait_screen(lambda img: self.crop(img, truth, "truth", TRUTH_TEXT).ink() <= 200
                         and "no truth text", "after the password Wembix", "truth")
        self.click(truth, "truth", TRUTH_CLOSE)
        self.p.wait_gone("truth")

        self.step("About: open it and close it with OK")
        self.choose_menu(2, 2, 3)
        about = self.p.wait_shown("about")
        self.wait_screen(lambda img: self.undrawn(img, about, "about", ABOUT_TEXT) or (
            self.crop(img, about, "about", ABOUT_COVER).colours() <= 20
            and "it shows no cover picture"), "the About window", "about")
        self.click(about, "about", ABOUT_OK)
        self.p.wait_gone("about")

        self.step("About again: Go there opens the page beside the program")
        self.go_there(os.path.join(os.path.dirname(os.path.abspath(self.args.binary)),
                                   "tarnwick.html"))

        self.step("File > Reset..., the keyboard onto Cancel, Return: the ponds stay as they were")
        main = self.main()
        # The ponds, the pools, their counts, the day and the scenario: what Okay would renew.
        state = SURFACES + COUNT_LABELS + [DAY_COUNTER, SCENARIO_LABEL]
        img = self.main_drawn_since(main)  # the About window that was over them drawn away
        ponds = [self.crop(img, main, "main", r) for r in state]
        self.choose_menu(0, 0, 2)
        scen = self.p.wait_shown("scenario")
        wait_until(lambda: s.active_window() == int(scen.id), STEP_TIMEOUT,
                   "the scenario dialog to take the keyboard")
        whole = (0, 0, scen.w, scen.h)
        # The button that Return presses is drawn in the highlight colour, and so is the one
        # that has the keyboard: Okay first, Cancel alone once Tab has brought it there.
        img = self.wait_screen(lambda img: not highlit(self.crop(img, scen, "scenario", SCEN_OKAY))
                               and "Okay is not drawn as the default button",
                               "the scenario dialog of Reset")
        # Tab goes through the popup first. Each Tab is drawn before the next is pressed, so
        # that a late repaint never makes one Tab too many.
        for tabs in range(1, 5):
            before = self.crop(img, scen, "scenario", whole)
            s.key("Tab")
            img = self.wait_screen(lambda img: not self.crop(img, scen, "scenario", whole).differs(
                before) and "Tab changed nothing", "the scenario dialog after Tab %d" % tabs)
            if highlit(self.crop(img, scen, "scenario", SCEN_CANCEL)):
                break
        self.shot("reset-cancel-focused", img)
        self.check(tabs < 4, "Tab never brought the keyboard onto Cancel (%s)"
                   % self.shots["reset-cancel-focused"])
        self.check(not highlit(self.crop(img, scen, "scenario", SCEN_OKAY)),
                   "Okay is still drawn as the default button with the keyboard on Cancel (%s)"
                   % self.shots["reset-cancel-focused"])
        s.key("Return")
        self.p.wait_gone("scenario")
        img = self.main_drawn_since(main, "reset-cancelled")
        changed = [r for r, before in zip(state, ponds)
                   if self.crop(img, main, "main", r).differs(before)]
        self.check(not changed, "Return on a focused Cancel changed the ponds at %s (%s)"
                   % (changed, self.shots["reset-cancelled"]))

        self.step("File > Reset..., then the main window's close box while the dialog is open")
        self.choose_menu(0, 0, 2)
        scen = self.p.wait_shown("scenario")
        img = self.wait_drawn(scen, "scenario", SCEN_TEXT, "reset")
        self.check(self.crop(img, scen, "scenario", SCEN_CANCEL).colours() > 2,
                   "no Cancel in the scenario dialog after a scenario was applied")
        # The modal dialog blocks the main window, its close box included: the window stays,
        # the same one, and so does the dialog.
        main = self.main()
        self.close_by_box(main)
        # The window manager passes the close on as it handles the click: once it has moved
        # the dialog, asked for after the click, the close is on its way to the program, ahead
        # of the clicks that follow. Once the program has opened and closed the popup list,
        # it has handled the close.
        s.xdo("windowmove", scen.id, scen.x + 40, scen.y)
        scen = wait_until(lambda: (lambda w: w if w and w.x != scen.x else None)(
            self.p.find("scenario")), STEP_TIMEOUT, "the window manager to move the dialog")
        self.choose_row(scen, "scenario", SCEN_POPUP, 2)
        self.p.require_alive("the main window's close box was clicked with the dialog open")
        still = self.p.find("main")
        self.check(still is not None and still.id == main.id,
                   "the main window's close box closed it while the modal scenario dialog "
                   "blocked it (windows: %s)" % self.p.describe())
        self.check(self.p.find("scenario") is not None,
                   "the scenario dialog went when the main window's close box was clicked "
                   "(windows: %s)" % self.p.describe())
        self.click(scen, "scenario", SCEN_OKAY)
        self.p.wait_gone("scenario")
        main = self.main()
        self.wait_screen(lambda img: (
            self.crop(img, main, "main", DAY_COUNTER).differs(self.day0)
            and "the day counter does not read 0") or (
            self.crop(img, main, "main", SURFACES[0]).count_not(WHITE) <= 200
            and "the top pond is empty"), "after Okay", "after-reset")

        self.step("Ctrl+Q in the floating sample dialog ends the program with status 0")
        self.choose_menu(2, 0, 3)
        sample = self.p.wait_shown("sample")
        self.click(sample, "sample", SAMPLE_FIELD)
        self.quit_by_keys(sample)

    def last_window_run(self):
        self.step("second run: the splash closes itself after 7 s")
        self.start_program("last-window")
        # Its timer starts when the splash is built: after the program started, before the
        # first look that saw the splash ended. A look that ended before the program was 7 s
        # old must find it; the last look that found it must have begun less than 7 s (and a
        # busy machine's second) after the first that saw it ended.
        seen = wait_until(lambda: (lambda w, began, ended: w and ended)(*self.p.look("splash")),
                          STEP_TIMEOUT, "the splash to appear", poll=0.02)
        last_found = seen
        while True:
            w, began, ended = self.p.look("splash")
            if w is None:
                break
            last_found = began
            self.check(began < seen + SPLASH_SECONDS + SPLASH_LATE + STEP_TIMEOUT,
                       "the splash did not close itself")
            time.sleep(0.02)
        self.check(ended > self.p.started + SPLASH_SECONDS,
                   "the splash was gone %.2f s after the program started, before its 7 s"
                   % (ended - self.p.started))
        self.check(last_found - seen <= SPLASH_SECONDS + SPLASH_LATE,
                   "the splash was still there %.2f s after it was seen, not gone soon after 7 s"
                   % (last_found - seen))
        self.note("the splash was seen %.2f s after start-up and went between %.2f and %.2f s "
                  "after that" % (seen - self.p.started, last_found - seen, ended - seen))
        self.p.menu_h = self.p.wait_shown("main").h - MAIN_H
        scen = self.p.wait_shown("scenario")
        wait_until(lambda: self.s.active_window() == int(scen.id), STEP_TIMEOUT,
                   "the scenario dialog to be in front after the splash closed")

        self.step("the scenario dialog's close box changes nothing")
        img = self.s.capture()
        main = self.main()
        label = self.crop(img, main, "main", SCENARIO_LABEL)
        self.close_by_box(scen)
        self.p.wait_gone("scenario")
        img = self.main_drawn_since(main, "no-scenario")
        self.check(self.crop(img, main, "main", SCENARIO_LABEL).differs(label) == 0,
                   "the scenario label changed after the dialog's close box")
        self.check(self.crop(img, main, "main", SURFACES[0]).count_not(WHITE) == 0,
                   "the top pond was filled after the dialog's close box")

        self.step("close the main window while the floating sample dialog is open, then Sample")
        self.choose_menu(2, 0, 3)
        sample = self.p.wait_shown("sample")
        self.close_by_box(main)
        self.p.wait_gone("main")
        self.p.require_alive("the main window was closed with the sample dialog open")
        sample = self.p.wait_shown("sample")
        self.click(sample, "sample", SAMPLE_BUTTON)
        self.wait_result(sample, "sample-no-main")
        self.responsive(sample, "sample", SAMPLE_FIELD)
        main = self.p.find("main")
        if main:
            self.wait_screen(lambda img: self.crop(img, main, "main", SURFACES[0]).count_not(WHITE)
                             and "its top pond is not empty", "the rebuilt main window")

        self.step("closing the last window ends the program with status 0")
        self.close_by_box(sample)
        last = "the sample dialog"
        if main:
            self.p.wait_gone("sample")
            self.close_by_box(main)
            last = "the rebuilt main window"
        self.check_exit(time.monotonic(), "its last window, %s, was closed" % last)
        self.check_stderr()
        self.shot("end")

    def lone_sample_run(self):
        self.step("third run: Ctrl+Q in the sample dialog left alone by the main window")
        self.close_by_box(self.start_past_splash("lone-sample"))
        self.p.wait_gone("scenario")
        self.choose_menu(2, 0, 3)
        self.p.wait_shown("sample")
        self.close_by_box(self.main())
        self.p.wait_gone("main")
        sample = self.p.wait_shown("sample")
        self.click(sample, "sample", SAMPLE_FIELD)
        self.shot("lone-sample")
        self.quit_by_keys(sample)

    def dark_scheme_run(self):
        """The lesson's windows under qt6ct's "darker" scheme, as a dark desktop hands it to
        the program: every text stands out from its background by at least 4.5:1."""
        self.step("under a dark colour scheme: the main window, Sample and The Truth")
        config = os.path.abspath(os.path.join(self.s.workdir, "dark-config"))
        os.makedirs(os.path.join(config, "qt6ct"), exist_ok=True)
        with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as f:
            f.write("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                    "custom_palette=true\nstyle=Fusion\n")
        env = dict(self.s.env, QT_QPA_PLATFORMTHEME="qt6ct", XDG_CONFIG_HOME=config)
        scen = self.start_past_splash("dark", env=env)
        measured = self.measure_texts("scenario", scen, "dark-scenario")
        self.choose_row(scen, "scenario", SCEN_POPUP, 2)
        self.click(scen, "scenario", SCEN_OKAY)
        self.p.wait_gone("scenario")
        measured += self.measure_texts("main", self.main(), "dark-main")

        self.choose_menu(2, 0, 3)
        sample = self.p.wait_shown("sample")
        self.choose_row(sample, "sample", SAMPLE_POPUP, 2)  # "Both ponds"
        self.click(sample, "sample", SAMPLE_BUTTON)
        self.wait_result(sample)
        measured += self.measure_texts("sample", sample, "dark-sample")
        self.close_by_box(sample)
        self.p.wait_gone("sample")

        self.choose_menu(2, 1, 3)
        truth = self.p.wait_shown("truth")
        self.click(truth, "truth", TRUTH_FIELD)
        self.s.type("wembix")
        self.click(truth, "truth", TRUTH_TELL)
        measured += self.measure_texts("truth", truth, "dark-truth")
        self.click(truth, "truth", TRUTH_CLOSE)
        self.p.wait_gone("truth")

        self.note("contrast under the dark scheme: " +
                  ", ".join("%s %.2f:1" % (what, ratio) for what, ratio in measured))
        faint = [(what, ratio) for what, ratio in measured if ratio < READABLE]
        self.check(not faint, "texts that do not stand out %.1f:1 from their background under "
                   "the dark scheme: %s (%s)" % (READABLE, ", ".join(
                       "%s %.2f:1" % m for m in faint), ", ".join(
                           self.shots[k] for k in ("dark-main", "dark-sample", "dark-truth")
                           if k in self.shots)))
        self.quit_by_keys(self.main(), QT6CT_STDERR)

    def measure_texts(self, kind, w, label):
        """The contrast of each text of the window, measured once every one of them is drawn
        (an unpainted crop, all one colour, would measure 1:1), and the window itself: a
        dialog drawn, the main window drawn since whatever lay over it went."""
        if kind == "main":
            self.main_drawn_since(w)
        img = self.wait_screen(lambda img: (
            kind != "main" and self.undrawn(img, w, kind, DARK_TEXTS[kind][0][1])) or next(
            ("%s is not drawn" % what for what, rect in DARK_TEXTS[kind]
             if self.crop(img, w, kind, rect).colours() < 2), None), "the %s window" % kind, label)
        return [("%s %s" % (kind, what), self.crop(img, w, kind, rect).text_contrast())
                for what, rect in DARK_TEXTS[kind]]

    def atspi_run(self):
        self.step("screen-reader run: a pool's name, the where-to choices and the Sample dialog, "
                  "its number written, over AT-SPI")
        bus = AtspiBus(self.s)
        plain_env, self.s.env = self.s.env, bus.env
        try:
            self.click(self.start_past_splash("atspi"), "scenario", SCEN_OKAY)
            self.p.wait_gone("scenario")
            main = self.main()
            # A name that starts before its first word, asked for its words as a screen reader
            # does when the cursor moves: the program answers, and goes on answering.
            self.click(main, "main", POOL_FIELDS[0])
            self.s.type("(x)")
            expected = [["(", 0, 1], [")", 2, 3], ["x", 1, 2]]
            for asked in ("first", "again"):
                deadline = time.monotonic() + STEP_TIMEOUT
                words = bus.words("Pool 1", [0, "caret", 1])
                while words != expected and time.monotonic() < deadline:
                    time.sleep(0.1)
                    words = bus.words("Pool 1", [0, "caret", 1])
                self.check(words == expected, "the words of a pool named (x) over AT-SPI at 0, "
                           "at the cursor and at 1, asked %s, are %s" % (asked, words))
            self.s.key("ctrl+a", "BackSpace")
            self.drag_into_pool(main, 2, docs=False)
            self.click(main, "main", POOL_CLEAR[2])
            where = self.p.wait_shown("whereto")

            def radios():
                return [n for n in bus.window_nodes("Where should the frogs go?")
                        if n["role"] == "radio button"]

            wait_until(lambda: len(radios()) == 3, STEP_TIMEOUT, "three radio buttons over AT-SPI")
            seen = radios()
            self.check(sorted(n["name"] for n in seen) == ["Bottom pond", "Dump them", "Top pond"]
                       and [n["name"] for n in seen if n["checked"]] == ["Dump them"],
                       "the where-to choices over AT-SPI are %s" % seen)
            self.click(where, "whereto", WHERE_OKAY)
            self.p.wait_gone("whereto")

            self.choose_menu(2, 0, 3)
            sample = self.p.wait_shown("sample")
            frogs = bus.wait_node("Sample", "the number field over AT-SPI",
                                  lambda n: n["role"] == "text" and n["name"])
            self.check(frogs["name"] == "Number of frogs:" and
                       frogs["labelled_by"] == ["Number of frogs:"],
                       "the Sample dialog's number field over AT-SPI is %s" % frogs)
            pond = bus.wait_node("Sample", "the pond list over AT-SPI",
                                 lambda n: n["role"] == "combo box")
            self.check(pond["labelled_by"] == ["Sample from:"],
                       "the Sample dialog's pond list over AT-SPI is %s" % pond)
            # The number written into the field as an on-screen keyboard or dictation writes
            # it is the number Sample draws.
            self.check(bus.set_text("Number of frogs:", "50"),
                       "the number field refused a text set over AT-SPI")
            labels_before = bus.label_texts("Sample")
            ends = ["End", "Home"]

            def move_cursor():
                self.click(sample, "sample", SAMPLE_FIELD)
                self.s.key(ends[0])
                ends.reverse()

            with bus.recording(lambda events: announcements(events),
                               "an announcement after Sample over AT-SPI",
                               move_cursor) as after_sample:
                self.click(sample, "sample", SAMPLE_BUTTON)
                self.wait_result(sample)
            # The result is the label text Sample changed, as the program shows it.
            result = [t for t in bus.label_texts("Sample") if t not in labels_before]
            self.check(len(result) == 1, "after Sample, the dialog's new label texts over "
                       "AT-SPI are %s, not one result" % result)
            drawn = re.search(r"\bof (\d+) frogs", result[0])
            self.check(drawn and drawn.group(1) == "50", "Sample drew other than the 50 frogs set "
                       "over AT-SPI: %r" % result[0])
            self.note("Sample, with 50 set over AT-SPI: %s" % result[0])
            said = announcements(after_sample)
            self.check(said == result, "after Sample, the announcements over AT-SPI are %s, "
                       "not the result %r alone (events: %s)" % (said, result[0], after_sample))
            self.quit_by_keys(sample)
        finally:
            self.s.env = plain_env
            bus.close()

    def installed_run(self, prefix, tag):
        """The program as installed under prefix (bin/tarnwick, share/...), started from
        another folder."""
        prefix = os.path.abspath(prefix)
        self.step("%s program: its desktop entry, icon, page and manual page are in place" % tag)
        entry = os.path.join(prefix, "share", "applications", "tarnwick.desktop")
        page = os.path.join(prefix, "share", "tarnwick", "tarnwick.html")
        icon = os.path.join(prefix, "share", "icons", "hicolor", "scalable", "apps", "tarnwick.svg")
        manual = os.path.join(prefix, "share", "man", "man1", "tarnwick.1.gz")
        for path in (entry, page, icon, manual):
            self.check(os.path.isfile(path), "the install has no %s" % path)
        r = subprocess.run(["man", "--warnings", "-l", manual], capture_output=True, text=True,
                           env=dict(os.environ, MANWIDTH="80"))
        self.check(r.returncode == 0 and not r.stderr.strip() and "Ctrl+Q" in r.stdout,
                   "man -l %s renders no page without warnings: %s" % (manual, r.stderr))
        r = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        self.check(r.returncode == 0 and not r.stdout.strip(),
                   "desktop-file-validate finds fault with %s: %s" % (entry, r.stdout + r.stderr))

        self.step("%s program: started away from the build, its windows appear" % tag)
        self.start_program(tag, os.path.join(prefix, "bin", "tarnwick"),
                           cwd=self.s.workdir)
        main = self.p.wait_shown("main")
        self.p.wait_shown("scenario")
        splash = self.p.wait_shown("splash")
        self.p.menu_h = main.h - MAIN_H
        self.shot(tag + "-startup")
        self.press_proceed(splash)
        scen = self.p.wait_shown("scenario")
        self.click(scen, "scenario", SCEN_OKAY)
        self.p.wait_gone("scenario")
        # Judged where neither the splash nor the scenario dialog lay over the pond.
        self.wait_screen(lambda img: self.crop(img, main, "main", (16, 31, 140, 184))
                         .count_not(WHITE) <= 200 and "the top pond is empty",
                         "the %s program after Okay" % tag, tag + "-ponds")

        self.step("%s program: Go there opens the page under %s" % (tag, prefix))
        self.go_there(page)

        self.step("%s program: Ctrl+Q ends it with status 0" % tag)
        main = self.main()
        self.s.click(*self.at(main, "main", (300, 480, 100, 20)))  # on the window's background
        self.quit_by_keys(main)

    def package_run(self, deb):
        """The Debian package: its control fields, its version against the one its program
        shows, exactly the install's files under /usr with Debian's copyright and changelog,
        and what lintian says of it; then the program unpacked from it (not installed) runs
        like an installed one."""
        self.step("package: control fields")
        fields = {}
        for name in ("Package", "Version", "Architecture", "Maintainer", "Section",
                     "Description", "Depends"):
            r = subprocess.run(["dpkg-deb", "-f", deb, name], capture_output=True, text=True)
            self.check(r.returncode == 0, "dpkg-deb -f %s %s failed: %s" % (deb, name, r.stderr))
            fields[name] = r.stdout.strip()
        self.check(fields["Package"] == "tarnwick", "the package is called %r" % fields["Package"])
        contents = self.package_contents(deb)
        # The version that the program shows, read out of the binary that the package ships:
        # the splash's version line and the About window's credits are string constants of
        # the program's source (CoverTexts), which the compiler puts as they are into the
        # binary, and which the windows draw unchanged. Taken from CMakeLists.txt, the
        # version would repeat the build file that also made the package's Version, and OCR
        # of the splash's small line could take a 1 for an l.
        binary = contents.get("bin/tarnwick", b"")
        shown = re.findall(rb"Tarnwick version ([^\x00\s]+)\x00", binary)
        about = re.findall(rb"Tarnwick, version ([^\x00\s]+?)\.\r\r(.*?)\r\r", binary, re.S)
        self.check(len(shown) == 1 and len(about) == 1,
                   "the packaged program holds %d version lines and %d credits texts, not one "
                   "of each" % (len(shown), len(about)))
        version = shown[0].decode()
        terms = about[0][1].decode()
        self.check(fields["Version"] == version == about[0][0].decode(),
                   "the package's version is %r, its program's splash shows %r and its About "
                   "window %r" % (fields["Version"], version, about[0][0].decode()))
        arch = subprocess.run(["dpkg", "--print-architecture"], capture_output=True,
                              text=True).stdout.strip()
        self.check(os.path.basename(deb) == "tarnwick_%s_%s.deb" % (version, arch)
                   and fields["Architecture"] == arch,
                   "the package %s is built for %r" % (deb, fields["Architecture"]))
        self.check(re.fullmatch(r"[^<>]+ <[^<>@\s]+@[^<>@\s]+>", fields["Maintainer"]),
                   "the package's maintainer is %r" % fields["Maintainer"])
        self.check(fields["Section"], "the package has no section")
        summary, _, body = fields["Description"].partition("\n")
        self.check(summary.strip() and len(body.split()) >= 20,
                   "the package's description is not a summary and a paragraph: %r"
                   % fields["Description"])
        depends = [d.strip().split()[0] for d in re.split(r"[,|]", fields["Depends"]) if d.strip()]
        self.check("libqt6widgets6" in depends and "libc6" in depends,
                   "the package does not depend on Qt's and C's run-time libraries: %r"
                   % fields["Depends"])
        dev = [d for d in depends if d.endswith("-dev")]
        self.check(not dev, "the package depends on development packages: %s" % ", ".join(dev))
        self.check("libqt6test6" not in depends, "the package depends on Qt Test, which only "
                   "the tests use: %r" % fields["Depends"])

        self.step("package: the install's five files under /usr, and its copyright and changelog")
        r = subprocess.run(["dpkg-deb", "-c", deb], capture_output=True, text=True)
        self.check(r.returncode == 0, "dpkg-deb -c %s failed: %s" % (deb, r.stderr))
        paths = [line.split(None, 5)[5].split(" -> ")[0] for line in r.stdout.splitlines()]
        files = sorted(p for p in paths if not p.endswith("/"))
        want = sorted("./usr/" + p for p in (
            "bin/tarnwick", "share/tarnwick/tarnwick.html",
            "share/applications/tarnwick.desktop",
            "share/icons/hicolor/scalable/apps/tarnwick.svg",
            "share/man/man1/tarnwick.1.gz",
            "share/doc/tarnwick/copyright", "share/doc/tarnwick/changelog.gz"))
        self.check(files == want, "the package holds %s, not %s" % (files, want))
        outside = [p for p in paths if p != "./" and not p.startswith("./usr/")]
        self.check(not outside, "the package puts %s outside /usr" % outside)
        for path in ("share/doc/tarnwick/changelog.gz", "share/man/man1/tarnwick.1.gz"):
            data = contents[path]
            # gzip -9n: the header's flags name no file, its time is 0, and its extra flags
            # say "maximum compression".
            self.check(data[:3] == b"\x1f\x8b\x08" and not data[3] & 0x08
                       and data[4:8] == b"\0\0\0\0" and data[8] == 2,
                       "%s is not compressed with gzip -9n: its header is %s"
                       % (path, data[:10].hex(" ")))
        changelog = gzip.decompress(contents["share/doc/tarnwick/changelog.gz"]).decode()
        entry = re.match(r"tarnwick \(([^()\s]+)\) [^;]+; urgency=\w+\n", changelog)
        self.check(entry and entry.group(1) == fields["Version"],
                   "the changelog's first entry is not for version %s: %r"
                   % (fields["Version"], changelog.split("\n")[0]))
        signer = re.search(r"^ -- (.+?)  \S", changelog, re.M)
        self.check(signer and signer.group(1) == fields["Maintainer"],
                   "the changelog's entry is signed by %r, the package's maintainer is %r"
                   % (signer and signer.group(1), fields["Maintainer"]))
        copyright_ = contents["share/doc/tarnwick/copyright"].decode()
        paragraphs = [p for p in copyright_.split("\n\n") if p.strip()]
        self.check(paragraphs and paragraphs[0].startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"),
            "the copyright file is not in Debian's machine-readable format: %r"
            % copyright_[:80])
        files_all = [p for p in paragraphs if p.startswith("Files: *\n")]
        licence = re.search(r"^License: .*\n((?: .*\n?)+)", files_all[0] if files_all else "",
                            re.M)
        self.check(licence and " ".join(licence.group(1).split()) == " ".join(terms.split()),
                   "the copyright file's licence for all files does not state the terms that "
                   "the About window gives, %r: %r" % (terms, copyright_))

        self.step("package: lintian finds no error and no warning")
        # The placeholder's address is bogus to lintian; a real maintainer's must not be.
        placeholder = "Tarnwick developers <tarnwick@localhost>"
        allowed = ({"bogus-mail-host", "bogus-mail-host-in-debian-changelog"}
                   if fields["Maintainer"] == placeholder else set())
        r = subprocess.run(["lintian", "--no-cfg", "--fail-on", "none", deb],
                           capture_output=True, text=True)
        self.check(r.returncode == 0, "lintian could not check %s: %s" % (deb, r.stderr))
        found = [line for line in r.stdout.splitlines() if re.match(r"[EW]: ", line)]
        bad = [line for line in found if line.split()[2] not in allowed]
        self.check(not bad, "lintian finds fault with %s:\n    %s" % (deb, "\n    ".join(bad)))

        root = tempfile.mkdtemp(prefix="tarnwick-package-")
        try:
            r = subprocess.run(["dpkg-deb", "-x", deb, root], capture_output=True, text=True)
            self.check(r.returncode == 0, "dpkg-deb -x %s failed: %s" % (deb, r.stderr))
            self.installed_run(os.path.join(root, "usr"), "packaged")
        finally:
            shutil.rmtree(root, ignore_errors=True)

    @staticmethod
    def package_contents(deb):
        """The package's files under /usr, by their path below it, with their bytes."""
        tar = subprocess.run(["dpkg-deb", "--fsys-tarfile", deb], capture_output=True,
                             check=True).stdout
        with tarfile.open(fileobj=io.BytesIO(tar)) as t:
            return {m.name[len("./usr/"):]: t.extractfile(m).read() for m in t.getmembers()
                    if m.isfile() and m.name.startswith("./usr/")}

    # -- checks shared by the steps

    def go_there(self, page):
        """Opens the About window, presses Go there and checks that the program asked for
        the page, a file that is there."""
        open(self.opened_path, "w").close()
        self.choose_menu(2, 2, 3)
        about = self.p.wait_shown("about")
        self.click(about, "about", ABOUT_GO_THERE)
        self.p.wait_gone("about")
        wait_until(lambda: os.path.getsize(self.opened_path) > 0, STEP_TIMEOUT,
                   "the program to ask for a page to be opened")
        with open(self.opened_path) as f:
            asked = f.read().split()
        self.check(len(asked) == 1, "Go there asked to open %r" % asked)
        path = urllib.parse.unquote(urllib.parse.urlparse(asked[0]).path)
        self.check(os.path.realpath(path) == os.path.realpath(page),
                   "Go there opened %s, not %s" % (asked[0], page))
        self.check(os.path.isfile(path), "Go there opened %s, which is not there" % asked[0])

    def quit_by_keys(self, w, harmless=()):
        """Ctrl+Q in the window ends the program with status 0, and nothing was printed (but
        the harmless lines)."""
        wait_until(lambda: self.s.active_window() == int(w.id), STEP_TIMEOUT,
                   "the window to take the keyboard before Ctrl+Q")
        self.s.key("ctrl+q")
        self.check_exit(time.monotonic(), "Ctrl+Q")
        self.check_stderr(harmless)

    def check_exit(self, sent, after):
        """The program ends with status 0 within EXIT_TIMEOUT of `sent`, the moment the last
        input had been sent: judged by the last look that still found it running, so that
        neither the run's own commands nor the wait for the end count against the program."""
        status, running = self.p.wait_exit(sent)
        self.check(status is not None, "the program still runs %.0f s after %s (windows it "
                   "still maps: %s)" % (EXIT_LIMIT, after, self.p.describe()))
        self.check(running - sent <= EXIT_TIMEOUT, "the program was still running %.2f s after "
                   "%s" % (running - sent, after))
        self.check(status == 0, "the program ended with status %s after %s" % (status, after))

    def main_layout_problem(self, img, main):
        """What is amiss, if anything, with the six empty surfaces and the four label fields:
        they are white boxes exactly where the window puts them, on the window's non-white
        background."""
        ox, oy = self.origin(main, "main")
        for i, (x, y, w, h) in enumerate(SURFACES + POOL_FIELDS):
            name = "surface %d" % i if i < 6 else "pool label field %d" % (i - 6)
            if img.crop(ox + x, oy + y, w, h).count_not(WHITE):
                return "%s is not a white %dx%d box at %d,%d" % (name, w, h, x, y)
            for px, py in ((x - 1, y + h // 2), (x + w, y + h // 2), (x + w // 2, y - 1),
                           (x + w // 2, y + h)):
                if img.pixel(ox + px, oy + py) == WHITE:
                    return "%s reaches past %dx%d at %d,%d" % (name, w, h, x, y)
        return None

    def check_not_resizable(self, main):
        hints = self.s.prop(main.id, "WM_NORMAL_HINTS")
        size = "%d by %d" % (main.w, main.h)
        self.check(("minimum size: " + size) in hints and ("maximum size: " + size) in hints,
                   "the main window's size hints let it be resized: %s" % hints.strip())
        # A student's attempt: the window manager's Alt + right-button drag on the window.
        x, y = self.at(main, "main", (600, 450, 10, 10))
        self.s.xdo("mousemove", x, y, "keydown", "alt", "mousedown", 3)
        for k in range(1, 6):
            self.s.move(x + 20 * k, y + 15 * k)
            time.sleep(0.03)
        self.s.xdo("mouseup", 3, "keyup", "alt")
        # And a program's: a resize request through the window system.
        self.s.xdo("windowsize", main.id, 800, 700)
        # The window manager takes requests in turn: once it has moved the window, it has
        # dealt with the resize before; the program then answers a key.
        self.s.xdo("windowmove", main.id, main.x + 40, main.y + 30)
        wait_until(lambda: self.main().x != main.x, STEP_TIMEOUT, "the main window to move")
        now = self.main()
        self.responsive(now, "main", POOL_FIELDS[3])
        now = self.main()
        self.check((now.w, now.h) == (main.w, main.h),
                   "the main window was resized to %dx%d" % (now.w, now.h))

    def bad_text_into(self, w, kind, field, sample):
        """Types what a student might into a field: nothing, letters, a very long number and
        pasted text with line breaks; after each (and a press of `sample`, where given) the
        program must still run and answer."""
        long_number = "9" * 200
        inputs = [("empty", ""), ("letters", "abc"), ("long number", long_number),
                  ("pasted lines", None)]
        for label, text in inputs:
            self.click(w, kind, field)
            self.s.key("ctrl+a", "BackSpace")
            clip = None
            if text is None:
                clip = self.s.set_clipboard("12\n34\r\nfrogs\n")
                self.s.key("ctrl+v")
            elif text:
                self.s.type(text)
            if sample:
                self.click(w, kind, sample)
            # Once the keys that follow show, what was typed (and sampled) has been handled: a
            # program that hangs on it fails here.
            self.responsive(w, kind, field)
            if clip:
                clip.kill()
            self.shot("typed-%s-%d-%d-%s" % (kind, field[0], field[1], label.replace(" ", "-")))
        if sample:
            self.click(w, kind, field)
            self.s.key("ctrl+a", "BackSpace")
            self.s.type("20")

    def markup_typed_into_sample(self, w):
        """Markup typed as the number of frogs is quoted into the result as typed: not read as
        a picture to load (/dev/zero would never end) or as a colour. The result label comes to
        show the characters typed, which only this press of Sample can put there (a program
        that hangs on it fails after PROGRAM_LIMIT), its memory stays flat and it still answers
        keys."""
        self.choose_row(w, "sample", SAMPLE_POPUP, 0)  # the top pond: the text quoted once
        for label, typed in (("picture", '<img src="/dev/zero">'),
                             ("colour", '<font color="red">12</font>')):
            self.click(w, "sample", SAMPLE_FIELD)
            self.s.key("ctrl+a", "BackSpace")
            self.s.type(typed)
            before_kb = resident_kb(self.p.pid)
            self.click(w, "sample", SAMPLE_BUTTON)
            wanted = "In top pond 0 of %s frogs has five legs." % typed
            read = []

            def unquoted(img):
                read[:] = [read_text(self.crop(img, w, "sample", SAMPLE_RESULT),
                                     os.path.join(self.out, "markup-%s-result" % label))]
                return not same_characters(read[0], wanted) and "it reads %r, not %r" % (
                    read[0], wanted)

            img = self.wait_screen(unquoted, "the result of sampling %s" % typed,
                                   "markup-%s" % label)
            self.p.require_alive("%s was typed into the sample field" % typed)
            result = self.crop(img, w, "sample", SAMPLE_RESULT)
            red = sum(1 for r, g, b in result.pixels() if r > 150 and g < 90 and b < 90)
            self.check(red == 0, "the result label shows %d red pixels after %s" % (red, typed))
            self.responsive(w, "sample", SAMPLE_FIELD)
            grew_kb = resident_kb(self.p.pid) - before_kb
            self.check(grew_kb < 10 * 1024, "the program grew by %d kB after %s was sampled"
                       % (grew_kb, typed))

    def drag_into_pool(self, main, pool, docs=True):
        """Presses on animals of the top pond until one shows its data card, drags it into the
        pool and releases it there; with `docs`, the README's picture of the card is taken."""
        s = self.s
        self.dragged_critter = False
        ox, oy = self.origin(main, "main")
        pond = SURFACES[0]
        candidates = []

        def dark(img, xx, yy):
            r, g, b = img.pixel(ox + xx, oy + yy)
            return r + g + b < 3 * 200 and not (r > g + 60 and r > b + 60)  # not a red worm

        def no_animal(img):
            # Inside an animal's picture, its edges left out: a press there lifts it.
            candidates[:] = [(xx, yy) for yy in range(pond[1] + 6, pond[1] + pond[3] - 6, 3)
                             for xx in range(pond[0] + 6, pond[0] + pond[2] - 6, 3)
                             if all(dark(img, xx + dx, yy + dy)
                                    for dx in (-1, 0, 1) for dy in (-1, 0, 1))]
            return not candidates and "it shows no animal"

        img = self.wait_screen(no_animal, "the top pond")
        before_pool = self.crop(img, main, "main", COUNT_LABELS[pool])
        tried = []
        px, py = centre(SURFACES[pool])
        for attempt in range(8):
            pick = next((c for c in candidates
                         if all(abs(c[0] - t[0]) + abs(c[1] - t[1]) > 25 for t in tried)), None)
            if pick is None:
                break
            tried.append(pick)
            x, y = ox + pick[0], oy + pick[1]
            around, card = (x - 30, y - 30, 60, 60), (x + 8, y, 85, 90)
            base = s.capture()
            s.xdo("mousemove", x, y, "sleep", "0.05", "mousedown", 1)
            # What the press lifts is drawn in a frame where it lay, and a frog's or a
            # tadpole's data card beside it in the same picture: the card is judged in the
            # first picture that shows the frame, however long the program took to draw it.
            lifted = self.wait_screen(lambda img: img.crop(*around).differs(base.crop(*around))
                                      < 20 and "nothing is lifted", "a press on the animal at "
                                      "%d,%d of the top pond" % pick)
            if lifted.crop(*card).differs(base.crop(*card)) > 300:
                self.dragged_critter = True
                for k in range(1, 13):
                    s.move(x + (ox + px - x) * k / 12, y + (oy + py - y) * k / 12)
                    time.sleep(0.04)
                # The empty pool shows what is carried once the program has drawn it there.
                img = self.wait_screen(lambda img: self.crop(img, main, "main", SURFACES[pool])
                                       .count_not(WHITE) <= 20 and "nothing is carried over "
                                       "the pool", "the animal carried over the pool", "drag-card")
                if self.args.docs and docs:
                    fx, fy, fw, fh = s.geometry(s.frame_of(main.id))
                    img.crop(fx, fy, fw, fh).save_png(os.path.join(self.args.docs,
                                                                   "drag-data-card.png"))
                s.xdo("mouseup", 1)
                break
            # A worm: let go where it lay. Once its frame has gone the release has been
            # handled, and the next press starts from a picture the program has drawn since.
            s.xdo("mouseup", 1)
            self.wait_screen(lambda img: img.crop(*around).differs(lifted.crop(*around)) < 20
                             and "the worm is still held", "a worm let go where it lay")
        self.check(self.dragged_critter, "no animal of the top pond showed a data card when "
                   "picked up (tried %s)" % tried)
        self.wait_screen(lambda img: (
            self.crop(img, main, "main", SURFACES[pool]).count_not(WHITE) <= 20
            and "the pool shows no animal") or (
            not self.crop(img, main, "main", COUNT_LABELS[pool]).differs(before_pool)
            and "the pool's count did not change"), "after the drop", "dropped")

    def check_stderr(self, harmless=()):
        lines = [l for l in self.p.stderr_text().splitlines() if l.strip()]
        bad = [l for l in lines
               if not any(l.startswith(h) for h in HARMLESS_STDERR + list(harmless))]
        self.check(not bad, "the program printed on stderr (%s):\n    %s"
                   % (self.p.stderr_path, "\n    ".join(bad[:20])))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--binary", required=True, help="the tarnwick program to run")
    ap.add_argument("--out", required=True, help="folder for screenshots and logs")
    ap.add_argument("--docs", help="also write the README's screenshots into this folder")
    ap.add_argument("--installed", help="also run the program installed under this prefix")
    ap.add_argument("--package", help="also check this Debian package and run the program "
                    "unpacked from it")
    args = ap.parse_args()
    if not os.access(args.binary, os.X_OK):
        print("e2e: no program at %s; build it first" % args.binary)
        return 1
    # The helper commands (man, lintian, tesseract...) speak one language, whatever the
    # caller's locale: under a LANG that is not generated, man-db adds a warning of its own.
    os.environ.update(LANG="C.UTF-8", LC_ALL="C.UTF-8", LANGUAGE="")
    if args.docs:
        os.makedirs(args.docs, exist_ok=True)
    for f in os.listdir(args.out) if os.path.isdir(args.out) else []:
        if f.endswith(".png"):
            os.remove(os.path.join(args.out, f))  # no screenshot of an earlier run stays
    lesson = Lesson(args)
    t0 = time.monotonic()

    def too_long(signum, frame):
        raise Failure("the run took longer than %d s" % RUN_LIMIT)

    signal.signal(signal.SIGALRM, too_long)
    signal.alarm(RUN_LIMIT)
    print("e2e: %s on a private X server; screenshots in %s" % (args.binary, args.out))
    try:
        lesson.run()
    except Failure as e:
        shot = " (screenshot: %s)" % lesson.shots["failure"] if "failure" in lesson.shots else ""
        print("e2e FAILED at step %d, %s: %s%s" % (lesson.step_no, lesson.step_name, e, shot))
        return 1
    except Exception:
        traceback.print_exc()
        print("e2e FAILED at step %d, %s: the script itself broke" % (lesson.step_no,
                                                                     lesson.step_name))
        return 1
    print("e2e passed: %d steps in %.0f s" % (lesson.step_no, time.monotonic() - t0))
    for n in lesson.notes:
        print("e2e note: " + n)
    return 0


if __name__ == "__main__":
    sys.exit(main())
