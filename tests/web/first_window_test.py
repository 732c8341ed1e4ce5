#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The setup window drawn while the program loads. The program's code is held back here until
the test lets it go, so that what the page does before the program runs can be seen: the setup
window is there and takes the player's moves, which the program plays once it runs; where a box
or a notice may come first, the page draws nothing of its own and the program starts as before.
The page's modules can be held back too: the window the build drew is then all there is."""
import threading

from page_fixture import Keys, PageTest, QuietHandler, main

# The compiled code the page hands to the loader waits for window.releaseProgram().
HOLD_PROGRAM = """
(() => {
  let code;
  const held = new Promise((resolve) => { window.releaseProgram = resolve; });
  Object.defineProperty(window, 'vendoriaCode', {
    configurable: true,
    get: () => code,
    set: (value) => { code = held.then(() => value); },
  });
})();"""
MARKS = "return performance.getEntriesByType('mark').map((mark) => mark.name)"
PERIOD_KEY = "Tavrenko/Vendoria/Periodo.txt"
# What a screen reader hears of each named part of a window: name, role, hidden, description.
NAMES = """const named = {};
for (const el of arguments[0].querySelectorAll('[data-control], [data-frame]'))
  named[el.dataset.control || el.dataset.frame] = ['aria-label', 'role', 'aria-hidden',
    'aria-description'].map((name) => el.getAttribute(name));
return named;"""
# The build's drawing of the setup window on the page, with the moves held on it; null once the
# page's own drawing took its place.
HELD_NOW = """const drawn = document.querySelector('[data-drawn-ahead]');
return drawn ? window.vendoriaFirstPaint.held.length : null;"""

# Whether the page says it is loading, what it says, and the pointer over its windows.
LOADING = """const loading = document.querySelector('.loading');
const r = document.querySelector('#desk [data-window] button').getBoundingClientRect();
const under = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
return [loading.getClientRects().length > 0, loading.textContent,
        getComputedStyle(under).cursor];"""
CENTRE = """const r = arguments[0].getBoundingClientRect();
return [r.x + r.width / 2, r.y + r.height / 2];"""


def hold_program(page):
    page.browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": HOLD_PROGRAM})


class FirstWindow(PageTest):
    def setUp(self):
        super().setUp()
        hold_program(self.page)

    def loaded(self, query=""):
        """The page with every script run and the program held back."""
        page = self.page
        page.browser.get(page.base + query)
        page.until("the page loaded", lambda: page.js("return document.readyState") == "complete")

    def test_the_drawn_window_takes_moves_the_program_plays(self):
        page = self.page
        self.loaded()
        page.window("Form3")
        self.assertEqual(page.js(MARKS), ["vendoria-ready"])
        self.assertEqual(page.js("return document.activeElement.dataset.control"), "Option1")
        # 90 days, then Ok: queued, as the program is not there yet.
        page.click("Form3", "Option2")
        page.click("Form3", "Command1")
        self.assertTrue(page.js("return document.querySelector('[data-window=Form3]')"))
        # The page says it is loading, under a waiting pointer; another Ok or Enter is nothing.
        self.assertEqual(page.js(LOADING), [True, "Carregando...", "progress"])
        page.screenshot("web-first-visit-waiting.png")
        x, y = page.js(CENTRE, page.control("Form3", "Command1"))
        for kind in ("mousePressed", "mouseReleased"):
            page.browser.execute_cdp_cmd(
                "Input.dispatchMouseEvent",
                {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1},
            )
        page.key(Keys.ENTER)

        page.js("releaseProgram()")
        page.gone("Form3")
        page.window("Form1")
        page.settle()  # no box of a move made twice
        self.assertEqual(page.displays("Form1")["TiPo(16)"]["text"], "1")
        self.assertFalse(page.js(LOADING)[0])
        self.assertIn("vendoria-running", page.js(MARKS))
        page.click("Form1", "Command5")  # a portion of sugar: a move the period keeps
        page.until(
            "the period kept",
            lambda: page.js("return localStorage.getItem(arguments[0])", PERIOD_KEY),
        )
        self.loaded()
        page.js("releaseProgram()")
        self.assertIn("Continuar o período de 90 dias, no dia 1?", page.read_box()[1])

    def test_every_module_is_named_in_the_head(self):
        """The build names each module the page imports in its head, so that none waits for the
        module that imports it to arrive first."""
        page = self.page
        self.loaded()
        fetched, named = page.js(
            """
            const path = (url) => new URL(url, location.href).pathname.slice(1);
            const fetched = performance.getEntriesByType('resource').map((r) => path(r.name))
                .filter((name) => name.endsWith('.js') && !name.startsWith('vendoria'));
            const named = [...document.querySelectorAll('link[rel=modulepreload]')]
                .map((link) => path(link.href));
            return [fetched.sort(), named.sort()];"""
        )
        self.assertIn("extras/panels.js", fetched)
        self.assertEqual(fetched, named)

    def test_nothing_drawn_where_something_may_come_first(self):
        cases = (
            ("a kept period", {PERIOD_KEY: "not a period"}, ""),
            ("a seed in the address", {}, "?seed=12"),
            ("another tab that says it plays", {"Tavrenko/Vendoria/page/playing": "1"}, ""),
        )
        page = self.page
        for what, stored, query in cases:
            with self.subTest(what):
                page.browser.get(page.base + "guide/guia.html")
                page.js(
                    "localStorage.clear();"
                    "for (const [k, v] of Object.entries(arguments[0])) localStorage.setItem(k, v)",
                    stored,
                )
                self.loaded(query)
                self.assertFalse(page.js("return document.querySelector('[data-window]')"))
                self.assertEqual(page.js(MARKS), [])
                page.js("releaseProgram()")
                page.until(
                    "the program's first window or box",
                    lambda: page.js(
                        "return document.querySelector('[data-window], " "[role=alertdialog]')"
                    ),
                )
                self.assertEqual(page.js(MARKS)[:1], ["vendoria-running"])


