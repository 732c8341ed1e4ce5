#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Windows open where the desktop opens them: the setup in the middle, the high-score table with
its client area at its designed place beside the main window where that first opens, at any size
of the browser's window; a text aligned right ends at its designed edge."""
from page_fixture import PageTest, main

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
                page.js("localStorage.clear()")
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
                if width == 1280:
                    page.screenshot("web-table.png")
                page.click("Form2", "Command1")
                page.gone("Form2")


if __name__ == "__main__":
    main()
