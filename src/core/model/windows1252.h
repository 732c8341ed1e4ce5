// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace vendoria {

// The high-score file stores names one byte per character in the Windows-1252 code page.

// Each byte as its character, in UTF-8. The five bytes the code page leaves undefined become
// the control characters of the same number, so that any byte survives a round trip.
std::string fromWindows1252(std::string_view bytes);

// Each character of a UTF-8 text as its byte; a character the code page cannot hold, and a
// byte that is not valid UTF-8, becomes '?'.
std::string toWindows1252(std::string_view utf8);

}  // namespace vendoria
