// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria::Maker {

// The maker's addresses, shown by the setup and About dialogs.
inline constexpr const char* WebSite = "http://www.tavrenko.example/";
inline constexpr const char* WebSiteText = "www.tavrenko.example";
inline constexpr const char* SecondWebSite = "http://jogos.tavrenko.example/";
inline constexpr const char* SecondWebSiteText = "jogos.tavrenko.example";
inline constexpr const char* Mail = "mailto:contato@tavrenko.example";
inline constexpr const char* MailText = "contato@tavrenko.example";

}  // namespace vendoria::Maker
