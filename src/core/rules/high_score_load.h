// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {
class Form1;

inline constexpr const char* kHighScoresUnreadable =
    "Não foi possível ler a tabela de recordes (Lemons.dat).\n"
    "O jogo continua com a tabela padrão, e o arquivo não será alterado.";

// Loads the high-score table as the main window loads. A file that is there but cannot be
// read is never written over in this run, and the player hears so once, here.
void loadHighScoreTable(Form1& form);

}  // namespace vendoria
