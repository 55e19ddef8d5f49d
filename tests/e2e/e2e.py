#!/usr/bin/env python3
"""Runs the built game from outside, on an X server of its own.

Usage: e2e.py CASE PROGRAM CLOSE_WINDOW DATA_DIR

Each run starts its own Xvfb, which picks a free display itself (-displayfd), so that runs in parallel never
race for one display number the way xvfb-run -a can. The game runs in a fresh copy of DATA_DIR, so the
repository's own files are never touched. Xvfb has no window manager, so the game's window is given the
keyboard focus once it appears, as a desktop would. Keys go in with xdotool keydown/keyup, pictures come back
with ImageMagick's import, and close_window sends the close button's WM_DELETE_WINDOW message. The screens are told apart by what they show: the menu's yellow item, the
instructions' grey text on black, the highscore table's dark panel with its ten rows.
"""

import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 640, 480
MENU_ITEMS = 4


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# ---- The X server.

def start_display():
    """Starts Xvfb on a free display, points DISPLAY at it and returns the server process. With -noreset the
    server does not reset when its last client leaves, which would refuse a client connecting meanwhile: the
    harness's short xdotool and xwininfo runs leave often."""
    ready, announce = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(announce), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                               "-noreset"],
                              pass_fds=[announce], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(announce)
    with os.fdopen(ready, "rb") as pipe:
        number = pipe.readline().strip()  # written once the server accepts clients
    check(number.isdigit(), "Xvfb did not start")
    os.environ["DISPLAY"] = ":" + number.decode()
    return server


# ---- The game process and its window.

class Game:
    def __init__(self, program, folder):
        self.folder = folder
        self.log = open(os.path.join(folder, "game.log"), "w")
        self.process = subprocess.Popen([program], cwd=folder, stdout=self.log, stderr=subprocess.STDOUT)
        self.started = time.monotonic()
        self.window = None

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end within %d seconds" % timeout)

    def stop(self):
        if self.running():
            self.process.kill()
            self.process.wait()
        self.log.close()

    def output(self):
        return game_output(self.folder)


def game_output(folder):
    """What the game run in folder has written so far, or None when it never started."""
    path = os.path.join(folder, "game.log")
    if not os.path.exists(path):
        return None
    with open(path) as log:
        return log.read()


def find_window():
    """The id of the window titled exactly "Tintalla", or None."""
    found = subprocess.run(["xdotool", "search", "--name", "^Tintalla$"], capture_output=True, text=True)
    ids = found.stdout.split()
    return ids[0] if ids else None


def focus(window):
    """Gives a window the keyboard focus and waits until it has it."""
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=10)


def root_window():
    info = subprocess.run(["xwininfo", "-root"], capture_output=True, text=True, check=True).stdout
    return re.search(r"Window id: (0x[0-9a-f]+)", info).group(1)


def wait_window(game, timeout=20):
    """Waits for the game's window and gives it the focus."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline and game.running():
        game.window = find_window()
        if game.window:
            focus(game.window)
            return game.window
        time.sleep(0.1)
    raise Failure("no window titled Tintalla appeared")


def window_size(window):
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True, check=True).stdout
    fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
    return int(fields["Width"]), int(fields["Height"])


def window_icon_size(window, timeout=5):
    """The size of the icon the window handed to the X server, or None. The window shows before its icon is
    set, so this waits a little for the icon to come."""
    deadline = time.monotonic() + timeout
    while True:
        icon = subprocess.run(["xprop", "-id", window, "-notype", "_NET_WM_ICON"],
                              capture_output=True, text=True).stdout
        found = re.search(r"Icon \((\d+) x (\d+)\)", icon)
        if found or time.monotonic() > deadline:
            return (int(found.group(1)), int(found.group(2))) if found else None
        time.sleep(0.1)


# ---- Keys.

def press(key, hold=0.25, after=0.3):
    """Holds a key long enough for the menu's 0.1-second poll to see it, then lets it go."""
    subprocess.run(["xdotool", "keydown", key], check=True)
    time.sleep(hold)
    subprocess.run(["xdotool", "keyup", key], check=True)
    time.sleep(after)


def key_down(key):
    subprocess.run(["xdotool", "keydown", key], check=True)


def key_up(key):
    subprocess.run(["xdotool", "keyup", key], check=True)


# ---- Pictures.

class Picture:
    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return self.pixels[i], self.pixels[i + 1], self.pixels[i + 2]

    def count(self, left, top, width, height, test):
        return sum(1 for y in range(top, top + height) for x in range(left, left + width) if test(self.at(x, y)))


def read_ppm(data):
    """A binary PPM (P6) with 8-bit samples."""
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    check(fields[0] == b"P6" and fields[3] == b"255", "unexpected picture format")
    width, height = int(fields[1]), int(fields[2])
    return Picture(width, height, data[pos + 1:pos + 1 + 3 * width * height])


def screenshot(window):
    shot = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
    picture = read_ppm(shot)
    check((picture.width, picture.height) == (WIDTH, HEIGHT), "the window is not 640 x 480")
    return picture


