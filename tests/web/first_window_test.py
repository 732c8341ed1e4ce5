#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The setup window drawn while the program loads. The program's code is held back here until
the test lets it go, so that what the page does before the program runs can be seen: the setup
window is there and takes the player's moves, which the program plays once it runs; where a box
or a notice may come first, the page draws nothing of its own and the program starts as before."""
from page_fixture import PageTest, main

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


class FirstWindow(PageTest):
    def setUp(self):
        super().setUp()
        self.page.browser.execute_cdp_cmd(
            "Page.addScriptToEvaluateOnNewDocument", {"source": HOLD_PROGRAM}
        )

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

        page.js("releaseProgram()")
        page.gone("Form3")
        page.window("Form1")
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


if __name__ == "__main__":
    main()
