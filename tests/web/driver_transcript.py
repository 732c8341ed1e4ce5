# SPDX-License-Identifier: GPL-3.0-or-later
"""The WebAssembly driver's side of the browser tests: a script played under node in a scratch
folder, its transcript read back per command (displays, boxes), the controls a window's layout
table places, and high-score files in the desktop's format."""
import functools
import os
import re
import shutil
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.environ.get("VENDORIA_SOURCE", os.path.dirname(os.path.dirname(HERE)))
BUILD = os.path.join(SOURCE, "build", "web")
DRIVER = os.environ.get(
    "VENDORIA_DRIVER", os.path.join(BUILD, "tools", "script", "vendoria-script.js")
)
NODE = os.environ.get("VENDORIA_NODE") or shutil.which("node") or "node"
DRIVER_SECONDS = 60


def unquote(text):
    return re.sub(r"\\(.)", lambda m: "\n" if m.group(1) == "n" else m.group(1), text)


DISPLAY_LINE = re.compile(r'^(\S+) = "((?:[^"\\]|\\.)*)"((?: \w+)*)$')
MESSAGE_LINE = re.compile(r'^message (\d+) "((?:[^"\\]|\\.)*)"$')


def run_driver(commands, table=None, period=None):
    """Plays the commands with the WebAssembly driver in a scratch folder (holding `table` as
    Lemons.dat and `period` as the kept Periodo.txt, if given) and returns its transcript split
    per command: [(command, lines)], plus the Lemons.dat the run left."""
    with tempfile.TemporaryDirectory(prefix="vendoria-driver-") as folder:
        if table is not None:
            with open(os.path.join(folder, "Lemons.dat"), "wb") as f:
                f.write(table)
        if period is not None:
            with open(os.path.join(folder, "Periodo.txt"), "w", encoding="utf-8") as f:
                f.write(period)
        run = subprocess.run(
            [NODE, DRIVER],
            input="\n".join(commands) + "\n",
            cwd=folder,
            capture_output=True,
            text=True,
            timeout=DRIVER_SECONDS,
        )
        if run.returncode != 0:
            raise AssertionError(f"driver failed ({run.returncode}): {run.stderr}")
        left = os.path.join(folder, "Lemons.dat")
        table_left = None
        if os.path.exists(left):
            with open(left, "rb") as f:
                table_left = f.read()
    steps = []
    for line in run.stdout.splitlines():
        if line.startswith("> "):
            steps.append((line[2:], []))
        elif line.startswith("error "):
            raise AssertionError(f"driver refused a line: {line}")
        else:
            steps[-1][1].append(line)
    return steps, table_left


def displays(lines):
    """The `show` lines as {control: display}, in the form Page.displays() reads the page."""
    out = {}
    for line in lines:
        m = DISPLAY_LINE.match(line)
        if not m:
            continue
        name, text, flags = m.group(1), unquote(m.group(2)), m.group(3).split()
        report = re.fullmatch(r"(\w+)\((\d+)\)", name)
        if report and report.group(1) == "PicOutPut":
            out.setdefault("PicOutPut", display("", []))["lines"].append(text)
            continue
        out[name] = display(text, flags)
    return out


def display(text, flags):
    return {
        "text": text,
        "hidden": "hidden" in flags,
        "disabled": "disabled" in flags,
        "checked": "checked" in flags,
        "lines": [],
    }


def messages(lines):
    """The boxes a command's transcript shows: [(style, text, answer)]."""
    boxes = []
    for line in lines:
        m = MESSAGE_LINE.match(line)
        if m:
            boxes.append([int(m.group(1)), unquote(m.group(2)), None])
        elif line.startswith("answer ") and boxes:
            boxes[-1][2] = int(line.split()[1])
    return [tuple(b) for b in boxes]


@functools.lru_cache(maxsize=None)
def layout_controls(window_file):
    """Every control a window's layout table places: [(name, kind)], in the table's order."""
    with open(os.path.join(SOURCE, "src", "core", "windows", window_file), encoding="utf-8") as f:
        text = f.read()
    return re.findall(r'\{"([^"]+)",\s*ControlKind::(\w+)', text)


def table_bytes(entries):
    """A high-score file: five 25-byte names, then five 25-byte records holding an int32."""
    names = b"".join(name.encode("cp1252").ljust(25, b" ") for name, _ in entries)
    scores = b"".join(score.to_bytes(4, "little", signed=True) + bytes(21) for _, score in entries)
    return names + scores