def yellow(c):
    return c[0] >= 200 and c[1] >= 200 and c[2] <= 60


def white(c):
    return c[0] >= 200 and c[1] >= 200 and c[2] >= 200


def menu_selection(picture):
    """The highlighted menu item, or None when the menu is not showing."""
    counts = [picture.count(240, 245 + 40 * i, 200, 40, yellow) for i in range(MENU_ITEMS)]
    best = max(range(MENU_ITEMS), key=lambda i: counts[i])
    # Descenders of one item reach into the band of the next, so the highlight is the one clearly yellowest.
    return best if counts[best] > 100 and sorted(counts)[-2] * 4 < counts[best] else None


def is_instructions(picture):
    """Grey text on black: every pixel grey, some of them bright."""
    grey = all(abs(c[0] - c[1]) <= 3 and abs(c[1] - c[2]) <= 3
               for c in (picture.at(x, y) for y in range(0, HEIGHT, 3) for x in range(0, WIDTH, 3)))
    return grey and picture.count(10, 40, 620, 420, white) > 200


def score_rows(picture):
    """For each of the table's ten rows, whether it is "white", "yellow" or None; None for all when the dark
    panel is not there."""
    panel_dark = picture.count(182, 22, 36, 436, lambda c: max(c) > 110) == 0
    if not panel_dark:
        return None
    rows = []
    for i in range(10):
        area = (200, 45 + 40 * i, 260, 40)
        if picture.count(*area, yellow) > 20:
            rows.append("yellow")
        elif picture.count(*area, white) > 20:
            rows.append("white")
        else:
            rows.append(None)
    return rows


