// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria::web {

// What only the browser's program says; every other text is the core's.

inline constexpr const char* kStorageRefused =
    "Este navegador não está guardando o jogo: o período e os recordes se perdem ao fechar a "
    "página.";

// Follows "is not " + the seeds there are (core/model/seed_text.h).
inline constexpr const char* kSeedRefusedHead = "A semente do endereço (?seed=) não é ";
// Shown after kSeedRefusedHead and the seed range, when the address has a seed that seedFromText
// refuses.
inline constexpr const char* kSeedRefusedTail =
    ".\nO jogo sorteia o tempo e as notícias por conta própria.";

// Shown when the import's base64 or its bytes do not give a table keptTableFromBytes accepts.
inline constexpr const char* kNotARecordsFile =
    "Este arquivo não é uma tabela de recordes do Vendoria (Lemons.dat, 250 bytes).\n"
    "Nada foi mudado.";
// Only the Yes answer goes on to store the table.
inline constexpr const char* kReplaceRecords = "Substituir os seus recordes pelos do arquivo?";
inline constexpr const char* kRecordsImported = "Recordes importados.";
// Shown when storing the accepted table fails; the session's table is left as it was.
inline constexpr const char* kRecordsNotImported =
    "Este navegador não guardou os recordes do arquivo.\n"
    "Nada foi mudado.";

// Shown on export when nothing is stored under the table's key.
inline constexpr const char* kNoRecordsStored =
    "Este navegador ainda não guardou uma tabela de recordes.";
// Shown on export when the stored text is not base64 or its bytes are not kHighScoreFileSize long.
inline constexpr const char* kStoredRecordsUnreadable =
    "Não foi possível ler a tabela de recordes guardada neste navegador (Lemons.dat).\n"
    "Nada foi exportado.";

}  // namespace vendoria::web
