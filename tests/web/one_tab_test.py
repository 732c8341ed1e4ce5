#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""One game per browser profile. A second tab of the site shows a notice and "Jogar aqui"
instead of the game; pressing it makes the playing tab keep its period, stop and show the same
notice, and the game starts in the second tab offering that period. A tab that is closed never
keeps another from playing."""
from page_fixture import PageTest, main

PERIOD_KEY = "Tavrenko/Vendoria/Periodo.txt"
NOTICE = "O Vendoria já está aberto em outra aba."


class OneTab(PageTest):
    def notice(self):
        page = self.page
        button = page.until(
            "the notice of another tab",
            lambda: page.js("return document.querySelector('[data-play-here]')"),
        )
        self.assertEqual(
            page.js("return document.querySelector('.elsewhere p').textContent"), NOTICE
        )
        self.assertEqual(button.text, "Jogar aqui")
        self.assertFalse(
            page.js("return document.querySelector('[data-window]')"), "no game beside the notice"
        )
        return button

    def stored_period(self):
        return self.page.js("return localStorage.getItem(arguments[0])", PERIOD_KEY)

    def test_play_here_moves_the_game_and_its_period(self):
        page = self.page
        first = page.browser.current_window_handle
        page.open()
        page.setup_ok()
        page.click("Form1", "Command5")  # a portion of sugar: a move the period keeps
        kept = page.until("the period kept", self.stored_period)

        page.browser.switch_to.new_window("tab")
        second = page.browser.current_window_handle
        page.browser.get(page.base)
        self.notice().click()
        style, question, buttons = page.read_box()
        self.assertEqual((style, buttons), (36, ["Sim", "Não"]))
        self.assertIn("no dia 1?", question)
        self.assertEqual(self.stored_period(), kept)

        page.browser.switch_to.window(first)
        back = self.notice()
        self.assertEqual(page.js("return Vendoria.ended"), True)

        page.browser.switch_to.window(second)
        page.answer("Sim")
        page.window("Form1")

        # And back: the first tab takes the game again, the second shows the notice.
        page.browser.switch_to.window(first)
        back.click()
        self.assertEqual(page.read_box()[1], question)
        page.browser.switch_to.window(second)
        self.notice()

    def test_leaving_under_a_box_loses_no_period(self):
        """The playing tab is asked to leave while its start asks whether to continue the kept
        period: the question goes unanswered, and the period is the other tab's to offer."""
        page = self.page
        first = page.browser.current_window_handle
        page.open()
        page.setup_ok()
        page.click("Form1", "Command5")
        kept = page.until("the period kept", self.stored_period)
        page.browser.refresh()
        question = page.read_box()[1]

        page.browser.switch_to.new_window("tab")
        page.browser.get(page.base)
        self.notice().click()
        self.assertEqual(page.read_box()[1], question)
        self.assertEqual(self.stored_period(), kept)
        page.browser.switch_to.window(first)
        self.notice()
        self.assertIsNone(page.box())

    def test_a_closed_tab_never_blocks(self):
        page = self.page
        page.open()
        page.browser.switch_to.new_window("tab")
        second = page.browser.current_window_handle
        page.browser.get(page.base)
        self.notice()
        page.browser.switch_to.window(page.browser.window_handles[0])
        page.browser.close()
        page.browser.switch_to.window(second)
        # The browser lets the closed tab's lock go on its own time; the notice's button then
        # starts the game at once.
        page.until(
            "the lock let go",
            lambda: page.browser.execute_async_script(
                "navigator.locks.query().then((s) => arguments[0](s.held.length === 0))"
            ),
        )
        page.browser.refresh()
        page.window("Form3")


if __name__ == "__main__":
    main()
