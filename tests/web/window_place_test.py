#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Windows open where the desktop opens them: the setup in the middle, the high-score table with
its client area at its designed place beside the main window where that first opens, at any size
of the browser's window; a text aligned right ends at its designed edge, and a name as long as
the name box takes shows whole."""
import base64

from driver_transcript import table_bytes
from page_fixture import PageTest, main

# A name as long as the name box takes, at the top of the table.
LONG_NAME = "MARIA APARECIDA SS"
TABLE = base64.b64encode(
    table_bytes(
        [(LONG_NAME, 90000), ("Bia", 40000), ("Caio", 20000), ("Duda", 15000), ("Edu", 10000)]
    )
).decode()
# Whether a label shows its text whole on one line.
WHOLE = """
const el = arguments[0], range = document.createRange();
range.selectNodeContents(el);
const lines = new Set([...range.getClientRects()].map((r) => Math.round(r.top)));
return el.scrollWidth <= el.clientWidth && lines.size === 1;"""

# The table's client area from the main window's outer top left, in the windows' own pixels:
# (4590 - 2490, 3150 - 390) twips at 15 twips a pixel.
TABLE_FROM_MAIN = (140, 184)

RECT = "const r = arguments[0].getBoundingClientRect(); return [r.x, r.y, r.width, r.height];"


class WindowPlace(PageTest):
    def test_table_beside_main_window_setup_centred(self):
        page = self.page
        for width, height in ((1280, 900), (844, 390)):
            with self.subTest(size=(width, height)):
                page.browser.set_window_size(width, height)
                # A fresh start, not the period the last one kept.
                page.js(
                    "localStorage.clear();"
                    "localStorage.setItem('Tavrenko/Vendoria/Lemons.dat', arguments[0])",
                    TABLE,
                )
                setup = page.open("?seed=1")
                view = page.js("return [window.innerWidth, window.innerHeight]")
                x, y, w, h = page.js(RECT, setup)
                self.assertAlmostEqual(x + w / 2, view[0] / 2, delta=1)
                self.assertAlmostEqual(y + h / 2, view[1] / 2, delta=1)

                main_window = page.setup_ok()
                page.settle()
                page.click("Form1", "Command4")
                table = page.window("Form2")
                mx, my, mw, _ = page.js(RECT, main_window)
                scale = mw / main_window.get_property("offsetWidth")
                cx, cy, _, _ = page.js(RECT, table.find_element("css selector", ".client"))
                self.assertAlmostEqual((cx - mx) / scale, TABLE_FROM_MAIN[0], delta=1)
                self.assertAlmostEqual((cy - my) / scale, TABLE_FROM_MAIN[1], delta=1)
                # A name aligned right ends where designed, clear of its score: (105 + 1695) / 15.
                lx, _, lw, _ = page.js(RECT, page.control("Form2", "Label4(1)"))
                self.assertAlmostEqual((lx + lw - cx) / scale, 120, delta=1)
                # The long name whole on its line.
                self.assertTrue(
                    page.js(WHOLE, page.control("Form2", "Label4(1)")), f"{LONG_NAME} cut"
                )
                if width == 1280:
                    page.screenshot("web-table.png")
                page.click("Form2", "Command1")
                page.gone("Form2")


if __name__ == "__main__":
    main()
