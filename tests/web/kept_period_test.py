#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A running period survives a reload: the next start asks to continue it, and Sim shows the
main window as the driver shows it after the same days, a close and a new start answered Yes.
A kept text that cannot be read gives one box, is set aside (or stays where it was when the
browser will not copy it, and the box says so, one box at a time with the one about a storage
that refused), and the setup window follows.
Either way the page marks itself ready at the box, the first thing the player can act on."""
from driver_transcript import displays, layout_controls, messages, run_driver
from page_fixture import PageTest, main

SEED = 2
PERIOD_KEY = "Tavrenko/Vendoria/Periodo.txt"
READY = "return performance.getEntriesByName('vendoria-ready').length"
BOXES_SHOWN = "return document.querySelectorAll('[role=alertdialog]').length"


class KeptPeriod(PageTest):
    def test_reload_continues_the_period(self):
        controls = layout_controls("form1_layout.h")
        show = "show Form1 " + " ".join(name for name, _ in controls)
        moves = ("Command5", "Command1", "Command1")  # a portion of sugar, two days
        script = [f"seed {SEED}", "start", "tick"]
        for move in moves:
            script += [f"click {move}", "tick"]
        steps, _ = run_driver(script + [show, "stop close", "answer 6", "start", "tick", show])
        days = [messages(steps[i][1] + steps[i + 1][1]) for i in range(3, 9, 2)]
        before = displays(steps[9][1])
        [(style, question, _)] = messages(steps[12][1])
        after = displays(steps[14][1])
        self.assertIn("no dia 3", question)

        page = self.page
        page.open(f"?seed={SEED}")
        page.setup_ok()
        for move, boxes in zip(moves, days):
            page.click("Form1", move)
            page.settle(boxes)
        self.assert_main_window_shows(page, controls, before, "two days")

        page.browser.refresh()
        self.assertEqual(page.read_box(), (style, question, ["Sim", "Não"]))
        self.assertTrue(page.js(READY), "ready is marked at the box")
        self.assertFalse(page.js("return document.querySelector('[data-window]')"))
        page.answer("Sim")
        page.window("Form1")
        page.settle()
        self.assert_main_window_shows(page, controls, after, "the continued period")

    def test_unreadable_period_is_set_aside(self):
        page = self.page
        page.open()
        bad = "not a period\n"
        page.js("localStorage.setItem(arguments[0], arguments[1])", PERIOD_KEY, bad)
        page.browser.refresh()
        style, text, buttons = page.read_box()
        self.assertEqual((style, buttons), (48, ["OK"]))
        self.assertTrue(text)
        self.assertTrue(page.js(READY), "ready is marked at the box")
        page.answer("OK")
        page.window("Form3")
        self.assertIsNone(page.box())
        self.assertIsNone(page.js("return localStorage.getItem(arguments[0])", PERIOD_KEY))
        self.assertEqual(
            page.js("return localStorage.getItem(arguments[0])", PERIOD_KEY + ".bad"), bad
        )

    def test_unreadable_period_that_cannot_be_set_aside_stays(self):
        """The box that says so and the one about a storage that refused a write, each alone on
        the page, in the order the program met them."""
        full = "throw new DOMException('full', 'QuotaExceededError');"
        # (what the storage refuses, the boxes in order: a text each holds)
        ways = [
            ("every write", full, ["não está guardando o jogo", "nem pô-lo de lado"]),
            (
                "the copy set aside",
                f"if (key.endsWith('.bad')) {full} return write.call(this, key, value);",
                ["nem pô-lo de lado", "não está guardando o jogo"],
            ),
        ]
        bad = "not a period\n"
        for way, refuse, boxes in ways:
            with self.subTest(refused=way):
                page = self.page = self.open_browser(self.language)
                page.open()
                page.js("localStorage.setItem(arguments[0], arguments[1])", PERIOD_KEY, bad)
                page.browser.execute_cdp_cmd(
                    "Page.addScriptToEvaluateOnNewDocument",
                    {
                        "source": "(() => { const write = Storage.prototype.setItem;"
                        f" Storage.prototype.setItem = function (key, value) {{ {refuse} }}; }})();"
                    },
                )
                page.browser.refresh()
                for told in boxes:
                    text = page.read_box()[1]
                    self.assertIn(told, text)
                    self.assertNotIn(".bad", text)
                    self.assertEqual(page.js(BOXES_SHOWN), 1, "one box at a time")
                    page.answer("OK")
                page.window("Form3")
                self.assertIsNone(page.box())
                self.assertEqual(
                    page.js("return localStorage.getItem(arguments[0])", PERIOD_KEY), bad
                )


if __name__ == "__main__":
    main()
