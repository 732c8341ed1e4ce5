# SPDX-License-Identifier: GPL-3.0-or-later
"""What every browser test shares: the site served on a loopback port of its own, a headless
Chromium with a fresh profile driven through WebDriver, helpers that read a control's display
from the page's data attributes. driver_transcript.py holds the driver's side.

Paths come from the environment (CTest sets them), else from the web build of this tree:
VENDORIA_SITE, VENDORIA_DRIVER, VENDORIA_NODE, VENDORIA_ARTIFACTS, VENDORIA_SOURCE.
A test exits 77 (skipped) when Chromium, its WebDriver or the Python bindings are missing.
"""
import base64
import functools
import http.server
import os
import shutil
import sys
import tempfile
import threading
import unittest

from driver_transcript import BUILD

# Still offered from here, for the tests that take them so.
from driver_transcript import displays, messages, run_driver  # noqa: F401

SITE = os.environ.get("VENDORIA_SITE", os.path.join(BUILD, "site"))
ARTIFACTS = os.environ.get("VENDORIA_ARTIFACTS", os.path.join(BUILD, "artifacts"))
CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"
CHROMEDRIVER = shutil.which("chromedriver") or "/usr/bin/chromedriver"

# Waits end on the event they wait for; this only bounds a page that never gets there.
WAIT_SECONDS = 60
ANSWER_BUTTONS = {1: "OK", 2: "Cancelar", 6: "Sim", 7: "Não"}

try:
    from selenium import webdriver
    from selenium.common.exceptions import StaleElementReferenceException, TimeoutException
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    webdriver = TimeoutException = Service = ActionChains = Keys = WebDriverWait = None
    StaleElementReferenceException = None


def main():
    """unittest's main, skipped as a whole when the browser side is not installed."""
    missing = [
        what
        for what, there in (
            ("python3-selenium", webdriver is not None),
            ("chromium", os.path.exists(CHROMIUM)),
            ("chromium-driver", os.path.exists(CHROMEDRIVER)),
        )
        if not there
    ]
    if missing:
        print("skipped: not installed: " + ", ".join(missing))
        sys.exit(77)
    if not os.path.exists(os.path.join(SITE, "index.html")):
        sys.exit(f"no site at {SITE}: build the web preset's vendoria_site first")
    unittest.main(verbosity=2)


# ---- the site and the browser ---------------------------------------------------------------


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class PageTest(unittest.TestCase):
    """A served site and a fresh browser per test; `self.page` drives it."""

    language = "pt-BR"
    viewport = (1280, 900)
    # "none" for a test that acts on the page before it has loaded.
    page_load_strategy = "normal"

    # What answers the browser's requests for the site's files.
    handler = QuietHandler

    @classmethod
    def setUpClass(cls):
        handler = functools.partial(cls.handler, directory=SITE)
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.base = f"http://127.0.0.1:{cls.server.server_address[1]}/"

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()

    def setUp(self):
        self.page = self.open_browser(self.language)

    def open_browser(self, language):
        profile = tempfile.mkdtemp(prefix="vendoria-chromium-")
        self.addCleanup(shutil.rmtree, profile, ignore_errors=True)
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        options.page_load_strategy = self.page_load_strategy
        options.add_argument("--headless=new")
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.add_argument("--user-data-dir=" + profile)
        options.add_argument("--disable-dev-shm-usage")
        options.add_argument(f"--window-size={self.viewport[0]},{self.viewport[1]}")
        options.add_argument("--lang=" + language)
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        browser = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        self.addCleanup(browser.quit)
        page = Page(browser, self.base)
        self.addCleanup(page.check_console, self)
        return page

    def assert_main_window_shows(self, page, controls, expected, move):
        """Every control of the main window and its caption as the driver's `show` printed them
        (`expected`, from displays()); a picture by its name."""
        images = {name for name, kind in controls if kind == "Image"}
        shown = page.displays("Form1")
        caption = expected["Form1"]["text"]
        self.assertEqual(page.browser.title, caption, f"after {move}: the title")
        self.assertEqual(
            page.window("Form1").get_attribute("data-text"), caption, f"after {move}: the caption"
        )
        for name, _ in controls:
            self.assertIn(name, shown, f"no element for {name}")
            want, got = expected[name], shown[name]
            if name in images:
                self.assertEqual(got["picture"], want["text"], f"after {move}: {name}'s picture")
                want = dict(want, text=got["text"])
            for field in ("text", "hidden", "disabled", "checked", "lines"):
                self.assertEqual(got[field], want[field], f"after {move}: {name}'s {field}")


