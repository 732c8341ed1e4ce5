#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
""""Sair" asks Yes/No/Cancel in a modal box answered by a click: No and Cancel leave the game as it
was, Yes stores the window's place and ends the program with a page that plays again, which
offers the period it kept."""
from driver_transcript import messages, run_driver
from page_fixture import PageTest, main


class QuitBox(PageTest):
    def test_each_answer_clicked(self):
        steps, _ = run_driver(["start", "answer 7", "click Command2"])
        [(style, text, _)] = messages(steps[-1][1])
        # The period a closed game keeps, offered at the next start.
        steps, _ = run_driver(["start", "click Command1", "stop close", "answer 7", "start"])
        [kept] = messages(steps[-1][1])
        page = self.page
        page.open("?seed=1")
        page.setup_ok()
        page.settle()
        page.click("Form1", "Command1")
        page.settle()
        before = page.displays("Form1")

        for answer, ends in (("Não", False), ("Cancelar", False), ("Sim", True)):
            with self.subTest(answer=answer):
                page.click("Form1", "Command2")
                self.assertEqual(page.read_box(), (style, text, ["Sim", "Não", "Cancelar"]))
                if answer == "Não":
                    page.screenshot("web-box.png")
                    # Only the box takes input while it is open.
                    self.assertEqual(
                        page.js(
                            "const r = document.querySelector(\"[data-control='Command1']\")"
                            ".getBoundingClientRect();"
                            "return document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2)"
                            ".closest('[data-control=\"Command1\"]')"
                        ),
                        None,
                    )
                if not ends:
                    page.answer(answer)
                    page.settle()
                    self.assertEqual(page.displays("Form1"), before)
                    continue
                page.answer(answer)
                again = page.until(
                    "the ending page",
                    lambda: page.js("return document.querySelector('[data-play-again]')"),
                )
                self.assertEqual(again.text, "Jogar de novo")
                self.assertIsNone(page.js("return document.querySelector('[data-window]')"))
                self.assertIsNotNone(page.setting("Top"))
                self.assertIsNotNone(page.setting("Left"))
                again.click()
                self.assertEqual(page.read_box()[:2], kept[:2])
                page.answer("Não")
                page.window("Form3")


if __name__ == "__main__":
    main()
