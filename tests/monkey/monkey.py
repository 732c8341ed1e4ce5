#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real program at random, as a careless player would, and fails on a crash, a hang,
a sanitizer report or a resident memory that keeps growing.

    tests/monkey/monkey.py [--minutes M] [--seed N] [--out FOLDER] PROGRAM

Runs PROGRAM under a virtual X server and window manager of its own, in a scratch home and
working folder, for M minutes (default 1): random clicks and holds with any mouse button, the
keys g, keypad plus, Enter, Esc, Tab and Alt+F4, and typed texts, on whichever of its windows
is showing (message boxes and dialogs included). A program that ends normally is started again.
Every few seconds the program is asked _NET_WM_PING, as a window manager asks; no answer in 30 s
is a hang, and so is a running program with no window, shown or iconified, for 30 s. Iconified
windows (a box's iconify button takes the main window with it) are restored. Exit 0 when all went
well, 1 on a finding, 77 when Xvfb, openbox, xdotool or xprop is missing. monkey_self_test.py
shows that it sees what is on screen.
"""
import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x11_ping import PingClient  # noqa: E402

ANSWER_SECONDS = 30
# xdotool fails a search, with an error and no output, when a window closes while it looks.
SEARCH_TRIES = 5
GAME_CLASS = "^vendoria$"
PING_EVERY = 2.0
SANITIZER = re.compile(rb"runtime error|AddressSanitizer|LeakSanitizer|Sanitizer:")
# Memory: the most a run may grow above what it needed in its first minute.
WARM_UP_SECONDS = 60
GROWTH_FLOOR_KB = 64 * 1024
KEYS = ["g"] * 6 + ["KP_Add"] * 4 + ["Return"] * 4 + ["Escape"] * 3 + ["Tab"] * 3
TEXT_CHARACTERS = "0123456789" * 3 + ",.-+eE " + "abcxyzçãé" + "\u00a0"


class Finding(Exception):
    pass


def tool(*args, timeout=ANSWER_SECONDS):
    """Runs an X tool; one that does not answer in time is a hang of the X side."""
    try:
        return subprocess.run(args, capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Finding(f"{args[0]} did not answer within {timeout} s: {' '.join(args)}")


def missing_tools():
    return [t for t in ("Xvfb", "openbox", "xdotool", "xprop") if not shutil.which(t)]


def free_display():
    for n in range(400, 500):
        if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return n
    raise Finding("no free X display number")


class Desktop:
    """Xvfb and openbox, for as long as the monkey plays."""

    def __init__(self, scratch):
        self.processes = []
        for _ in range(5):
            self.number = free_display()
            xvfb = subprocess.Popen(
                ["Xvfb", f":{self.number}", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL,
            )
            for _ in range(100):
                if os.path.exists(f"/tmp/.X11-unix/X{self.number}") or xvfb.poll() is not None:
                    break
                time.sleep(0.1)
            if xvfb.poll() is None:
                break
        else:
            raise Finding("Xvfb did not start")
        self.processes.append(xvfb)
        os.environ["DISPLAY"] = f":{self.number}"
        time.sleep(0.3)
        log = open(os.path.join(scratch, "openbox.log"), "w")
        self.processes.append(subprocess.Popen(["openbox"], stdout=log, stderr=log))
        time.sleep(1)
        self.ping = PingClient(self.number)

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def resident_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


class Game:
    """One run of the program, with its log and its memory."""

    def __init__(self, program, work, log_path):
        self.log_path = log_path
        self.log = open(log_path, "wb")
        self.process = subprocess.Popen(
            [program], cwd=work, stdout=self.log, stderr=subprocess.STDOUT
        )
        self.reader = open(log_path, "rb")
        self.seen = b""
        self.started = self.last_seen = time.monotonic()
        self.warm_peak = 0
        self.peak = 0

    def age(self):
        return time.monotonic() - self.started

    def check_log(self):
        # The end of what was read before is kept, for a report that straddles two reads.
        fresh = self.seen[-200:] + self.reader.read()
        self.seen = fresh
        if SANITIZER.search(fresh):
            raise Finding("sanitizer output")

    def tail(self):
        with open(self.log_path, "rb") as log:
            return log.read()[-4000:].decode(errors="replace")

    def check_memory(self):
        rss = resident_kb(self.process.pid)
        self.peak = max(self.peak, rss)
        if self.age() < WARM_UP_SECONDS:
            self.warm_peak = max(self.warm_peak, rss)
        elif rss > self.warm_peak + max(GROWTH_FLOOR_KB, self.warm_peak // 2):
            raise Finding(
                f"resident memory keeps growing: {rss // 1024} MB after "
                f"{self.age():.0f} s, {self.warm_peak // 1024} MB in the first minute"
            )
        return rss

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()
        self.reader.close()


def search(*criteria, run=None):
    """The windows xdotool finds; None when its search failed every time it was tried. A search
    that matches nothing also ends with status 1, but says nothing on its error output."""
    run = run or tool
    for attempt in range(SEARCH_TRIES):
        found = run("xdotool", "search", *criteria)
        if found.returncode == 0:
            return [int(w) for w in found.stdout.split()]
        if not found.stderr.strip():
            return []
        time.sleep(0.05 * (attempt + 1))
    return None


def iconified(window):
    """Whether the window manager keeps the window iconified (ICCCM WM_STATE)."""
    shown = tool("xprop", "-id", str(window), "WM_STATE")
    return shown.returncode == 0 and "window state: Iconic" in shown.stdout


def game_windows():
    """The program's windows on screen and those iconified, or None when xdotool could not
    tell."""
    shown = search("--onlyvisible", "--classname", GAME_CLASS)
    every = search("--classname", GAME_CLASS)
    if shown is None or every is None:
        return None
    return shown, [w for w in every if w not in shown and iconified(w)]


def restore(windows):
    for window in windows:
        tool("xdotool", "windowmap", str(window))


def geometry(window):
    shown = tool("xdotool", "getwindowgeometry", "--shell", str(window))
    values = dict(line.split("=", 1) for line in shown.stdout.split() if "=" in line)
    try:
        return int(values["WIDTH"]), int(values["HEIGHT"])
    except (KeyError, ValueError):
        return None


def random_text(rng):
    return "".join(rng.choice(TEXT_CHARACTERS) for _ in range(rng.randint(1, 8)))


def xdo(*args):
    """Runs xdotool; whether it succeeded (a window that closed meanwhile makes it fail)."""
    return tool("xdotool", *args).returncode == 0


def act(rng, windows):
    """One random thing a player might do; returns its name, or "failed" when xdotool could not
    do it."""
    window = windows[-1] if rng.random() < 0.7 else rng.choice(windows)
    roll = rng.random()
    if roll < 0.55:
        size = geometry(window)
        if not size:
            return "failed"
        x, y = rng.randrange(max(1, size[0])), rng.randrange(max(1, size[1]))
        button = str(rng.choice([1, 1, 1, 1, 3, 2]))
        move = ("mousemove", "--window", str(window), str(x), str(y))
        if roll < 0.40:
            return "click" if xdo(*move, "click", button) else "failed"
        pressed = xdo(*move, "mousedown", button)
        time.sleep(rng.uniform(0.05, 1.5))
        return "hold" if xdo("mouseup", button) and pressed else "failed"
    if roll < 0.85:
        key = rng.choice(KEYS)
        if key == "KP_Add" and rng.random() < 0.5:
            pressed = xdo("keydown", key)
            time.sleep(rng.uniform(0.05, 1.0))
            return "held key" if xdo("keyup", key) and pressed else "failed"
        return "key" if xdo("key", key) else "failed"
    if roll < 0.95:
        if rng.random() < 0.5:
            xdo("key", "ctrl+a")
        return "text" if xdo("type", "--delay", "5", random_text(rng)) else "failed"
    if roll < 0.995:
        return "activate" if xdo("windowactivate", str(window)) else "failed"
    return "alt+F4" if xdo("key", "alt+F4") else "failed"


def scratch_desktop(scratch):
    """A home, a working folder and a desktop of their own; the working folder."""
    home, work = os.path.join(scratch, "home"), os.path.join(scratch, "work")
    runtime = os.path.join(scratch, "runtime")
    for folder in (home, work, runtime):
        os.makedirs(folder)
    os.chmod(runtime, 0o700)
    os.environ.update(
        HOME=home,
        XDG_CONFIG_HOME=os.path.join(home, ".config"),
        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
        XDG_RUNTIME_DIR=runtime,
        QT_QPA_PLATFORM="xcb",
    )
    return Desktop(scratch), work


def play(program, minutes, rng, out, scratch):
    desktop, work = scratch_desktop(scratch)
    game = None
    stats = {
        "runs": 0,
        "actions": 0,
        "failed actions": 0,
        "failed searches": 0,
        "restored": 0,
        "pings": 0,
        "slowest ping ms": 0,
        "peak RSS MB": 0,
    }
    try:
        end = time.monotonic() + minutes * 60
        next_ping = next_report = time.monotonic()
        while time.monotonic() < end:
            if game is None or game.process.poll() is not None:
                if game is not None:
                    game.check_log()
                    code = game.process.returncode
                    if code != 0:
                        raise Finding(f"the program ended with {code}")
                    game.stop()
                stats["runs"] += 1
                game = Game(program, work, os.path.join(scratch, f"game-{stats['runs']}.log"))
            found = game_windows()
            if found is None:
                stats["failed searches"] += 1
                time.sleep(0.2)
                continue
            windows, hidden = found
            if windows or hidden:
                game.last_seen = time.monotonic()
            if hidden:
                stats["restored"] += 1
                restore(hidden)
            if not windows:
                unseen = time.monotonic() - game.last_seen
                if unseen > ANSWER_SECONDS and game.process.poll() is None:
                    raise Finding(
                        f"no window for {unseen:.0f} s, {game.age():.0f} s after the " "start"
                    )
                time.sleep(0.2)
                continue
            stats["actions"] += 1
            if act(rng, windows) == "failed":
                stats["failed actions"] += 1
            time.sleep(rng.uniform(0.02, 0.2))
            game.check_log()
            if time.monotonic() >= next_ping and game.process.poll() is None:
                asked = time.monotonic()
                answer = desktop.ping.ping(windows[0], ANSWER_SECONDS)
                if answer is False and game.process.poll() is None:
                    raise Finding(f"the program did not answer _NET_WM_PING in {ANSWER_SECONDS} s")
                if answer:
                    stats["pings"] += 1
                    stats["slowest ping ms"] = max(
                        stats["slowest ping ms"], round((time.monotonic() - asked) * 1000)
                    )
                rss = game.check_memory()
                stats["peak RSS MB"] = max(stats["peak RSS MB"], game.peak // 1024)
                next_ping = time.monotonic() + PING_EVERY
                if time.monotonic() >= next_report:
                    print(
                        f"[{time.strftime('%H:%M:%S')}] {stats} RSS now {rss // 1024} MB",
                        flush=True,
                    )
                    next_report = time.monotonic() + 60
    except Finding:
        if out and shutil.which("import"):
            subprocess.run(
                ["import", "-window", "root", os.path.join(out, "monkey-failure.png")],
                capture_output=True,
                timeout=ANSWER_SECONDS,
            )
        if game is not None:
            print(f"the program's output, run {stats['runs']}:\n{game.tail()}", flush=True)
            if out:
                shutil.copy(game.log_path, os.path.join(out, "monkey-failure.log"))
        raise
    finally:
        if game is not None:
            game.stop()
        desktop.ping.close()
        desktop.close()
    return stats


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--minutes", type=float, default=1.0)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--out", help="where a failure's screen and log are kept")
    args = parser.parse_args()
    missing = missing_tools()
    if missing:
        print(f"{', '.join(missing)} not installed; the monkey did not play")
        return 77
    seed = args.seed if args.seed is not None else int.from_bytes(os.urandom(4), "little")
    print(f"seed {seed}, {args.minutes} minutes, {args.program}", flush=True)
    if args.out:
        os.makedirs(args.out, exist_ok=True)
    # A termination still takes the X server and the game down with it.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    scratch = tempfile.mkdtemp(prefix="vendoria-monkey-")
    try:
        stats = play(
            os.path.abspath(args.program), args.minutes, random.Random(seed), args.out, scratch
        )
    except Finding as finding:
        print(f"FAIL: {finding} (seed {seed})", flush=True)
        return 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print(f"passed: {stats}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
