#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A seeded game played in the page shows what the WebAssembly driver prints for the same moves:
every control of the main window, its caption and the boxes on the way.

The moves avoid what depends on how many ticks fall inside them: no press is held (a held
picture or "+" buys or makes once per tick), and the cup price is a single keystroke, since
every keystroke is a change the price check answers. A tick only refreshes the maximum
production then, so the driver ticks once after each move and the page is read after two
ticks of its own clock.
"""
import re

from page_fixture import PageTest, displays, layout_controls, main, messages, run_driver

SEED = 2  # its three days bring the private event's box
MOVES = [
    "click Command5",   # a portion of each supply
    "click Command6",
    "click Command7",
    "click Label1(1)",  # a bulk lot of sugar
    'type Text1 "1"',   # the cup price
    "click Label3",     # cups up to the maximum shown
    "click Command1",   # three days: the button, the g key, the button
    "key press 103",
    "click Command1",
]


class PlayMatchesDriver(PageTest):
    def test_seeded_moves_show_what_the_driver_prints(self):
        for language, locale in (("pt-BR", "pt_BR"), ("en-US", "en_US")):
            with self.subTest(language=language):
                page = self.page if language == self.language else self.open_browser(language)
                self.play(page, locale, screenshots=language == self.language)

    def play(self, page, locale, screenshots):
        controls = layout_controls("form1_layout.h")
        images = {name for name, kind in controls if kind == "Image"}
        script = [f"locale {locale}", f"seed {SEED}", "start"]
        for move in MOVES:
            script += [move, "tick"]
        script.append("show Form1 " + " ".join(name for name, _ in controls))
        steps, _ = run_driver(script)
        expected = displays(steps[-1][1])
        boxes = {i: messages(lines) for i, (_, lines) in enumerate(steps)}

        page.open(f"?seed={SEED}")
        if screenshots:
            page.screenshot("web-setup.png")
        page.setup_ok()
        page.settle()
        if screenshots:
            page.screenshot("web-main.png")
        seen_boxes = []
        for index, move in enumerate(MOVES):
            self.make(page, move)
            seen_boxes += page.settle(boxes[3 + 2 * index])
        self.assertTrue(seen_boxes, "the seed's days were chosen to show a box")
        if screenshots:
            page.screenshot("web-day.png")

        shown = page.displays("Form1")
        caption = expected.pop("Form1")["text"]
        self.assertEqual(page.browser.title, caption)
        self.assertEqual(page.window("Form1").get_attribute("data-text"), caption)
        for name, _ in controls:
            with self.subTest(control=name):
                self.assertIn(name, shown, "no element for the control")
                want, got = expected[name], shown[name]
                if name in images:
                    self.assertEqual(got["picture"], want["text"])
                    want = dict(want, text=got["text"])
                for field in ("text", "hidden", "disabled", "checked", "lines"):
                    self.assertEqual(got[field], want[field], f"{name}: {field}")

    def make(self, page, move):
        click = re.fullmatch(r"click (\S+)", move)
        typing = re.fullmatch(r'type (\S+) "(.*)"', move)
        if click:
            page.click("Form1", click.group(1))
        elif typing:
            page.type_into("Form1", typing.group(1), typing.group(2))
        elif move == "key press 103":
            page.key("g")
        else:
            raise AssertionError(f"no browser form for {move}")


if __name__ == "__main__":
    main()
