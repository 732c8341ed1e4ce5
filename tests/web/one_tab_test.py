#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""One game per browser profile. A second tab of the site shows a notice and "Jogar aqui"
instead of the game; pressing it makes the playing tab keep its period, stop and show the same
notice, and the game starts in the second tab offering that period. A tab that is closed never
keeps another from playing. So with the browser's Web Locks, and without them (a page served
over plain http from another machine), where the tabs share a lease in the page's storage, with
or without a broadcast channel to ask the playing tab to leave."""
from page_fixture import PageTest, main

PERIOD_KEY = "Tavrenko/Vendoria/Periodo.txt"
LEASE_KEY = "Tavrenko/Vendoria/page/playing"
NOTICE = "O Vendoria já está aberto em outra aba."
# What each tab of the browser lacks, taken away before the page's scripts run.
LOCKS = "Web Locks"
LEASE = "a lease"
WAYS = {
    LOCKS: "",
    LEASE: "delete Navigator.prototype.locks;",
    "a lease without a broadcast channel": "delete Navigator.prototype.locks;"
    " delete window.BroadcastChannel;",
}
LOADER_ADDED = "return [...document.scripts].some((s) => s.src.endsWith(vendoriaBuild + '.js'))"


class OneTab(PageTest):
    def fresh_browser(self, way):
        self.page = self.open_browser(self.language)
        self.lacking = WAYS[way]
        return self.page

    def load(self, new="tab"):
        """The site in a new tab or window (or the current tab), lacking what the way in play
        takes."""
        page = self.page
        if new:
            page.browser.switch_to.new_window(new)
        if self.lacking:
            page.browser.execute_cdp_cmd(
                "Page.addScriptToEvaluateOnNewDocument", {"source": self.lacking}
            )
        page.browser.get(page.base)
        return page.browser.current_window_handle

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
        for way in WAYS:
            with self.subTest(way=way):
                page = self.fresh_browser(way)
                first = self.load(new=None)
                page.setup_ok()
                page.click("Form1", "Command5")  # a portion of sugar: a move the period keeps
                kept = page.until("the period kept", self.stored_period)

                second = self.load()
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
        for way in (LOCKS, LEASE):
            with self.subTest(way=way):
                page = self.fresh_browser(way)
                first = self.load(new=None)
                page.setup_ok()
                page.click("Form1", "Command5")
                kept = page.until("the period kept", self.stored_period)
                page.browser.refresh()
                question = page.read_box()[1]

                self.load()
                self.notice().click()
                self.assertEqual(page.read_box()[1], question)
                self.assertEqual(self.stored_period(), kept)
                page.browser.switch_to.window(first)
                self.notice()
                self.assertIsNone(page.box())

    def test_a_closed_tab_never_blocks(self):
        # The browser lets a closed tab's lock go on its own time; a lease goes with its page.
        let_go = {
            LOCKS: lambda page: page.browser.execute_async_script(
                "navigator.locks.query().then((s) => arguments[0](s.held.length === 0))"
            ),
            LEASE: lambda page: page.js(
                "return localStorage.getItem(arguments[0]) === null", LEASE_KEY
            ),
        }
        for way, free in let_go.items():
            with self.subTest(way=way):
                page = self.fresh_browser(way)
                first = self.load(new=None)
                page.window("Form3")
                second = self.load()
                self.notice()
                page.browser.switch_to.window(first)
                page.browser.close()
                page.browser.switch_to.window(second)
                page.until("the game let go", lambda: free(page))
                page.browser.refresh()
                page.window("Form3")

    def test_a_lease_taken_over_or_lapsed(self):
        """The playing tab finds another's lease in place of its own (as after the browser held
        it back long enough for its lease to lapse): it stops with the notice. That lease's
        holder is gone without a word: two tabs waiting on "Jogar aqui" take the game once it
        lapses, at one moment, and only one of them plays."""
        page = self.fresh_browser(LEASE)
        playing = self.load(new=None)
        page.window("Form3")
        # Each in a window of its own, shown, so that the browser slows neither one's timers.
        waiting = [self.load("window"), self.load("window")]
        page.js("localStorage.setItem(arguments[0], 'gone ' + Date.now())", LEASE_KEY)
        page.browser.switch_to.window(playing)
        self.notice()
        for tab in waiting:
            page.browser.switch_to.window(tab)
            self.notice().click()

        def one_playing():
            for tab in waiting:
                page.browser.switch_to.window(tab)
                if page.js("return document.querySelector(`[data-window='Form3']`)"):
                    return tab
            return None

        winner = page.until("a waiting tab playing", one_playing)
        [loser] = [tab for tab in waiting if tab != winner]
        page.browser.switch_to.window(loser)
        self.assertFalse(page.js(LOADER_ADDED), "the other waiting tab never starts the game")
        page.browser.switch_to.window(winner)
        page.setup_ok()


if __name__ == "__main__":
    main()
