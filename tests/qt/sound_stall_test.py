#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program against a sound server that never answers, and one stopped mid-game: the
main window shows and every day plays at once, as the window's answers to the window manager's
ping tell, and the program still ends when its window is closed.

    sound_stall_test.py PROGRAM

Exit 0 when all went well, 1 on a failure, 77 when Xvfb, openbox, xdotool, import or
pulseaudio is missing.
"""
import hashlib
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "monkey"))
from monkey import Desktop  # noqa: E402

# Far below the half minute a silent server held the window, and the minutes a stopped one did.
ANSWER_SECONDS = 10
# A start under a loaded machine and the sanitizers may take long; it does not touch the sound.
START_SECONDS = 120
MAIN_TITLE = ("Vendoria. Placar", "Vendoria by")


class Failure(Exception):
    pass


def run(*args):
    return subprocess.run(args, capture_output=True, text=True, timeout=60).stdout


def until(what, seconds, condition):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.05)
    raise Failure(f"{what} within {seconds} s")


def windows():
    return [
        int(w)
        for w in run("xdotool", "search", "--onlyvisible", "--classname", "^vendoria$").split()
    ]


def titled(prefixes):
    for window in windows():
        if run("xdotool", "getwindowname", str(window)).startswith(prefixes):
            return window
    return None


def picture(window):
    return hashlib.md5(
        subprocess.run(
            ["import", "-window", str(window), "png:-"], capture_output=True, timeout=60
        ).stdout
    ).hexdigest()


class SilentServer:
    """Takes connections on a socket and never says a word."""

    def __init__(self, path):
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(path)
        self.listener.listen(16)
        self.held = []
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            try:
                self.held.append(self.listener.accept()[0])
            except OSError:
                return


class Session:
    """One run of the program in a scratch home, its main window on screen."""

    def __init__(self, desktop, program, scratch, name):
        home = os.path.join(scratch, name)
        os.makedirs(os.path.join(home, "work"))
        env = dict(
            os.environ,
            HOME=home,
            XDG_CONFIG_HOME=os.path.join(home, ".config"),
            XDG_DATA_HOME=os.path.join(home, ".local", "share"),
            QT_QPA_PLATFORM="xcb",
        )
        self.desktop = desktop
        self.log_path = os.path.join(home, "game.log")
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen(
                [program],
                cwd=os.path.join(home, "work"),
                env=env,
                stdout=log,
                stderr=subprocess.STDOUT,
            )
        setup = until("the setup dialog shows", START_SECONDS, lambda: windows() or None)[0]
        run("xdotool", "windowactivate", "--sync", str(setup), "key", "Return")
        self.main = until(
            "the main window shows after the setup's Ok", ANSWER_SECONDS, lambda: titled(MAIN_TITLE)
        )
        self.answers("after the start")

    def answers(self, when):
        if not self.desktop.ping.ping(self.main, ANSWER_SECONDS):
            raise Failure(f"the window gave no answer in {ANSWER_SECONDS} s {when}")

    def answer_boxes(self):
        """A box of the day (an offer, a warning) is answered with Esc; true when there was one."""
        boxes = [w for w in windows() if w != self.main]
        for box in boxes:
            run("xdotool", "windowactivate", "--sync", str(box), "key", "Escape")
        return bool(boxes)

    def play_day(self, when):
        """g plays a day: the window changes and still answers."""
        self.answer_boxes()
        # Activation moves the focus, which shows: the picture is taken after it.
        run("xdotool", "windowactivate", "--sync", str(self.main))
        self.answers(f"before a day {when}")
        before = picture(self.main)
        press_g = ["xdotool", "windowactivate", "--sync", str(self.main), "key", "g"]
        run(*press_g)

        def played():
            # A box that opened just before the key took it: the key is pressed again.
            if self.answer_boxes() and picture(self.main) == before:
                run(*press_g)
            return picture(self.main) != before

        until(f"a day is played {when}", ANSWER_SECONDS, played)
        self.answers(f"after a day {when}")

    def close(self, when):
        run("xdotool", "windowactivate", "--sync", str(self.main), "key", "alt+F4")
        try:
            status = self.process.wait(ANSWER_SECONDS)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure(f"the program did not end {when}")
        if status != 0:
            raise Failure(f"the program exited with {status} {when}")
        with open(self.log_path, errors="replace") as log:
            said = [line for line in log if line.startswith("vendoria:")]
        if len(said) > 1:
            raise Failure(f"more than one line about the sound {when}: {said}")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def silent_server(desktop, program, scratch):
    path = os.path.join(scratch, "silent.sock")
    SilentServer(path)
    os.environ["PULSE_SERVER"] = f"unix:{path}"
    game = Session(desktop, program, scratch, "silent")
    try:
        for _ in range(2):
            game.play_day("with a silent sound server")
        game.close("with a silent sound server")
    finally:
        game.stop()
    print("silent server: the window showed and days played at once")


def stopped_server(desktop, program, scratch):
    runtime = os.path.join(scratch, "runtime")
    os.makedirs(runtime, mode=0o700)
    path = os.path.join(runtime, "pulse.sock")
    os.environ["PULSE_SERVER"] = f"unix:{path}"
    with open(os.path.join(scratch, "pulseaudio.log"), "wb") as log:
        server = subprocess.Popen(
            [
                "pulseaudio",
                "-n",
                "--daemonize=no",
                "--exit-idle-time=-1",
                "-L",
                "module-null-sink",
                "-L",
                f"module-native-protocol-unix auth-anonymous=1 socket={path}",
            ],
            stdout=log,
            stderr=subprocess.STDOUT,
            env=dict(os.environ, XDG_RUNTIME_DIR=runtime),
        )
    game = None
    try:
        until(
            "pulseaudio answers",
            START_SECONDS,
            lambda: subprocess.run(["pactl", "info"], capture_output=True).returncode == 0,
        )
        game = Session(desktop, program, scratch, "stopped")
        game.play_day("with the server running")
        server.send_signal(signal.SIGSTOP)
        game.play_day("with the server stopped")
        game.play_day("with the server still stopped")
        server.send_signal(signal.SIGCONT)
        game.play_day("once the server goes on")
        server.send_signal(signal.SIGSTOP)
        game.play_day("with the server stopped again")
        game.close("while the server is stopped")
    finally:
        if game:
            game.stop()
        server.send_signal(signal.SIGCONT)
        server.terminate()
        server.wait()
    print("stopped server: days played at once and the program ended")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    missing = [
        t
        for t in ("Xvfb", "openbox", "xdotool", "import", "pulseaudio", "pactl")
        if not shutil.which(t)
    ]
    if missing:
        print(f"not installed: {' '.join(missing)}; the sound server was not stalled")
        return 77
    program = os.path.abspath(sys.argv[1])
    scratch = tempfile.mkdtemp(prefix="vendoria-sound-stall-")
    desktop = Desktop(scratch)
    try:
        silent_server(desktop, program, scratch)
        stopped_server(desktop, program, scratch)
    except Failure as failure:
        print(f"FAIL: {failure}")
        for name in ("silent", "stopped"):
            log = os.path.join(scratch, name, "game.log")
            if os.path.exists(log):
                print(f"--- {name} game log:\n{open(log, errors='replace').read()[-3000:]}")
        return 1
    finally:
        desktop.close()
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
