#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the page adds around the windows: the clips play as the driver asks for them until F3
switches them off, the history follows each day as the driver records it, and the main window's
menu clicks the same controls as the mouse, while pictures keep their own right click and the
tooltips name the browser's keys; the guide shows with the site's pictures, and on a phone a
finger held on the bare surface opens the menu."""
import re

from driver_transcript import displays, messages, run_driver
from page_fixture import ActionChains, Keys, PageTest, main

# Seed 12 gives sun, clouds, sun, fog and sun, each day with its own clip.
START = ["seed 12", "setup 60 easy", "start"]
HISTORY_LINE = re.compile(r"^day (\d+) \w+ (\d+) made (\d+) sold (\d+) .* score (-?\d+)$")


class ExtrasPage(PageTest):
    def start(self):
        self.page.open("?seed=12")
        return self.page.setup_ok()

    def clips(self):
        return [s for s in self.page.imported("extras/audio.js", "log") if s != "beep"]

    def right_click(self, element, spot=None):
        actions = ActionChains(self.page.browser)
        if spot:
            actions.move_to_element_with_offset(element, int(spot[0]), int(spot[1]))
        else:
            actions.move_to_element(element)
        actions.context_click().perform()
        # The release of a held right button comes with the click; wait until the page took it.
        self.page.after_ticks(2)
        return self.page.js("return document.querySelector('[role=menu]')")

    def bare_point(self):
        """A point of the main window's bare surface, in the page's coordinates, with room
        around it: a browser moves a finger's touch onto a control close by."""
        return self.page.js(
            """
            const win = document.querySelector('[data-window=Form1]'), r = win.getBoundingClientRect();
            const bare = (px, py) => {
              const el = document.elementFromPoint(px, py);
              return el && el.closest('[data-window]') === win && !el.closest('[data-control]');
            };
            for (let y = 0.98; y > 0.02; y -= 0.02)
              for (let x = 0.02; x < 0.98; x += 0.02) {
                const px = r.x + x * r.width, py = r.y + y * r.height;
                if ([[0, 0], [-16, 0], [16, 0], [0, -16], [0, 16]].every(([dx, dy]) => bare(px + dx, py + dy)))
                  return [px, py, r.x + r.width / 2, r.y + r.height / 2];
              }
            return null;"""
        )

    def bare_spot(self):
        """The same point from the main window's centre, as WebDriver moves the mouse."""
        x, y, centre_x, centre_y = self.bare_point()
        return x - centre_x, y - centre_y


