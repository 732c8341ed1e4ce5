#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A record reached by play: the last day of a period played with the g key over a table of the
lowest scores a table keeps, the name entry typed and confirmed, and the table holding the name
after a reload, as the driver's run of the same moves leaves it. An entry left open, by a reload
or by another tab taking the game, is shown again by the next start, and its Ok stores the record
once.

Simple moves score about 2,200 in 60 days, under the 10,000 a table keeps at least, so the
period is the page's own kept text after one played day, moved on to its last day with the
cash a good player would have; the page and the driver both continue it."""
import base64
import re

from driver_transcript import displays, layout_controls, messages, run_driver, table_bytes
from page_fixture import PageTest, main

SEED = 3
NAME = "Bia Sol"
LOW_TABLE = table_bytes([("Ana", 10000)] * 5)
PERIOD_KEY = "Tavrenko/Vendoria/Periodo.txt"
TABLE_KEY = "Tavrenko/Vendoria/Lemons.dat"
READY = "return performance.getEntriesByName('vendoria-ready').length"


def last_day_of(kept):
    """The kept text of a period after its first day, moved on to day 60 with R$ 2.000,00."""
    first = re.search(r"^Day 1 .*\n", kept, re.M).group(0)
    days = "".join(first.replace("Day 1 ", f"Day {n} ", 1) for n in range(2, 60))
    for old, new in (
        ('TiPo(16) "2"', 'TiPo(16) "60"'),
        ("Cash 200.0000", "Cash 2000.0000"),
        ('Label8 "200,00"', 'Label8 "2.000,00"'),
    ):
        if old not in kept:
            raise AssertionError(f"the kept text no longer holds {old!r}")
        kept = kept.replace(old, new)
    return kept.replace(first, first + days)


def names_in(table):
    return [table[i : i + 25].decode("cp1252").rstrip() for i in range(0, 125, 25)]


class NameEntry(PageTest):
    def open_name_entry(self, page):
        """The last day of a seeded period over a low table, played: the name entry open."""
        page.open(f"?seed={SEED}")
        page.setup_ok()
        page.key("g")
        page.settle()
        period = last_day_of(page.js("return localStorage.getItem(arguments[0])", PERIOD_KEY))
        page.js(
            "localStorage.setItem(arguments[0], arguments[1]);"
            "localStorage.setItem(arguments[2], arguments[3])",
            PERIOD_KEY,
            period,
            TABLE_KEY,
            base64.b64encode(LOW_TABLE).decode(),
        )
        page.browser.refresh()
        page.answer("Sim")
        page.window("Form1")
        page.key("g")
        page.window("MarcaDor")

    def test_record_by_play_survives_a_reload(self):
        page = self.page
        page.open(f"?seed={SEED}")
        page.setup_ok()
        page.key("g")
        page.settle()
        period = last_day_of(page.js("return localStorage.getItem(arguments[0])", PERIOD_KEY))

        controls = layout_controls("form1_layout.h")
        show = "show Form1 " + " ".join(name for name, _ in controls)
        steps, table = run_driver(
            [f"seed {SEED}", f'name "{NAME}"', "answer 6", "start", "key press 103", "tick", show],
            LOW_TABLE,
            period,
        )
        [(_, question, _)] = messages(steps[3][1])
        self.assertIn("dialog MarcaDor", steps[4][1])
        boxes = messages(steps[4][1] + steps[5][1])
        after = displays(steps[6][1])
        self.assertTrue(table.startswith(NAME.encode()), "the driver's table holds the name")

        page.js(
            "localStorage.setItem(arguments[0], arguments[1]);"
            "localStorage.setItem(arguments[2], arguments[3])",
            PERIOD_KEY,
            period,
            TABLE_KEY,
            base64.b64encode(LOW_TABLE).decode(),
        )
        page.browser.refresh()
        self.assertEqual(page.read_box()[1], question)
        page.answer("Sim")
        page.window("Form1")
        page.key("g")
        page.window("MarcaDor")
        page.screenshot("web-name.png")
        # The g that ended the period was typed before the entry opened: it is not in the name.
        self.assertEqual(page.control("MarcaDor", "Text1").get_property("value"), "Vencedor")
        page.type_into("MarcaDor", "Text1", NAME)
        page.click("MarcaDor", "Command1")
        page.gone("MarcaDor")
        page.settle(boxes)
        self.assert_main_window_shows(page, controls, after, "the period's end")
        self.assertEqual(page.stored_table(), table)

        page.browser.refresh()
        page.window("Form3")
        self.assertEqual(page.stored_table(), table)
        page.setup_ok()
        page.click("Form1", "Command4")
        self.assertEqual(page.displays("Form2")["Label4(1)"]["text"], NAME)

    def test_an_entry_left_open_comes_back_once(self):
        def other_tab(page):
            page.browser.switch_to.new_window("tab")
            page.browser.get(page.base)
            page.until(
                "the notice of another tab",
                lambda: page.js("return document.querySelector('[data-play-here]')"),
            ).click()

        ways = [
            ("another tab's Jogar aqui", other_tab),
            ("a reload", lambda page: page.browser.refresh()),
        ]
        for way, leave in ways:
            with self.subTest(left_by=way):
                page = self.page = self.open_browser(self.language)
                self.open_name_entry(page)
                leave(page)
                page.window("MarcaDor")
                self.assertTrue(page.js(READY), "ready is marked at the entry")
                self.assertEqual(
                    page.control("MarcaDor", "Text1").get_property("value"), "Vencedor"
                )
                self.assertEqual(page.stored_table(), LOW_TABLE, "no record before the Ok")
                page.type_into("MarcaDor", "Text1", NAME)
                page.click("MarcaDor", "Command1")
                page.gone("MarcaDor")
                names = names_in(page.stored_table())
                self.assertEqual(names.count(NAME), 1, names)
                self.assertNotIn("Vencedor", names)
                page.browser.refresh()
                page.window("Form3")
                self.assertIsNone(page.box())
                self.assertEqual(names_in(page.stored_table()), names)


if __name__ == "__main__":
    main()
