#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""On a phone held upright the windows take their narrow arrangement: whatever a finger uses is
at least 44 CSS pixels each way, every text at least 14 pixels, nothing runs off the side (the
page scrolls down instead), and two fingers still zoom; a "Menu" in the main window's title bar
opens the menu without key names; a finger held on a figure tells what it is. A screenshot of
each window is kept for a person to look at."""
import base64

from page_fixture import PageTest, main
from name_entry_test import LOW_TABLE, PERIOD_KEY, TABLE_KEY, last_day_of
from window_place_test import LONG_NAME, TABLE, WHOLE

SMALLEST_TARGET = 44
SMALLEST_TEXT = 14

# What the page measures in a window: its scale, the targets for a finger smaller than the
# smallest, the texts drawn smaller than the smallest, and whether anything runs off the side.
MEASURE = """
const win = arguments[0], [target, text] = [arguments[1], arguments[2]];
const scale = win.getBoundingClientRect().width / win.offsetWidth;
const shown = (el) => el.getClientRects().length > 0 &&
                      getComputedStyle(el).visibility !== 'hidden';
const name = (el) => el.dataset.control || el.getAttribute('aria-label') || el.className;
const small = [], tiny = [];
const fingers = win.querySelectorAll('button, input, [role=checkbox], [role=radio],'
                                     + ' [role=link], [data-control][role=button], .control.held');
for (const el of fingers) {
  if (!shown(el) || el.getAttribute('aria-disabled') === 'true') continue;
  const r = el.getBoundingClientRect();
  if (r.width < target || r.height < target)
    small.push([name(el), Math.round(r.width), Math.round(r.height)]);
}
const walker = document.createTreeWalker(win, NodeFilter.SHOW_TEXT);
for (let node = walker.nextNode(); node; node = walker.nextNode()) {
  const el = node.parentElement;
  if (!node.textContent.trim() || !shown(el) || el.closest('[aria-hidden=true]')) continue;
  // A chart's text is drawn in its picture's own units.
  const svg = el.closest('svg');
  const units = svg && svg.viewBox.baseVal && svg.viewBox.baseVal.width
                  ? svg.getBoundingClientRect().width / svg.viewBox.baseVal.width / scale : 1;
  const size = parseFloat(getComputedStyle(el).fontSize) * scale * units;
  if (size < text - 0.05)
    tiny.push([node.textContent.trim().slice(0, 20), Math.round(size * 10) / 10]);
}
const scrollers = [...document.querySelectorAll('#desk, .layer')];
const wide = Math.max(document.documentElement.scrollWidth - innerWidth,
                      ...scrollers.map((l) => l.scrollWidth - l.clientWidth));
const r = win.getBoundingClientRect();
return {narrow: document.body.classList.contains('narrow'), small, tiny, sideways: wide,
        left: r.left, right: r.right - innerWidth};
