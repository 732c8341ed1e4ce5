#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The number conventions the page keeps for its language are checked as a locale's before they
are used: kept ones that were changed (a digit as the decimal sign, one sign for both, a digit
beside an amount, cut short) are worked out again, and the cash reads as it did."""
from page_fixture import PageTest, main

KEY = "Tavrenko/Vendoria/page/numbers"
SEP = "\x1f"
FORGED = [
    ("a digit as the decimal sign", ["5", "."]),
    ("one sign for both", [",", ","]),
    ("a digit after an amount", [",", ".", "", "\u00a05"]),
    ("cut short", [","]),
]


class KeptNumbers(PageTest):
    language = "de-DE"

    def money(self):
        page = self.page
        page.open("?seed=1")
        page.setup_ok()
        return {name: d["text"] for name, d in page.displays("Form1").items()}

    def test_forged_conventions_are_worked_out_again(self):
        page = self.page
        shown = self.money()
        self.assertIn("200,00", shown.values(), "the cash as German writes it")
        kept = page.js("return localStorage.getItem(arguments[0])", KEY)
        stamp, facts = kept.rsplit("\n", 1)
        fields = facts.split(SEP)
        self.assertEqual(fields[:3], ["de-DE", ",", "."])
        for why, changed in FORGED:
            with self.subTest(forged=why):
                forged = changed + fields[1 + len(changed) :] if len(changed) > 1 else changed
                page.js(
                    "localStorage.clear(); localStorage.setItem(arguments[0], arguments[1])",
                    KEY,
                    stamp + "\n" + SEP.join([fields[0]] + forged),
                )
                self.assertEqual(self.money(), shown)
                self.assertEqual(page.js("return localStorage.getItem(arguments[0])", KEY), kept)


if __name__ == "__main__":
    main()
