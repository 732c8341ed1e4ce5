#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The keyboard on the page: the game takes only its own keys and leaves the browser's alone,
arrows choose within a group of options, About's links take the focus, and a hold ends when
the page loses the keys or the pointer however its release goes astray; F3 shows a sign."""
from page_fixture import ActionChains, Keys, PageTest, main

# Whether the page keeps a key from the browser: (key, code, ctrl, kept).
KEYS = [
    ("F1", "F1", False, True),
    ("F2", "F2", False, True),
    ("F3", "F3", False, True),
    ("F5", "F5", False, False),
    ("F11", "F11", False, False),
    ("F12", "F12", False, False),
    ("m", "KeyM", True, True),  # makes lemonade up to the maximum
    ("r", "KeyR", True, False),  # the browser's reload
    ("l", "KeyL", True, False),  # the browser's address bar
    ("Tab", "Tab", False, True),
]

DISPATCH_KEY = """
    const [key, code, ctrlKey] = arguments;
    const event = new KeyboardEvent('keydown',
                                    {key, code, ctrlKey, bubbles: true, cancelable: true});
    document.activeElement.dispatchEvent(event);
    return event.defaultPrevented;"""


class Keyboard(PageTest):
    def checked(self, window):
        return {name for name, shown in self.page.displays(window).items() if shown["checked"]}

    def focused(self):
        return self.page.js("return document.activeElement.dataset.control || null")

    def test_only_the_games_keys_are_kept_from_the_browser(self):
        page = self.page
        page.open("?seed=1")
        page.setup_ok()
        page.settle()
        # A press the page answers opens nothing here: F1 and F2 open panels, so they go last.
        for key, code, ctrl, kept in sorted(KEYS, key=lambda k: k[0] in ("F1", "F2")):
            with self.subTest(key=("Ctrl+" if ctrl else "") + key):
                self.assertEqual(page.js(DISPATCH_KEY, key, code, ctrl), kept)

    def test_arrows_choose_within_a_group_of_options(self):
        page = self.page
        page.open("?seed=1")
        page.control("Form3", "Option1").click()
        # (focused option, key, the one then focused and chosen)
        for start, key, moved in (
            ("Option1", Keys.ARROW_DOWN, "Option2"),
            ("Option2", Keys.ARROW_RIGHT, "Option3"),
            ("Option3", Keys.ARROW_DOWN, "Option1"),
            ("Option1", Keys.ARROW_UP, "Option3"),
            ("Option4", Keys.ARROW_RIGHT, "Option5"),
            ("Option5", Keys.ARROW_LEFT, "Option4"),
        ):
            with self.subTest(start=start, key=key):
                page.js("arguments[0].focus()", page.control("Form3", start))
                page.key(key)
                page.until(f"{moved} chosen", lambda: moved in self.checked("Form3"))
                self.assertEqual(self.focused(), moved)
        # Each group keeps its own choice.
        self.assertEqual(self.checked("Form3"), {"Option3", "Option4"})

    def test_abouts_links_take_the_focus(self):
        page = self.page
        page.open("?seed=1")
        page.setup_ok()
        page.settle()
        page.click("Form1", "Command3")
        page.window("frmAbout")
        reached = set()
        for _ in range(6):
            page.key(Keys.TAB)
            reached.add(self.focused())
        self.assertTrue({"lblWeb(0)", "lblWeb(1)", "lblWeb(2)", "cmdOK"} <= reached, reached)

    def test_f3_shows_the_switchs_state(self):
        page = self.page
        page.open("?seed=1")
        page.setup_ok()
        page.settle()
        sign = "const s = document.querySelector('[data-sign]'); return s && s.textContent"
        for state in ("Som desligado", "Som ligado"):
            page.key(Keys.F3)
            page.until(f"the sign {state}", lambda: page.js(sign) == state)

    def test_price_boxes_ask_for_the_decimal_keyboard(self):
        page = self.page
        page.open("?seed=1")
        page.setup_ok()
        for name in ("Text1", "Text2"):
            self.assertEqual(page.control("Form1", name).get_attribute("inputmode"), "decimal")


# How the page loses a release: (what, script run while the hold lasts).
LOSSES = [
    ("window blurred", "window.dispatchEvent(new Event('blur'))"),
    (
        "page hidden",
        "Object.defineProperty(document, 'hidden', {value: true, configurable: true});"
        "document.dispatchEvent(new Event('visibilitychange'));"
        "delete document.hidden",
    ),
    (
        "capture lost",
        "for (const el of document.querySelectorAll('[data-control]'))"
        "  for (const id of [1, 2]) if (el.hasPointerCapture(id))"
        "    el.releasePointerCapture(id)",
    ),
]


class LostRelease(PageTest):
    def test_a_lost_release_ends_the_hold(self):
        page = self.page
        page.open("?seed=1")
        page.setup_ok()
        page.settle()
        stock = lambda: page.displays("Form1")["Label1(1)"]["text"]  # noqa: E731
        for what, lose in LOSSES:
            with self.subTest(lost=what):
                before = stock()
                ActionChains(page.browser).click_and_hold(page.control("Form1", "Fig1")).perform()
                page.until("buying under way", lambda: stock() != before)
                page.js(lose)
                page.after_ticks(2)
                ended = stock()
                page.after_ticks(10)
                self.assertEqual(stock(), ended, "bought after the release was lost")
                # The button still down comes up over a hold the page has already ended.
                ActionChains(page.browser).release().perform()
                page.settle()


if __name__ == "__main__":
    main()
