#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A seeded game played in the page shows what the WebAssembly driver prints for the same moves:
every control of the main window and its caption after each move, and the boxes on the way.

The moves avoid what depends on how many ticks fall inside them: no press is held (a held
picture or "+" buys or makes once per tick), and the cup price is a single keystroke, since
every keystroke is a change the price check answers. A tick only refreshes the maximum
production then, so the driver ticks once after each move and the page is read after two
ticks of its own clock.
"""
import re

from driver_transcript import displays, layout_controls, messages, run_driver
from page_fixture import PageTest, main

SEED = 2  # its three days bring the private event's box
MOVES = [
    "click Command5",  # a portion of each supply
    "click Command6",
    "click Command7",
    "click Label1(1)",  # a bulk lot of sugar
    'type Text1 "1"',  # the cup price
    "click Label3",  # cups up to the maximum shown
    "click Command1",  # three days: the button, the g key, the button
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
        show = "show Form1 " + " ".join(name for name, _ in controls)
        script = [f"locale {locale}", f"seed {SEED}", "start", "tick", show]
        for move in MOVES:
            script += [move, "tick", show]
        steps, _ = run_driver(script)
        # Per move: the boxes it showed and the displays after it.
        played = [
            (steps[i][0], messages(steps[i][1]), displays(steps[i + 2][1]))
            for i in range(2, len(steps), 3)
        ]

        page.open(f"?seed={SEED}")
        if screenshots:
            page.screenshot("web-setup.png")
        seen_boxes = []
        for move, boxes, expected in played:
            if move == "start":
                page.setup_ok()
            else:
                self.make(page, move)
            seen_boxes += page.settle(boxes)
            self.assert_main_window_shows(page, controls, expected, move)
            if screenshots and move == "start":
                page.screenshot("web-main.png")
        self.assertTrue(seen_boxes, "the seed's days were chosen to show a box")
        if screenshots:
            page.screenshot("web-day.png")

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
