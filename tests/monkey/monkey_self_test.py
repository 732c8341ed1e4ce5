#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Shows that the monkey sees what is on screen.

    tests/monkey/monkey_self_test.py PROGRAM

A search that xdotool fails (as it does when a window closes while it looks) is tried again,
and one that matches nothing is not; PROGRAM's windows, once iconified, still count as present
and are restored. Exit 0 when all held, 1 when one did not, 77 when an X tool is missing.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import monkey  # noqa: E402


def wait_for(what, condition):
    """The first true answer of `condition` within monkey.ANSWER_SECONDS."""
    deadline = time.monotonic() + monkey.ANSWER_SECONDS
    while time.monotonic() < deadline:
        answer = condition()
        if answer:
            return answer
        time.sleep(0.1)
    raise monkey.Finding(f"self-test: {what} within {monkey.ANSWER_SECONDS} s")


# What xdotool answers a search: a window found, nothing matched, or a failure (a window that
# closed while it looked).
SEARCH_REPLIES = {
    "found": (0, "42\n", ""),
    "none": (1, "", ""),
    "failed": (1, "", "X Error of failed request:  BadWindow\n"),
}


def self_test(program):
    """Shows the monkey's sight: failed searches, windows iconified and restored. 0 or 1."""

    def replies(*kinds):
        answers = [subprocess.CompletedProcess([], *SEARCH_REPLIES[k]) for k in kinds]
        return lambda *args: answers.pop(0)

    def only(shown):
        # The program's windows when they are all shown (True) or all iconified (False).
        found = monkey.game_windows()
        if found and bool(found[0]) != bool(found[1]):
            return found[0] if shown else found[1]
        return None

    # A search that asks more often than it should runs out of replies and fails the test.
    checks = [
        ("failed twice, then found", monkey.search(run=replies("failed", "failed", "found")), [42]),
        ("failed every time", monkey.search(run=replies(*["failed"] * monkey.SEARCH_TRIES)), None),
        ("nothing matched, not tried again", monkey.search(run=replies("none")), []),
    ]
    scratch = tempfile.mkdtemp(prefix="vendoria-monkey-")
    desktop = game = None
    try:
        desktop, work = monkey.scratch_desktop(scratch)
        game = monkey.Game(program, work, os.path.join(scratch, "game.log"))
        shown = sorted(wait_for("no window shown", lambda: only(True)))
        for window in shown:
            monkey.xdo("windowminimize", str(window))
        hidden = sorted(wait_for("the iconified windows were not seen", lambda: only(False)))
        checks.append(("iconified windows are present", hidden, shown))
        monkey.restore(hidden)
        back = sorted(wait_for("the windows were not restored", lambda: only(True)))
        checks.append(("restored", back, shown))
    except monkey.Finding as finding:
        checks.append((str(finding), False, True))
    finally:
        if game is not None:
            game.stop()
        if desktop is not None:
            desktop.ping.close()
            desktop.close()
        shutil.rmtree(scratch, ignore_errors=True)
    for name, got, wanted in checks:
        print(f"{'ok' if got == wanted else 'FAIL'}: {name}: {got}", flush=True)
    return 0 if all(got == wanted for _, got, wanted in checks) else 1


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    missing = monkey.missing_tools()
    if missing:
        print(f"{', '.join(missing)} not installed; the self-test did not run")
        return 77
    return self_test(os.path.abspath(sys.argv[1]))


if __name__ == "__main__":
    sys.exit(main())