def wait_for(game, test, what, timeout=20):
    """Screenshots until test(picture) gives something other than None or False; returns it."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        check(game.running(), "the game ended while waiting for %s" % what)
        result = test(screenshot(game.window))
        if result is not None and result is not False:
            return result
        time.sleep(0.2)
    raise Failure("%s did not show within %d seconds" % (what, timeout))


def wait_menu(game, timeout=20):
    return wait_for(game, menu_selection, "the title menu", timeout)


def choose(game, item):
    """Moves the highlight down to an item, checking each step, and confirms it."""
    selection = wait_menu(game)
    while selection != item:
        press("Down")
        moved = wait_menu(game)
        check(moved == (selection + 1) % MENU_ITEMS, "Down moved the highlight from %d to %d" % (selection, moved))
        selection = moved
    press("Return")


def close_and_expect_zero(game, closer):
    """Closes the window as its close button would; the game must end with status 0."""
    subprocess.run([closer, game.window], check=True)
    check(game.wait_exit(10) == 0, "closing the window did not end with status 0")


def all_rows(state):
    return lambda picture: (lambda rows: rows if rows and all(r == state for r in rows) else None)(score_rows(picture))


# ---- The cases.

def case_menu_round(program, folder, closer):
    game = Game(program, folder)
    try:
        window = wait_window(game)
        check(window_size(window) == (WIDTH, HEIGHT), "the window is %s, not 640 x 480" % (window_size(window),))
        icon = window_icon_size(window)
        check(icon == (32, 32), "the icon is %s, not 32 x 32" % (icon,))
        check(wait_menu(game, 30) == 0, "the menu does not start on New Game")
        intro = time.monotonic() - game.started
        check(intro >= 6.0, "the menu showed %.1f seconds after start, before the intro could end" % intro)

        choose(game, 2)
        wait_for(game, is_instructions, "the instructions page")
        press("Return")
        check(wait_menu(game) == 0, "the menu did not come back on New Game")

        choose(game, 1)
        wait_for(game, all_rows("white"), "the highscore table, no row highlighted")
        press("Return")
        check(wait_menu(game) == 0, "the menu did not come back on New Game")

        choose(game, 3)
        check(game.wait_exit(10) == 0, "Quit did not end with status 0")
    finally:
        game.stop()


def case_focus_elsewhere(program, folder, closer):
    """Keys typed while another window has the focus change nothing; with the focus back they act again."""
    game = Game(program, folder)
    try:
        window = wait_window(game)
        check(wait_menu(game, 30) == 0, "the menu does not start on New Game")
        focus(root_window())
        for key in ("Down", "Down", "Return"):
            press(key)
        time.sleep(1.0)  # long past the fade-out of a chosen item
        check(menu_selection(screenshot(window)) == 0, "keys typed elsewhere moved the highlight or chose an item")
        focus(window)
        press("Down")
        check(wait_menu(game) == 1, "with the focus back, Down did not move to Highscores")
        close_and_expect_zero(game, closer)
    finally:
        game.stop()


def case_close_at_menu(program, folder, closer):
    game = Game(program, folder)
    try:
        window = wait_window(game)
        wait_menu(game, 30)
        close_and_expect_zero(game, closer)
    finally:
        game.stop()


def case_odd_icon(program, folder, closer):
    """An icon picture that is not 32 x 32 is handed over at its own size, and the game runs on."""
    subprocess.run(["convert", "-size", "48x20", "xc:red", "png32:" + os.path.join(folder, "Graphics", "icon.png")],
                   check=True)
    game = Game(program, folder)
    try:
        window = wait_window(game)
        icon = window_icon_size(window)
        check(icon == (48, 20), "the icon is %s, not 48 x 20" % (icon,))
        wait_menu(game, 30)
        close_and_expect_zero(game, closer)
    finally:
        game.stop()


def case_missing_shell(program, folder, closer):
    os.remove(os.path.join(folder, "Graphics", "shell.png"))
    game = Game(program, folder)
    try:
        deadline = time.monotonic() + 20
        while game.running() and time.monotonic() < deadline:
            check(find_window() is None, "a window opened although a start-up file is missing")
            time.sleep(0.05)
        status = game.wait_exit(1)
        check(status == 255, "exit status %d, not 255" % status)
        check(find_window() is None, "a window opened although a start-up file is missing")
        check("shell.png" in game.output() and "glass.png" not in game.output(),
              "the loader's messages do not name shell.png alone:\n" + game.output())
    finally:
        game.stop()


def case_missing_title(program, folder, closer):
    os.remove(os.path.join(folder, "Graphics", "Title.png"))
    game = Game(program, folder)
    try:
        wait_window(game)
        status = game.wait_exit(30)
        ran = time.monotonic() - game.started
        check(status == 0, "exit status %d, not 0" % status)
        check(ran >= 6.0, "the game ended after %.1f seconds, before the intro could end" % ran)
    finally:
        game.stop()


def read_scores(folder):
    with open(os.path.join(folder, "RGB.dat")) as scores:
        return scores.read()


def case_game_over(program, folder, closer):
    before = [50, 40, 30, 20, 10, -10, -20, -30, -40, -50]
    with open(os.path.join(folder, "RGB.dat"), "w") as scores:
        scores.write("".join("%d\n" % v for v in before))
    saved = read_scores(folder)
    game = Game(program, folder)
    try:
        wait_window(game)
        choose(game, 0)
        # Fast-drop every piece until the well is full; a confirm only counts once the game is over, and the
        # score file changes as the game hands its score over.
        key_down("Down")
        deadline = time.monotonic() + 300
        while read_scores(folder) == saved:
            check(game.running(), "the game ended before Game Over")
            check(time.monotonic() < deadline, "no Game Over within 300 seconds")
            time.sleep(1.0)
            if read_scores(folder) == saved:
                press("Return", hold=0.15, after=0)
        key_up("Down")

        rows = wait_for(game, lambda p: (lambda r: r if r and "yellow" in r else None)(score_rows(p)),
                        "the highscore table with a highlighted row")
        lines = read_scores(folder).split("\n")
        check(len(lines) == 11 and lines[10] == "", "RGB.dat does not hold ten lines: %r" % lines)
        after = [int(line) for line in lines[:10]]
        check(after == sorted(after, reverse=True), "RGB.dat is not best first: %r" % after)
        new = list((collections.Counter(after) - collections.Counter(before)).elements())
        dropped = list((collections.Counter(before) - collections.Counter(after)).elements())
        check(len(new) == 1 and new[0] >= 0 and dropped == [-50], "RGB.dat does not hold the new score: %r" % after)
        row = after.index(new[0])
        check(rows == ["yellow" if i == row else "white" for i in range(10)],
              "the score %d is in row %d, the rows show %r" % (new[0], row, rows))
        print("game over with %d points, row %d highlighted" % (new[0], row))

        press("Return")
        wait_menu(game)
        choose(game, 3)
        check(game.wait_exit(10) == 0, "Quit did not end with status 0")
    finally:
        key_up("Down")
        game.stop()


CASES = {
    "menu_round": case_menu_round,
    "focus_elsewhere": case_focus_elsewhere,
    "close_at_menu": case_close_at_menu,
    "odd_icon": case_odd_icon,
    "missing_shell": case_missing_shell,
    "missing_title": case_missing_title,
    "game_over": case_game_over,
}


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in CASES:
        sys.exit("usage: e2e.py {%s} PROGRAM CLOSE_WINDOW DATA_DIR" % ",".join(CASES))
    case, program, closer, data = sys.argv[1:]
    work = tempfile.mkdtemp(prefix="tintalla-e2e-")
    folder = os.path.join(work, "game")
    server = None
    try:
        server = start_display()
        shutil.copytree(data, folder)
        if os.path.exists(os.path.join(folder, "RGB.dat")):
            os.remove(os.path.join(folder, "RGB.dat"))
        CASES[case](os.path.abspath(program), folder, os.path.abspath(closer))
        print("e2e.%s passed" % case)
    except Failure as failure:
        print("e2e %s: FAILED: %s" % (case, failure))
        output = game_output(folder)
        if output is not None:
            print("the game wrote:\n" + output)
        sys.exit(1)
    finally:
        if server:
            server.terminate()
            server.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