"""


class PhonePage(PageTest):
    size = viewport = (390, 844)

    def setUp(self):
        super().setUp()
        self.page.emulate_phone(*self.size)

    def centre(self, element):
        return self.page.js(
            "arguments[0].scrollIntoView({block: 'center'});"
            "const r = arguments[0].getBoundingClientRect();"
            "return [r.x + r.width / 2, r.y + r.height / 2];",
            element,
        )

    def tap(self, element):
        x, y = self.centre(element)
        self.page.touch("touchStart", x, y)
        self.page.touch("touchEnd")

    def check_window(self, element, shot):
        what = self.page.js(MEASURE, element, SMALLEST_TARGET, SMALLEST_TEXT)
        name = element.get_attribute("data-window") or shot
        self.assertTrue(what["narrow"], "the page is not arranged for a phone")
        self.assertEqual(what["small"], [], f"{name}: targets smaller than a finger")
        self.assertEqual(what["tiny"], [], f"{name}: texts too small to read")
        self.assertLessEqual(what["sideways"], 0, f"{name}: the page scrolls sideways")
        self.assertGreaterEqual(what["left"], 0, f"{name} runs off the left")
        self.assertLessEqual(what["right"], 0, f"{name} runs off the right")
        w, h = self.size
        self.page.screenshot(f"web-phone-{w}x{h}-{shot}.png")

    def every_window_for_a_finger(self):
        page = self.page
        w, h = self.size
        page.browser.get(page.base)
        page.js("localStorage.setItem('Tavrenko/Vendoria/Lemons.dat', arguments[0])", TABLE)
        self.check_window(page.open("?seed=1"), "setup")
        main_window = page.setup_ok()
        page.settle()
        self.check_window(main_window, "main-window")
        # Two fingers zoom: nothing keeps the browser from it.
        self.assertNotIn(
            "user-scalable=no",
            page.js("return document.querySelector('meta[name=viewport]').content").replace(
                " ", ""
            ),
        )
        self.assertEqual(
            page.js("return getComputedStyle(document.getElementById('desk'))" ".touchAction"),
            "auto",
        )

        self.tap(page.control("Form1", "Command1"))
        page.settle()
        page.js("document.getElementById('desk').scrollTop = 0")
        self.check_window(main_window, "day")

        self.tap(page.control("Form1", "Command2"))
        box = page.until("the box", page.box)
        self.check_window(box, "box")
        page.answer("Não")

        self.tap(page.control("Form1", "Command4"))
        self.check_window(page.window("Form2"), "table")
        self.assertTrue(page.js(WHOLE, page.control("Form2", "Label4(1)")), f"{LONG_NAME} cut")
        self.tap(page.control("Form2", "Command1"))
        page.gone("Form2")

        self.tap(page.control("Form1", "Command3"))
        self.check_window(page.window("frmAbout"), "about")
        self.tap(page.control("frmAbout", "cmdOK"))
        page.gone("frmAbout")

        # The menu from its button, without key names; the history from it.
        menu = page.js("return document.querySelector('[data-window=Form1] .vx-menu-button')")
        x, y = self.centre(menu)
        box = page.js(
            "const r = arguments[0].getBoundingClientRect(); return [r.width, r.height]", menu
        )
        self.assertTrue(box[0] >= SMALLEST_TARGET and box[1] >= SMALLEST_TARGET, box)
        self.tap(menu)
        page.until("the menu", lambda: page.js("return document.querySelector('[role=menu]')"))
        self.assertEqual(
            page.js(
                "return [...document.querySelectorAll('.vx-menu kbd')]"
                ".map(k => k.textContent).join('')"
            ),
            "",
        )
        self.tap(page.js("return document.querySelector('[data-action=history]')"))
        panel = page.until(
            "the history", lambda: page.js("return document.querySelector('[data-panel=history]')")
        )
        self.check_window(panel, "history")
        self.assertLessEqual(page.js("return arguments[0].getBoundingClientRect().right", panel), w)


class Phone(PhonePage):
    def test_every_window_for_a_finger(self):
        self.every_window_for_a_finger()

    def test_a_held_finger_tells_what_a_figure_is(self):
        page = self.page
        page.open("?seed=1")
        page.setup_ok()
        page.settle()
        price = page.control("Form1", "Label6(1)")
        x, y = self.centre(price)
        self.page.touch("touchStart", x, y)
        tip = page.until(
            "the figure's explanation",
            lambda: page.js(
                "const t = document.querySelector('.vx-tip'); return t && t.textContent"
            ),
        )
        self.page.touch("touchEnd")
        self.assertEqual(tip, price.get_attribute("title"))
        # A figure that buys with a click is not clicked by the lift after its explanation.
        stock = page.control("Form1", "Label1(1)")
        before = page.displays("Form1")["Label1(1)"]["text"]
        x, y = self.centre(stock)
        self.page.touch("touchStart", x, y)
        page.until(
            "the stock's explanation",
            lambda: page.js(
                "const t = document.querySelector('.vx-tip'); return t && t.textContent"
            )
            == stock.get_attribute("title"),
        )
        self.page.touch("touchEnd")
        page.settle()
        self.assertEqual(page.displays("Form1")["Label1(1)"]["text"], before)

    def test_the_price_box_typed_in_stays_above_the_keyboard(self):
        page = self.page
        page.open("?seed=1")
        page.setup_ok()
        page.settle()
        price = page.control("Form1", "Text1")
        # Where a player finds it, below where the keyboard will reach.
        page.js(
            "document.getElementById('desk').scrollTop +="
            " arguments[0].getBoundingClientRect().top - 535",
            price,
        )
        x, y = page.js(
            "const r = arguments[0].getBoundingClientRect();"
            "return [r.x + r.width / 2, r.y + r.height / 2];",
            price,
        )
        self.page.touch("touchStart", x, y)
        self.page.touch("touchEnd")
        page.until("the box focused", lambda: page.js("return document.activeElement") == price)
        keyboard_top = 464
        self.page.emulate_phone(self.size[0], keyboard_top)
        page.until(
            "the box above the keyboard",
            lambda: 0 <= page.js("return arguments[0].getBoundingClientRect().top", price)
            and page.js("return arguments[0].getBoundingClientRect().bottom", price)
            <= keyboard_top,
        )
        self.assertEqual(page.js("return document.activeElement"), price)

    def test_the_name_entry_for_a_finger(self):
        page = self.page
        page.open("?seed=3")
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
        self.check_window(page.window("MarcaDor"), "name-entry")


class SmallPhone(PhonePage):
    size = viewport = (360, 640)

    def test_every_window_for_a_finger(self):
        self.every_window_for_a_finger()


if __name__ == "__main__":
    main()
