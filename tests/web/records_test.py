#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The high-score table in the browser's storage, in the desktop's 250-byte file format: a new
profile starts with the table the desktop writes, an imported table survives a reload and
"Placar" shows it as the driver does, an export gives back the same bytes, and a file that is
not a table is refused with a box and changes nothing. An import asks first and says how it
went; an export over a stored table that cannot be read says so."""
import os
import tempfile

from driver_transcript import messages, run_driver, table_bytes
from page_fixture import ActionChains, PageTest, main

# A name outside ASCII, so the file's Windows-1252 names are read and written as such.
TABLE = table_bytes(
    [("Zé Limonada", 90000), ("Bia", 40000), ("Caio", 20000), ("Duda", 15000), ("Edu", 10000)]
)
NOT_TABLES = [("empty", b""), ("short", TABLE[:249]), ("text", b"nao sou uma tabela\n")]
TABLE_KEY = "Tavrenko/Vendoria/Lemons.dat"
REPLACE = (36, "Substituir os seus recordes pelos do arquivo?", ["Sim", "Não"])
IMPORTED = (64, "Recordes importados.", ["OK"])


class HighScoreTable(PageTest):
    def setUp(self):
        super().setUp()
        self.downloads = tempfile.mkdtemp(prefix="vendoria-downloads-")
        self.page.browser.execute_cdp_cmd(
            "Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": self.downloads}
        )

    def test_import_reload_export_and_refusals(self):
        page = self.page
        _, desktop_default = run_driver(["start"])
        steps, _ = run_driver(["start", "click Command4"], table=TABLE)
        board = {
            line.split(" = ")[0][len("Form2.") :]: line.split(" = ", 1)[1].strip('"')
            for line in steps[-1][1]
            if line.startswith("Form2.")
        }
        self.assertEqual(len(board), 10)
        # The period the page keeps after each move, offered again after the reload.
        steps, _ = run_driver(["start", "stop close", "answer 7", "start"])
        [kept] = messages(steps[-1][1])

        page.open("?seed=1")
        page.setup_ok()
        self.assertEqual(page.stored_table(), desktop_default)
        self.assertEqual(self.export(), desktop_default)

        self.import_file("Lemons.dat", TABLE)

        page.browser.refresh()
        self.assertEqual(page.read_box()[:2], kept[:2])
        page.answer("Não")
        page.setup_ok()
        self.assertEqual(self.board(), board)
        self.assertEqual(self.export(), TABLE)

        for name, data in NOT_TABLES:
            with self.subTest(refused=name):
                self.import_file(name + ".dat", data, refused=True)
                self.assertEqual(page.stored_table(), TABLE)
                self.assertEqual(self.board(), board)

    def test_import_asks_first_and_export_tells_an_unreadable_table(self):
        page = self.page
        page.open()
        page.setup_ok()
        before = page.stored_table()
        self.import_file("Lemons.dat", TABLE, answer="Não")
        self.assertEqual(page.stored_table(), before)

        for stored in ("não é base64", "QUJD"):  # not base64; three bytes, not a table's 250
            with self.subTest(stored=stored):
                page.js("localStorage.setItem(arguments[0], arguments[1])", TABLE_KEY, stored)
                self.menu_item(self.context_menu(), "Exportar recordes").click()
                style, text, buttons = page.read_box()
                self.assertEqual((style, buttons), (48, ["OK"]))
                self.assertIn("Não foi possível ler a tabela de recordes", text)
                page.answer("OK")
                self.assertFalse(os.path.exists(os.path.join(self.downloads, "Lemons.dat")))

        # An import over it makes it a table again, and the export gives it back.
        self.import_file("Lemons.dat", TABLE)
        self.assertEqual(self.export(), TABLE)

    def test_import_into_a_storage_that_refuses(self):
        page = self.page
        page.open()
        page.setup_ok()
        before, board = page.stored_table(), self.board()
        page.js(
            "Storage.prototype.setItem = () => { throw new DOMException('', "
            "'QuotaExceededError'); }"
        )
        self.import_file("Lemons.dat", TABLE, outcome=None)
        style, text, _ = page.read_box()
        self.assertEqual(style, 48)
        self.assertIn("não guardou os recordes", text)
        page.answer("OK")
        # The first refused write: the browser's word about its storage follows, once.
        self.assertIn("não está guardando o jogo", page.read_box()[1])
        page.answer("OK")
        self.assertEqual(page.stored_table(), before)
        self.assertEqual(self.board(), board)

    def board(self):
        page = self.page
        page.click("Form1", "Command4")
        page.window("Form2")
        shown = {
            name: d["text"]
            for name, d in page.displays("Form2").items()
            if name.startswith(("Label4(", "Label6("))
        }
        page.click("Form2", "Command1")
        page.gone("Form2")
        return shown

    def context_menu(self):
        """Opens the menu with a right click on the main window's bare surface."""
        page = self.page
        window = page.window("Form1")
        spot = page.js(
            """
            const win = arguments[0], r = win.getBoundingClientRect();
            // The window itself or its client area: what holds controls without being one.
            const bare = (el) => el === win ||
                (el.parentElement === win && el.querySelector('[data-control]') !== null);
            for (let y = 0.98; y > 0.02; y -= 0.02)
              for (let x = 0.02; x < 0.98; x += 0.02) {
                const px = r.x + x * r.width, py = r.y + y * r.height;
                if (bare(document.elementFromPoint(px, py)))
                  return [px - (r.x + r.width / 2), py - (r.y + r.height / 2)];
              }
            return null;""",
            window,
        )
        self.assertIsNotNone(spot, "no bare surface on the main window")
        ActionChains(page.browser).move_to_element_with_offset(
            window, int(spot[0]), int(spot[1])
        ).context_click().perform()
        return page.until(
            "the context menu", lambda: page.js("return document.querySelector('[role=menu]')")
        )

    def menu_item(self, menu, text):
        items = [
            i
            for i in menu.find_elements("css selector", "[role=menuitem]")
            if i.text.strip() == text
        ]
        self.assertTrue(items, f"no menu entry {text!r}")
        return items[0]

    def export(self):
        target = os.path.join(self.downloads, "Lemons.dat")
        if os.path.exists(target):
            os.remove(target)
        self.menu_item(self.context_menu(), "Exportar recordes").click()
        self.page.until(
            "the download",
            lambda: os.path.exists(target)
            and not any(n.endswith(".crdownload") for n in os.listdir(self.downloads)),
        )
        with open(target, "rb") as f:
            return f.read()

    def import_file(self, name, data, refused=False, answer="Sim", outcome=IMPORTED):
        page = self.page
        path = os.path.join(tempfile.mkdtemp(dir=self.downloads), name)
        with open(path, "wb") as f:
            f.write(data)
        self.menu_item(self.context_menu(), "Importar recordes")
        page.js("return document.querySelector('input[type=file][data-import]')").send_keys(path)
        if refused:
            _, text, buttons = page.read_box()
            self.assertTrue(text.strip(), "a refusal says why")
            self.assertEqual(buttons, ["OK"])
            page.answer("OK")
            return
        self.assertEqual(page.read_box(), REPLACE)
        page.answer(answer)
        if answer == "Sim" and outcome:
            self.assertEqual(page.read_box(), outcome)
            page.answer("OK")
            self.assertEqual(page.stored_table(), data)


if __name__ == "__main__":
    main()
