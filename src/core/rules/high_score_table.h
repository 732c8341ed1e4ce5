// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace vendoria {
struct Stand;
struct Session;
class Platform;

inline constexpr const char* kHighScoresUnreadable =
    "Não foi possível ler a tabela de recordes (Lemons.dat).\n"
    "O jogo continua com a tabela padrão, e o arquivo não será alterado.";
inline constexpr const char* kHighScoresNotSaved = "Não foi possível gravar a tabela de recordes.";
inline constexpr const char* kHighScoresBusy =
    "A tabela de recordes (Lemons.dat) está sendo gravada por outro programa.\n"
    "Tentar gravar o recorde de novo?";

// Loads the high-score table as the main window loads. A file that is there but cannot be
// read is never written over in this run, and the player hears so once, here.
void loadHighScoreTable(Stand& stand);

// The table as stored now in place of the one read earlier, since another program may have
// entered records meanwhile: whether a score earns a place, and what the table shows, is
// decided against it. A table that can no longer be read leaves the one in memory.
void reloadHighScoreTable(Platform& platform, Session& session);

// Enters `name` with the period's score into the table as stored now and stores the table.
// While another program holds the table, the player is asked whether to try again; the table
// is never written without its hold where one can be had. The entry stays for this run even
// when the table cannot be stored; the player then hears that it will be gone next time.
void enterHighScore(Stand& stand, const std::string& name);

// Enters a record confirmed in a run that was cut off before it was surely stored: into the
// table as stored now, unless that table already holds it. False when it cannot be stored.
bool enterConfirmedHighScore(Platform& platform, Session& session, const std::string& name,
                             std::int32_t score);

}  // namespace vendoria
