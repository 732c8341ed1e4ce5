// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vendoria {

// Wide intermediates for exact money arithmetic (a GCC and Clang extension).
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// numerator / divisor (divisor > 0), rounded half to even on the exact remainder.
inline Int128 divideHalfEven(Int128 numerator, Int128 divisor) {
  Int128 quotient = numerator / divisor;  // truncates towards zero
  const Int128 remainder = numerator % divisor;
  const Int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
  if (twice > divisor || (twice == divisor && quotient % 2 != 0))
    quotient += numerator < 0 ? -1 : 1;
  return quotient;
}

}  // namespace vendoria
