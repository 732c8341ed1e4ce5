// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace vendoria {
struct Stand;

inline constexpr const char* kHighScoresUnreadable =
    "Não foi possível ler a tabela de recordes (Lemons.dat).\n"
    "O jogo continua com a tabela padrão, e o arquivo não será alterado.";
inline constexpr const char* kHighScoresNotSaved = "Não foi possível gravar a tabela de recordes.";

// Loads the high-score table as the main window loads. A file that is there but cannot be
// read is never written over in this run, and the player hears so once, here.
void loadHighScoreTable(Stand& stand);

// Enters `name` with the period's score and stores the table. The entry stays for this run
// even when the table cannot be stored; the player then hears that it will be gone next time.
void enterHighScore(Stand& stand, const std::string& name);

}  // namespace vendoria
