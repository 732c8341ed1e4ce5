#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page as a screen reader, a keyboard or weak eyes meet it: the accessibility checker
(axe-core, from npm: tests/web/package.json) finds nothing on the setup, the main window, a box,
the high-score table, About, the guide and the history, on a desktop's screen and on a phone's
narrow arrangement, but the exceptions named here, each with the reason the game has it."""
import os
import sys

from page_fixture import Keys, PageTest, main

AXE = os.environ.get("VENDORIA_AXE", "")

# (rule, element) the game asks for, each with its reason: the setup's title is drawn over a
# white copy one pixel off, a light edge of no contrast on purpose, hidden from screen readers
# (which check_every_window makes sure of).
SHADOW = "[data-window=Form3] [data-control='Label1(1)']"
EXCEPTIONS = {("color-contrast", SHADOW)}

RUN = """
const [context, done] = [arguments[0], arguments[arguments.length - 1]];
axe.run(context || document, {resultTypes: ['violations']})
  .then((r) => done(r.violations.map((v) => [v.id, v.nodes.map((n) => n.target.join(' '))])))
  .catch((e) => done(String(e)));
"""


class AccessibilityPage(PageTest):
    def setUp(self):
        if not os.path.exists(AXE):
            sys.exit(f"no axe-core at {AXE!r}: the web.npm_ci test installs it")
        super().setUp()
        with open(AXE, encoding="utf-8") as script:
            self.axe = script.read()

    def violations(self, where, frame=None):
        page = self.page
        if frame is not None:
            page.browser.switch_to.frame(frame)
        try:
            page.js(self.axe)
            found = page.browser.execute_async_script(RUN, None)
        finally:
            if frame is not None:
                page.browser.switch_to.default_content()
        self.assertIsInstance(found, list, f"{where}: the checker failed: {found}")
        left = []
        for rule, targets in found:
            for target in targets:
                if not any(
                    rule == r and self.matches(target, selector) for r, selector in EXCEPTIONS
                ):
                    left.append((rule, target))
        self.assertEqual(left, [], f"{where}: what the checker found")

    def matches(self, target, selector):
        return self.page.js(
            "const t = document.querySelector(arguments[0]);"
            "return !!t && t === document.querySelector(arguments[1]);",
            target,
            selector,
        )

    def check_every_window(self):
        page = self.page
        page.open("?seed=1")
        self.assertEqual(
            page.js(f'return document.querySelector("{SHADOW}")' ".getAttribute('aria-hidden')"),
            "true",
        )
        self.violations("the setup")
        page.setup_ok()
        page.settle()
        self.violations("the main window")
        page.click("Form1", "Command2")
        page.until("the box", page.box)
        self.violations("a box")
        page.answer("Não")
        page.click("Form1", "Command4")
        page.window("Form2")
        self.violations("the high-score table")
        page.click("Form2", "Command1")
        page.gone("Form2")
        page.click("Form1", "Command3")
        page.window("frmAbout")
        self.violations("About")
        page.click("frmAbout", "cmdOK")
        page.gone("frmAbout")
        page.click("Form1", "Command1")
        page.settle()
        page.key(Keys.F2)
        page.until(
            "the history",
            lambda: page.js("return document.querySelector('[data-panel=history] table')"),
        )
        self.violations("the history")
        page.key(Keys.F1)
        guide = page.until(
            "the guide",
            lambda: page.js(
                "const f = document.querySelector('[data-panel=guide] iframe');"
                "return f && f.contentDocument && f.contentDocument.readyState === 'complete' && f"
            ),
        )
        self.violations("the guide", frame=guide)


class DesktopScreen(AccessibilityPage):
    def test_every_window(self):
        self.check_every_window()


class PhoneScreen(AccessibilityPage):
    viewport = (390, 844)

    def setUp(self):
        super().setUp()
        self.page.emulate_phone(390, 844, touch=False)

    def test_every_window(self):
        self.check_every_window()


if __name__ == "__main__":
    main()
