// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/model/random_source.h"

#include <chrono>
#include <cmath>

namespace vendoria {

RandomSource::RandomSource(SeedSource seeds) : seeds_(std::move(seeds)) {}

// counted_ stays empty, so every later reseed asks the clock again.
RandomSource RandomSource::fromClock() {
  RandomSource source([] {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
  });
  source.reseed();
  return source;
}

RandomSource RandomSource::fromSeed(std::uint64_t first) {
  // No seed function is given; counted_ is set before any reseed, so reseed never calls the empty
  // seeds_.
  RandomSource source(nullptr);
  source.countFrom(first);
  source.generator_.seed(first);
  return source;
}

double RandomSource::next() {
  if (!queued_.empty()) {
    const double r = queued_.front();
    queued_.pop_front();
    return r;
  }
  // The top 53 bits scaled by 2^-53 give an exact double in [0, 1) that never reaches 1.
  return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

int RandomSource::draw(int n) {
  // Example: n = 25 and r = 0.9 give floor(22.5) = 22.
  return static_cast<int>(std::floor(n * next()));
}

void RandomSource::reseed() {
  // With counted seeds the current count is used and then stepped by one.
  generator_.seed(counted_ ? (*counted_)++ : seeds_());
}

}  // namespace vendoria
