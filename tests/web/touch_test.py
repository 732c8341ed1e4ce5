#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""On a phone-sized screen the game fits the window's width, and a finger held on a supply's picture
buys at every tick, as a held mouse button does, and stops when it lifts."""
from page_fixture import PageTest, main

WIDTH, HEIGHT = 390, 844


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


if __name__ == "__main__":
    main()
