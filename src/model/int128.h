#pragma once

namespace vendoria {

// Wide intermediates for exact money arithmetic (a GCC and Clang extension).
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

}  // namespace vendoria