class Page:
    def __init__(self, browser, base):
        self.browser = browser
        self.base = base
        self.wait = WebDriverWait(browser, WAIT_SECONDS)

    # -- navigation and waiting
    def open(self, query=""):
        self.browser.get(self.base + query)
        return self.window("Form3")

    def until(self, what, condition):
        try:
            return self.wait.until(lambda _: condition())
        except TimeoutException:
            raise AssertionError(f"the page never got to: {what}") from None

    def js(self, script, *args):
        return self.browser.execute_script(script, *args)

    def imported(self, module, name):
        """What the page's module (its path in the site) exports as `name`, as it is now."""
        found = self.browser.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "import(arguments[0]).then((module) => done({value: module[arguments[1]]}),"
            "                          (error) => done({error: String(error)}));",
            "./" + module,
            name,
        )
        if "error" in found:
            raise AssertionError(f"the page's {module} not imported: {found['error']}")
        return found.get("value")

    def window(self, name):
        return self.until(
            f"window {name} shown",
            lambda: self.js(
                "return document.querySelector(`[data-window='${arguments[0]}']`)", name
            ),
        )

    def gone(self, name):
        self.until(
            f"window {name} closed",
            lambda: not self.js(
                "return document.querySelector(`[data-window='${arguments[0]}']`)", name
            ),
        )

    def control(self, window, name):
        return self.until(
            f"{window}.{name} shown",
            lambda: self.js(
                "return document.querySelector("
                "`[data-window='${arguments[0]}'] [data-control='${arguments[1]}']`)",
                window,
                name,
            ),
        )

    def ticks(self):
        return self.js("return window.vendoriaTicks")

    def box(self):
        return self.js("return document.querySelector('[role=alertdialog]')")

    def after_ticks(self, count):
        """Waits until `count` more of Timer1's ticks have been delivered."""
        start = self.ticks()
        self.until(f"{count} ticks after {start}", lambda: self.ticks() >= start + count)

    def settle(self, expected_boxes=()):
        """After a move: answers the boxes it shows as the driver did, checking each against
        the driver's, then waits for two ticks with no box open, so the displays a tick
        refreshes are up to date. Returns the boxes seen: [(style, text, answer)]."""
        seen = []
        while True:
            start = self.ticks()
            self.until("a box or two ticks", lambda: self.box() or self.ticks() >= start + 2)
            if not self.box():
                return seen
            style, text, buttons = self.read_box()
            expected = expected_boxes[len(seen)] if len(seen) < len(expected_boxes) else None
            if expected is None:
                raise AssertionError(f"a box the driver did not show: {style} {text!r}")
            if (style, text) != expected[:2]:
                raise AssertionError(f"box {style} {text!r}, the driver's {expected[:2]}")
            self.answer(ANSWER_BUTTONS[expected[2]])
            seen.append(expected)

    def read_box(self):
        box = self.until("a message box", self.box)
        return (
            int(box.get_attribute("data-message-style")),
            box.find_element("css selector", "[data-message-text]").get_attribute("textContent"),
            [b.text for b in box.find_elements("css selector", "button")],
        )

    def answer(self, button_text):
        box = self.until("a message box", self.box)
        buttons = [b for b in box.find_elements("css selector", "button") if b.text == button_text]
        if not buttons:
            raise AssertionError(f"no button {button_text!r} in the box")
        buttons[0].click()

        # That box: another may follow at once.
        def closed():
            try:
                return not box.is_displayed()
            except StaleElementReferenceException:
                return True

        self.until("the box closed", closed)

    # -- input
    def click(self, window, name):
        self.control(window, name).click()

    def type_into(self, window, name, text):
        box = self.control(window, name)
        box.click()
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys(text)

    def key(self, text):
        ActionChains(self.browser).send_keys(text).perform()

    def emulate_phone(self, width, height, touch=True):
        """The page as a phone of width x height CSS px shows it, a finger for its pointer."""
        self.browser.execute_cdp_cmd(
            "Emulation.setDeviceMetricsOverride",
            {"width": width, "height": height, "deviceScaleFactor": 3, "mobile": True},
        )
        if touch:
            self.browser.execute_cdp_cmd(
                "Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5}
            )

    def touch(self, kind, x=0, y=0):
        """A finger put down, moved ("touchStart", "touchMove") or lifted ("touchEnd") at x, y."""
        points = [] if kind == "touchEnd" else [{"x": x, "y": y}]
        self.browser.execute_cdp_cmd(
            "Input.dispatchTouchEvent", {"type": kind, "touchPoints": points}
        )

    def setup_ok(self):
        """The setup dialog's Ok as the driver's `start` gives it: 60 days, easy."""
        for name in ("Option1", "Option4", "Command1"):
            self.click("Form3", name)
        self.gone("Form3")
        return self.window("Form1")

    # -- what is shown
    def displays(self, window):
        """{control: display} of a shown window, read from the data attributes."""
        return self.js(
            """
            const out = {};
            const win = document.querySelector(`[data-window='${arguments[0]}']`);
            for (const el of win.querySelectorAll('[data-control]')) {
              out[el.dataset.control] = {
                text: el.getAttribute('data-text') ?? '',
                picture: el.getAttribute('data-picture'),
                hidden: el.hasAttribute('hidden'),
                disabled: el.getAttribute('aria-disabled') === 'true',
                checked: el.getAttribute('aria-checked') === 'true',
                lines: [...el.querySelectorAll('[data-line]')].map(l => l.textContent)};
            }
            return out;""",
            window,
        )

    def setting(self, key):
        """A stored setting under Tavrenko/Vendoria, whatever section the page files it in."""
        return self.js(
            """
            for (let i = 0; i < localStorage.length; ++i) {
              const k = localStorage.key(i);
              if (k.startsWith('Tavrenko/Vendoria/') && k.endsWith('/' + arguments[0]))
                return localStorage.getItem(k);
            }
            return null;""",
            key,
        )

    def stored_table(self):
        value = self.js("return localStorage.getItem('Tavrenko/Vendoria/Lemons.dat')")
        return None if value is None else base64.b64decode(value)

    def screenshot(self, name):
        os.makedirs(ARTIFACTS, exist_ok=True)
        self.browser.save_screenshot(os.path.join(ARTIFACTS, name))

    def check_console(self, test):
        """Fails on a script error the page logged (a missing icon aside)."""
        try:
            entries = self.browser.get_log("browser")
        except Exception:  # the browser is already gone after a failure
            return
        errors = [
            e["message"]
            for e in entries
            if e["level"] == "SEVERE" and "favicon.ico" not in e["message"]
        ]
        test.assertEqual(errors, [], "the page logged errors")