class PageExtras(ExtrasPage):
    def test_clips_follow_the_driver_until_f3_switches_them_off(self):
        page = self.page
        days = ["click Command1"] * 3
        steps, _ = run_driver(START + days)
        heard = [
            line.split()[1].upper()
            for _, lines in steps[2:]
            for line in lines
            if line.startswith("sound ")
        ]
        self.start()
        for _ in days:
            page.click("Form1", "Command1")
            page.settle()
        page.until(f"the clips {heard}", lambda: self.clips() == heard)

        page.key(Keys.F3)
        page.until("the switch stored", lambda: page.setting("Som") == "0")
        menu = self.right_click(page.window("Form1"), self.bare_spot())
        self.assertEqual(
            menu.find_element("css selector", "[data-action=sound]").get_attribute("aria-checked"),
            "false",
        )
        page.key(Keys.ESCAPE)
        for _ in range(2):
            page.click("Form1", "Command1")
            page.settle()
        self.assertEqual(self.clips(), heard)

    def test_history_follows_each_day_as_the_driver_records_it(self):
        page = self.page
        # Supplies for three days of 20 cups each, made with "+" before each day.
        supplies = ["Command5"] * 2 + ["Command6"] * 5 + ["Command7"] * 6
        day = ["Command9", "Command9", "Command1"]
        steps, _ = run_driver(
            START
            + [f"click {c}" for c in supplies + day * 2]
            + ["history"]
            + [f"click {c}" for c in day]
            + ["history"]
        )
        recorded = [
            [HISTORY_LINE.match(line).groups() for line in lines]
            for command, lines in steps
            if command == "history"
        ]
        self.assertTrue(all(int(made) for _, _, made, _, _ in recorded[1]), recorded)
        self.start()
        for control in supplies + day * 2:
            page.click("Form1", control)
            if control == "Command1":
                page.settle()
        page.key(Keys.F2)
        page.until("two days in the history", lambda: self.history_rows() == recorded[0])
        # Open while the next day is played: it follows.
        for control in day:
            page.click("Form1", control)
        page.settle()
        page.until("the third day in the history", lambda: self.history_rows() == recorded[1])
        charts = page.js(
            "return [...document.querySelectorAll('[data-panel=history] svg')]"
            ".map(svg => svg.querySelectorAll('image').length)"
        )
        self.assertEqual(charts, [0, 3], "each day's weather under its bars")
        page.screenshot("web-history.png")

    def history_rows(self):
        # Day, temperature, made, sold and score, as the driver's `history` writes them.
        return [
            tuple(row[i] for i in (0, 2, 3, 4, 9))
            for row in self.page.js(
                """
            return [...document.querySelectorAll('[data-panel=history] tbody tr')].map(
              tr => [...tr.cells].map(td => td.textContent.replace(' °C', '').trim()));"""
            )
        ]

    def test_menu_clicks_the_actions_control_and_pictures_keep_their_right_click(self):
        page = self.page
        steps, _ = run_driver(START + ["answer 6", "click Image1(4)", "show Image1(4)"])
        expected_boxes = messages(steps[-2][1])
        self.start()
        self.assertIsNone(self.right_click(page.control("Form1", "Fig1")))
        # A price field keeps the browser's own editing menu: nothing cancels its right click.
        self.assertTrue(
            page.js(
                """
            return document.querySelector('[data-window=Form1] [data-control=Text1]')
              .dispatchEvent(new MouseEvent('contextmenu', {bubbles: true, cancelable: true}))"""
            )
        )
        self.assertIsNone(page.js("return document.querySelector('[role=menu]')"))
        menu = self.right_click(page.window("Form1"), self.bare_spot())
        page.screenshot("web-menu.png")
        entries = [
            e.text.split("\n")[0] for e in menu.find_elements("css selector", "[role^=menuitem]")
        ]
        self.assertEqual(
            entries,
            page.js("return Vendoria.actions.map(a => a.text)")
            + ["Exportar recordes", "Importar recordes"],
        )
        menu.find_element("css selector", "[data-action=hire]").click()
        self.assertEqual(page.settle(expected_boxes), expected_boxes)
        shown = displays(steps[-1][1])["Image1(4)"]["text"]
        page.until(
            "the hired employee shown",
            lambda: page.control("Form1", "Image1(4)").get_attribute("data-picture") == shown,
        )

        # Tooltips name the browser's keys, and a figure is read with its shown value.
        tips = page.js("return [...document.querySelectorAll('[title]')].map(e => e.title)")
        self.assertFalse([t for t in tips if "{shortcut}" in t])
        stock = page.control("Form1", "Label1(1)")
        self.assertIn("(Ctrl+1)", stock.get_attribute("title"))
        self.assertEqual(
            stock.get_attribute("aria-label"),
            f"Estoque de açúcar: {stock.get_attribute('data-text')} kg",
        )

    def test_guide_opens_from_the_menu_with_the_sites_pictures(self):
        page = self.page
        self.start()
        menu = self.right_click(page.window("Form1"), self.bare_spot())
        menu.find_element("css selector", "[data-action=guide]").click()
        frame = page.until(
            "the guide",
            lambda: page.js(
                "const f = document.querySelector('[data-panel=guide] iframe');"
                "return f && f.contentDocument && f.contentDocument.readyState === 'complete' &&"
                "  f.contentDocument.images.length ? f : null"
            ),
        )
        # Named for a screen reader by the core, as the desktop's guide is.
        self.assertEqual(frame.get_attribute("title"), "Guia do jogador")
        page.browser.switch_to.frame(frame)
        guide = page.js(
            """return {
            broken: [...document.images].filter(i => !i.complete || !i.naturalWidth).map(i => i.src),
            text: document.body.textContent};"""
        )
        self.assertEqual(guide["broken"], [])
        self.assertNotIn("{tabela}", guide["text"])
        self.assertIn("Exportar recordes", guide["text"])
        page.screenshot("web-guide.png")
        # Esc in the guide closes it, as in the desktop's guide window.
        page.key(Keys.ESCAPE)
        page.browser.switch_to.default_content()
        page.until(
            "the guide closed",
            lambda: not page.js("return document.querySelector('[data-panel=guide]')"),
        )


class PhoneMenu(ExtrasPage):
    """A phone has no right button and no F keys: a finger held on the bare surface opens the
    menu, and the history is one tap away."""

    viewport = (390, 844)

    def setUp(self):
        super().setUp()
        self.page.emulate_phone(390, 844)

    def test_a_held_finger_opens_the_menu(self):
        page = self.page
        self.start()
        x, y, _, _ = self.bare_point()
        self.page.touch("touchStart", x, y)
        page.until("the menu", lambda: page.js("return document.querySelector('[role=menu]')"))
        self.page.touch("touchEnd")
        # Lifting the finger chooses nothing, though the menu opened under it.
        page.after_ticks(2)
        self.assertIsNone(page.js("return document.querySelector('.vx-panel')"))
        x, y = page.js(
            "const r = document.querySelector('[data-action=history]')"
            ".getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2];"
        )
        self.page.touch("touchStart", x, y)
        self.page.touch("touchEnd")
        page.until(
            "the history", lambda: page.js("return document.querySelector('[data-panel=history]')")
        )


if __name__ == "__main__":
    main()
