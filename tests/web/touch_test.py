#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""On a phone-sized screen the game fits the window's width, and a finger held on a supply's picture
buys at every tick, as a held mouse button does, and stops when it lifts. A swipe scrolls the page
from anywhere, controls included, and never buys or plays: a press waits for the finger to rest."""
from page_fixture import PageTest, main

WIDTH, HEIGHT = 390, 844
# How long a finger rests on a control before the page takes it for a hold (pointer.js).
REST_MS = 150

# Where a swipe starts: a picture, a stock figure that buys when held, a purchase, the cups'
# "+", the day's button, a price box's label.
SWIPE_FROM = ["Fig1", "Label1(1)", "Command5", "Command9", "Command1", "TiPo(12)"]

# The page's own record of a swipe: when the finger went down and when the page first heard it
# move, on its clock, so that a swipe the page heard move only after the rest (a slow machine)
# is known for the hold it is.
LISTEN = """
window.swipe = {down: 0, moved: 0};
addEventListener('pointerdown', () => { swipe.down = performance.now(); swipe.moved = 0; }, true);
addEventListener('pointermove', () => { swipe.moved = swipe.moved || performance.now(); }, true);
"""

CENTRE = (
    "arguments[0].scrollIntoView({block: 'center'});"
    "const r = arguments[0].getBoundingClientRect();"
    "return [r.x + r.width / 2, r.y + r.height / 2];"
)


class PhoneTouch(PageTest):
    viewport = (WIDTH, HEIGHT)

    def setUp(self):
        super().setUp()
        self.page.emulate_phone(WIDTH, HEIGHT)

    def test_held_picture_buys_until_lifted(self):
        page = self.page
        page.open("?seed=1")
        page.setup_ok()
        page.settle()
        box = page.js(
            "const r = arguments[0].getBoundingClientRect();"
            "return [r.left, r.top, r.right, r.bottom];",
            page.window("Form1"),
        )
        # Its narrow arrangement fills the width; the page scrolls down it.
        self.assertTrue(
            box[0] >= 0 and box[1] >= 0 and box[2] <= WIDTH,
            f"the main window {box} does not fit across {WIDTH}",
        )
        page.screenshot("web-phone.png")

        stock = lambda: page.displays("Form1")["Label1(1)"]["text"]  # noqa: E731
        cash = page.displays("Form1")["Label8"]["text"]
        x, y = page.js(
            "const r = arguments[0].getBoundingClientRect();"
            "return [r.x + r.width / 2, r.y + r.height / 2];",
            page.control("Form1", "Fig1"),
        )
        self.assertEqual(stock(), "0")
        self.page.touch("touchStart", x, y)
        page.until("a purchase while the finger is down", lambda: stock() != "0")
        # Held past a long press: still buying, and no menu comes up over the game.
        bought = stock()
        page.after_ticks(60)
        self.assertNotEqual(stock(), bought)
        self.assertIsNone(page.js("return document.querySelector('[role=menu]')"))
        self.page.touch("touchEnd", x, y)
        page.after_ticks(2)
        lifted = stock()
        page.after_ticks(10)
        self.assertEqual(stock(), lifted, "bought after the finger lifted")
        self.assertNotEqual(page.displays("Form1")["Label8"]["text"], cash)

    def test_a_swipe_scrolls_from_anywhere(self):
        page = self.page
        page.open("?seed=1")
        page.setup_ok()
        page.settle()
        page.js(LISTEN)
        desk = "document.getElementById('desk')"
        checked = 0
        for control in SWIPE_FROM:
            with self.subTest(control=control):
                x, y = page.js(CENTRE, page.control("Form1", control))
                top, room = page.js(
                    f"const d = {desk}; return [d.scrollTop,"
                    " d.scrollHeight - d.clientHeight - d.scrollTop]"
                )
                step = -30 if room > top else 30  # towards where the page has room
                before = page.displays("Form1")
                page.touch("touchStart", x, y)
                for i in range(1, 8):
                    page.touch("touchMove", x, y + step * i)
                page.touch("touchEnd")
                page.after_ticks(3)
                self.assertGreater(abs(page.js(f"return {desk}.scrollTop") - top), 50, "no scroll")
                self.assertIsNone(page.box())
                rested = page.js("return swipe.moved - swipe.down") >= REST_MS
                if not rested:
                    checked += 1
                    self.assertEqual(page.displays("Form1"), before, "a swipe played")
        print(f"{checked} of {len(SWIPE_FROM)} swipes moved before the rest", flush=True)
        # A tap is still a click: one purchase.
        stock = lambda: page.displays("Form1")["Label1(2)"]["text"]  # noqa: E731
        x, y = page.js(CENTRE, page.control("Form1", "Command6"))
        page.touch("touchStart", x, y)
        page.touch("touchEnd")
        page.until("a tap's purchase", lambda: stock() != "0")
        bought = stock()
        page.after_ticks(10)
        self.assertEqual(stock(), bought)


if __name__ == "__main__":
    main()