class ModulesHeld(QuietHandler):
    """Answers desk.js, and so the page's modules, only once `modules` is set."""

    modules = threading.Event()

    def do_GET(self):
        if self.path.split("?")[0] == "/desk.js":
            ModulesHeld.modules.wait(60)
        super().do_GET()


class FirstPaint(PageTest):
    page_load_strategy = "none"
    handler = ModulesHeld

    def setUp(self):
        super().setUp()
        ModulesHeld.modules.clear()
        self.addCleanup(ModulesHeld.modules.set)
        hold_program(self.page)

    loaded = FirstWindow.loaded

    def test_the_build_drawn_window_holds_moves_until_the_page_takes_it(self):
        page = self.page
        page.browser.get(page.base)
        page.until("the first paint", lambda: page.js(MARKS) == ["vendoria-ready"])
        place = "return arguments[0].getBoundingClientRect().toJSON()"
        drawn = page.window("Form3")
        drawn_at = page.js(place, drawn)
        drawn_names = page.js(NAMES, drawn)
        self.assertEqual(drawn_names["Image1"][0], "Limonada")
        self.assertEqual(page.js("return document.activeElement.dataset.control"), "Option1")
        # 90 days by a click, 120 by the arrow from there, then Enter for Ok.
        page.click("Form3", "Option2")
        page.key(Keys.ARROW_DOWN)
        page.key(Keys.ENTER)
        self.assertEqual(page.js(HELD_NOW), 3)
        self.assertEqual(page.control("Form3", "Option3").get_attribute("aria-checked"), "false")

        ModulesHeld.modules.set()
        page.until("the page's own window", lambda: page.js(HELD_NOW) is None)
        taken = page.window("Form3")
        self.assertNotEqual(taken, drawn)
        self.assertEqual(page.js(place, taken), drawn_at)
        self.assertEqual(page.js(NAMES, taken), drawn_names)
        self.assertEqual(page.js("return document.activeElement.dataset.control"), "Option3")

        page.js("releaseProgram()")
        page.gone("Form3")
        page.click("Form1", "Command5")  # a move the period keeps
        page.until(
            "the period kept",
            lambda: page.js("return localStorage.getItem(arguments[0])", PERIOD_KEY),
        )
        self.loaded()
        page.js("releaseProgram()")
        self.assertIn("Continuar o período de 120 dias, no dia 1?", page.read_box()[1])


if __name__ == "__main__":
    main()
