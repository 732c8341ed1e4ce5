#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A browser that keeps nothing says so once a page load, in one box, at the start when its
storage cannot be opened or at the first write it refuses, and the console gets one line
however long the game goes on."""
from page_fixture import PageTest, main

TOLD = (
    "Este navegador não está guardando o jogo: o período e os recordes se perdem ao "
    "fechar a página."
)
BLOCKED = """Object.defineProperty(window, 'localStorage', { configurable: true,
    get() { throw new DOMException('blocked', 'SecurityError'); } });"""
FULL = """Storage.prototype.setItem = function () {
    throw new DOMException('full', 'QuotaExceededError'); };"""
# (what refuses, script before the page's own, script once the game is under way)
WAYS = [
    ("site data blocked", BLOCKED, None),
    ("storage full", FULL, None),
    ("storage full while playing", None, FULL),
]


class StorageRefused(PageTest):
    def test_told_once(self):
        for way, at_start, later in WAYS:
            with self.subTest(way=way):
                page = self.page = self.open_browser(self.language)
                if at_start:
                    page.browser.execute_cdp_cmd(
                        "Page.addScriptToEvaluateOnNewDocument", {"source": at_start}
                    )
                page.browser.get(page.base)
                if at_start:
                    self.assertEqual(page.read_box(), (48, TOLD, ["OK"]))
                    page.answer("OK")
                page.setup_ok()
                if later:
                    page.js(later)
                for i, move in enumerate(("Command5", "Command6", "Command5")):  # sugar, lemons
                    page.click("Form1", move)
                    if later and i == 0:  # the first refused write
                        self.assertEqual(page.read_box(), (48, TOLD, ["OK"]))
                        page.answer("OK")
                    page.settle()  # no other box
                lines = [
                    e["message"]
                    for e in page.browser.get_log("browser")
                    if "kept no storage" in e["message"]
                ]
                self.assertEqual(len(lines), 1, lines)


if __name__ == "__main__":
    main()
