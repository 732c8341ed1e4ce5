#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's start in a headless Chromium against a plain page that shows an HTML dialog with
an Ok button (plain_dialog.html), side by side: the time from the navigation's start until
performance.mark('vendoria-ready'), for a first visit (a fresh profile, nothing cached) and for
a second one in the same browser, as a returning player makes it: once the first visit's page has
had its site kept by its service worker, and with that worker stopped, as the browser stops an
idle one; the median of RUNS each, the two pages taking turns, and the
game's ratio to the plain page. Then the site's bytes, as served and as gzip would send them: the
whole folder, and what a browser takes (the site keeps two builds of the program and the clips in
two formats; a browser fetches, and its service worker keeps, only the build it runs and the
clips it plays).

    bench/web_ready.py [SITE_FOLDER] [RUNS]     (default build/web/site, 10 runs)

Needs chromium, chromium-driver and python3-selenium (Debian's python3).
"""
import functools
import gzip
import http.server
import os
import shutil
import statistics
import sys
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

HERE = os.path.dirname(os.path.abspath(__file__))
READY = "return (performance.getEntriesByName('vendoria-ready')[0] || {}).startTime " "?? null"
# Until the page's service worker is active, the site kept.
KEPT = """const done = arguments[arguments.length - 1];
          navigator.serviceWorker.ready.then(() => done(true));"""
SITE_GOAL = 1000 * 1000
RATIO_GOAL = 1.5


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Quiet, directory=folder)
    )
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


def ready_after(browser, address):
    """Milliseconds from the navigation's start until the page marks itself ready."""
    browser.get(address)
    return WebDriverWait(browser, 120).until(lambda b: b.execute_script(READY))


def one_run(address, kept):
    profile = tempfile.mkdtemp(prefix="vendoria-bench-")
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for argument in (
        "--headless=new",
        "--user-data-dir=" + profile,
        "--window-size=1280,900",
        "--lang=pt-BR",
        "--disable-dev-shm-usage",
    ):
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    browser = webdriver.Chrome(
        service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"), options=options
    )
    try:
        first = ready_after(browser, address)
        if kept:
            browser.set_script_timeout(60)
            browser.execute_async_script(KEPT)
        browser.get("about:blank")
        browser.execute_cdp_cmd("ServiceWorker.enable", {})
        browser.execute_cdp_cmd("ServiceWorker.stopAllWorkers", {})
        return first, ready_after(browser, address)
    finally:
        browser.quit()
        shutil.rmtree(profile, ignore_errors=True)


def site_bytes(folder, leave_out=()):
    """The files' bytes as the server sends them and gzipped; `leave_out`: paths, or endings
    of the clips' paths (a browser takes the clips in one format)."""
    plain = packed = 0
    for root, _, files in os.walk(folder):
        for name in files:
            path = os.path.relpath(os.path.join(root, name), folder)
            if path in leave_out or (
                path.startswith("sounds") and os.path.splitext(path)[1] in leave_out
            ):
                continue
            with open(os.path.join(root, name), "rb") as f:
                data = f.read()
            plain += len(data)
            packed += len(gzip.compress(data, 9))
    return plain, packed


def main():
    site = sys.argv[1] if len(sys.argv) > 1 else "build/web/site"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    if not os.path.exists(os.path.join(site, "index.html")):
        sys.exit(f"no site at {site}: cmake --build --preset web first")
    game_server, game = serve(site)
    plain_server, plain = serve(HERE)
    pages = {"game": game, "plain": plain + "plain_dialog.html"}
    times = {(page, visit): [] for page in pages for visit in ("first", "second")}
    one_run(pages["game"], True)  # the disk's caches warm up for both; not counted
    one_run(pages["plain"], False)
    for run in range(runs):
        for page, address in pages.items():
            first, second = one_run(address, page == "game")
            times[(page, "first")].append(first)
            times[(page, "second")].append(second)
        print(
            f"run {run + 1}/{runs}: game {times[('game', 'first')][-1]:.0f} / "
            f"{times[('game', 'second')][-1]:.0f} ms, plain {times[('plain', 'first')][-1]:.0f}"
            f" / {times[('plain', 'second')][-1]:.0f} ms",
            flush=True,
        )
    game_server.shutdown()
    plain_server.shutdown()

    print(f"\nmedian of {runs} runs, navigation start to 'vendoria-ready':")
    print(f"{'visit':<8}{'game ms':>10}{'plain ms':>10}{'ratio':>8}")
    for visit in ("first", "second"):
        g = statistics.median(times[("game", visit)])
        p = statistics.median(times[("plain", visit)])
        print(f"{visit:<8}{g:>10.1f}{p:>10.1f}{g / p:>8.2f}   (goal: {RATIO_GOAL}x or less)")
    print(f"\nsite {site}, bytes as served and gzipped (goal: under {SITE_GOAL}):")
    jspi = ("vendoria-asyncify.js", "vendoria-asyncify.wasm")
    asyncify = ("vendoria.js", "vendoria.wasm")
    for what, leave_out in (
        ("whole folder", ()),
        ("taken with JSPI, Opus clips", jspi + (".mp3",)),
        ("taken without JSPI, Opus clips", asyncify + (".mp3",)),
        ("taken without JSPI, MP3 clips", asyncify + (".ogg",)),
    ):
        plain_size, packed_size = site_bytes(site, leave_out)
        print(
            f"{what:<32}{plain_size:>9}{packed_size:>9}"
            f"   {'met' if plain_size < SITE_GOAL else 'NOT met'}"
        )


if __name__ == "__main__":
    main()
