// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace vendoria {

// Int: the greatest whole number not above the value.
inline double Int(double value) {
  return std::floor(value);
}

// Rounds to the nearest whole number, ties to the even one (2.5 -> 2, 3.5 -> 4).
inline double roundHalfEven(double value) {
  return std::nearbyint(value);
}

// True when the value, rounded half to even, fits the whole-number type T.
template <std::integral T>
bool fitsWhole(double value) {
  const double r = roundHalfEven(value);
  return r >= static_cast<double>(std::numeric_limits<T>::min()) &&
         r <= static_cast<double>(std::numeric_limits<T>::max());
}

// Conversion to a whole-number type, ties to even; NaN gives 0 and values out of range
// saturate, so a caller that must not see a clamped figure checks fitsWhole first.
template <std::integral T>
T toWhole(double value) {
  if (std::isnan(value)) return 0;
  const double r = roundHalfEven(value);
  if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(r);
}

inline std::int16_t toInt16(double value) {
  return toWhole<std::int16_t>(value);
}
inline std::int32_t toInt32(double value) {
  return toWhole<std::int32_t>(value);
}
inline std::uint8_t toUint8(double value) {
  return toWhole<std::uint8_t>(value);
}

// One step computed in single precision: the result rounded to a 32-bit float.
inline float single(double value) {
  return static_cast<float>(value);
}

}  // namespace vendoria
