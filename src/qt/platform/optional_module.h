// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace vendoria {

// Some parts of the program (the history charts, the sound) live in modules of their own,
// loaded the first time they are needed so that start-up pays nothing for their libraries.
// Returns the address of the function `entry` in module `name` (vendoria-NAME.so), or null when
// the module or the entry cannot be found, which is said once on standard error. A module
// stays loaded for the rest of the run; later calls give the same answer.
void* optionalModuleEntry(const std::string& name, const char* entry);

template <typename Function>
Function* optionalModuleFunction(const std::string& name, const char* entry) {
  return reinterpret_cast<Function*>(optionalModuleEntry(name, entry));
}

}  // namespace vendoria
