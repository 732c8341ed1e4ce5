#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The address's ?seed= takes the seeds the desktop's --seed and the driver's `seed N` take; one
that is not a seed is told in one box before the game starts, which then draws its own."""
from page_fixture import PageTest, main

REFUSED = (
    "A semente do endereço (?seed=) não é um número inteiro de 0 a "
    "18446744073709551615.\nO jogo sorteia o tempo e as notícias por conta própria."
)
# (the address's query, whether it names a seed); %20 is a blank, %2B a plus
QUERIES = [
    ("?seed=7", True),
    ("?seed=007", True),
    ("?seed=18446744073709551615", True),
    ("", True),
    ("?seed=18446744073709551616", False),
    ("?seed=-1", False),
    ("?seed=7%20", False),
    ("?seed=%207", False),
    ("?seed=%2B7", False),
    ("?seed=0x7", False),
    ("?seed=", False),
    ("?seed=sete", False),
]


class SeedAddress(PageTest):
    def test_only_a_seed_chooses_the_weather(self):
        page = self.page
        for query, seed in QUERIES:
            with self.subTest(query=query):
                page.browser.get(page.base + query)
                if not seed:
                    self.assertEqual(page.read_box(), (48, REFUSED, ["OK"]))
                    page.answer("OK")
                page.window("Form3")
                self.assertIsNone(page.box())


if __name__ == "__main__":
    main()
