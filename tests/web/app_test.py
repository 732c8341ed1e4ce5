#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page as an app: Chromium finds it installable; once it has been opened, a reload with the
server gone plays (setup, Ok, the main window, a day, as the driver plays them) and every file of
the site answers; a rebuilt site is what a page opens with once the browser has it, and the
older build's cache goes; a browser without JavaScript Promise Integration plays the Asyncify
build. Each test serves the site on a port of its own, which it can stop."""
import functools
import http.server
import os
import shutil
import subprocess
import tempfile
import threading

from driver_transcript import SOURCE, displays, layout_controls, messages, run_driver
from page_fixture import SITE, PageTest, QuietHandler, main

SEED = 4
KEPT = "return navigator.serviceWorker.controller !== null"
BUILDS = """const done = arguments[arguments.length - 1];
            caches.keys().then((names) => done(names.filter((n) => n !== 'vendoria-pages')));"""
# A second build installed and active: none installing or waiting any more.
UPDATED = """const done = arguments[arguments.length - 1];
             navigator.serviceWorker.getRegistration().then(async (kept) => {
               const builds = (await caches.keys()).filter((n) => n !== 'vendoria-pages');
               done(builds.length === 2 && !kept.installing && !kept.waiting);
             });"""
FETCH_ALL = """const done = arguments[arguments.length - 1];
               Promise.all(arguments[0].map((file) => fetch(file).then(
                   (answer) => answer.ok ? null : file, () => file)))
                 .then((failed) => done(failed.filter(Boolean)));"""

# Where the page, its scripts and program and what it asked for before it was ready came from:
# [address, the route's source].
STARTED_FROM = """const ready = performance.getEntriesByName('vendoria-ready')[0].startTime;
return [performance.getEntriesByType('navigation')[0],
        ...performance.getEntriesByType('resource')]
    .filter((e) => e.entryType === 'navigation' || /\\.(js|wasm)$/.test(e.name) ||
                   e.startTime <= ready)
    .map((e) => [e.name, e.workerMatchedSourceType]);"""
IN_A_CACHE = """const done = arguments[arguments.length - 1];
                caches.match(arguments[0]).then((answer) => done(Boolean(answer)));"""


def site_files(folder, program, clips):
    """The site's files a browser running `program` ('vendoria' or 'vendoria-asyncify') and
    playing `clips` ('ogg' or 'mp3') uses."""
    other = "vendoria-asyncify" if program == "vendoria" else "vendoria"
    other_clips = ".mp3" if clips == "ogg" else ".ogg"
    files = []
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.relpath(os.path.join(root, name), folder)
            if path in (other + ".js", other + ".wasm", "service-worker.js"):
                continue
            if path.startswith("sounds") and path.endswith(other_clips):
                continue
            files.append(path)
    return sorted(files)


class App(PageTest):
    @classmethod
    def setUpClass(cls):
        pass  # each test serves its own site

    @classmethod
    def tearDownClass(cls):
        pass

    def setUp(self):
        self.server = None
        self.serve(SITE)
        super().setUp()

    def serve(self, folder):
        self.stop_server()
        handler = functools.partial(QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.base = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.addCleanup(self.stop_server)

    def stop_server(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.server = None

    def kept(self, page):
        page.until("the site kept by its service worker", lambda: page.js(KEPT))

    def one_day(self):
        """The main window's controls, the boxes of a first day and the window after it, as the
        driver plays them."""
        controls = layout_controls("form1_layout.h")
        show = "show Form1 " + " ".join(name for name, _ in controls)
        steps, _ = run_driver([f"seed {SEED}", "start", "tick", "click Command1", "tick", show])
        return controls, messages(steps[3][1] + steps[4][1]), displays(steps[5][1])

    def play_a_day(self, page):
        controls, boxes, after = self.one_day()
        page.setup_ok()
        page.settle()
        page.click("Form1", "Command1")
        page.settle(boxes)
        self.assert_main_window_shows(page, controls, after, "a day")

    def test_installable(self):
        page = self.page
        page.open()
        self.kept(page)
        manifest = page.browser.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["errors"], [])
        self.assertTrue(manifest["url"].endswith("/manifest.webmanifest"))
        errors = page.browser.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertEqual(errors["installabilityErrors"], [])
        self.assertEqual(
            page.js("return vendoriaBuild"), "vendoria", "Chromium runs the build that suspends"
        )

    def test_reload_without_the_server_plays(self):
        page = self.page
        page.open(f"?seed={SEED}")
        self.kept(page)
        self.stop_server()
        page.browser.refresh()
        self.assertEqual(
            page.js("return document.querySelector('.loading').textContent"), "Carregando..."
        )
        self.play_a_day(page)
        self.assertFalse(page.js("return document.querySelector('.loading').checkVisibility()"))
        clips = page.imported("extras/audio.js", "clipType").lstrip(".")
        self.assertEqual(
            page.browser.execute_async_script(FETCH_ALL, site_files(SITE, "vendoria", clips)),
            [],
            "files the site kept not",
        )
        unplayed = "sounds/S01.mp3" if clips == "ogg" else "sounds/S01.ogg"
        self.assertTrue(page.browser.execute_async_script(IN_A_CACHE, "sounds/S01." + clips))
        self.assertFalse(
            page.browser.execute_async_script(IN_A_CACHE, unplayed),
            "clips the page never plays were kept",
        )

    def stop_worker(self, page):
        page.browser.execute_cdp_cmd("ServiceWorker.enable", {})
        page.browser.execute_cdp_cmd("ServiceWorker.stopAllWorkers", {})

    def test_a_returning_page_starts_from_the_cache_without_its_worker(self):
        page = self.page
        page.open()
        self.kept(page)
        page.browser.get("about:blank")
        self.stop_server()
        self.stop_worker(page)
        page.open()
        # The page, its modules, its program and what its first paint shows, each answered by
        # the browser from the build's cache, as the worker's routes say.
        answered = page.js(STARTED_FROM)
        self.assertTrue(any(name.endswith(".wasm") for name, _ in answered))
        self.assertTrue(any(name.endswith("lemonade.svg") for name, _ in answered))
        self.assertEqual([name for name, source in answered if source != "cache"], [])
        page.setup_ok()
        page.after_ticks(2)

    def test_rebuilt_site_is_taken_and_the_old_build_goes(self):
        folder = tempfile.mkdtemp(prefix="vendoria-site-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        site = os.path.join(folder, "site")
        shutil.copytree(SITE, site)
        self.serve(site)
        self.page.base = self.base
        page = self.page
        page.open()
        self.kept(page)
        [old] = page.browser.execute_async_script(BUILDS)

        with open(os.path.join(site, "index.html"), "a", encoding="utf-8") as html:
            html.write("\n<!-- rebuilt -->\n")
        subprocess.run(
            [
                "cmake",
                "-DSITE=" + site,
                "-DTEMPLATE=" + os.path.join(SOURCE, "src/web/app/service-worker.js"),
                "-P",
                os.path.join(SOURCE, "src/web/app/worker.cmake"),
            ],
            check=True,
        )
        # Found also by a page the browser opens from the cache without the worker.
        self.stop_worker(page)
        page.browser.refresh()
        page.window("Form3")
        page.until("the rebuilt site installed", lambda: page.browser.execute_async_script(UPDATED))
        page.browser.refresh()
        page.window("Form3")
        html = "const done = arguments[0]; fetch('index.html').then((a) => a.text()).then(done);"
        self.assertIn("<!-- rebuilt -->", page.browser.execute_async_script(html))
        page.until(
            "the old build's cache removed",
            lambda: old not in page.browser.execute_async_script(BUILDS),
        )

    def test_browser_without_promise_integration_plays(self):
        page = self.page
        page.browser.execute_cdp_cmd(
            "Page.addScriptToEvaluateOnNewDocument",
            {"source": "delete WebAssembly.Suspending; delete WebAssembly.promising;"},
        )
        page.open(f"?seed={SEED}")
        self.assertEqual(page.js("return vendoriaBuild"), "vendoria-asyncify")
        self.play_a_day(page)


if __name__ == "__main__":
    main()
