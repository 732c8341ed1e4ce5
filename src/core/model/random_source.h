// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>

namespace vendoria {

// The game's one random generator: uniform draws in [0, 1). Draws queued by a test or a
// script are handed out first; reseeding never touches the queue.
class RandomSource {
 public:
  using SeedSource = std::function<std::uint64_t()>;

  // The generator takes its first seed at the first reseed.
  explicit RandomSource(SeedSource seeds);
  // Seeds from the system clock, as the game does.
  static RandomSource fromClock();
  // Seeds N, then N+1, N+2 ... at each reseed, so a run always repeats itself.
  static RandomSource fromSeed(std::uint64_t first);

  double next();
  // Int(n × r): a whole number from 0 to n - 1.
  int draw(int n);
  void reseed();
  // Later reseeds count from `first`; queued draws stay.
  void countFrom(std::uint64_t first) { counted_ = first; }
  // The seed the next reseed takes when seeds are counted, so that a kept period can go on
  // with the same draws; none for seeds from the clock.
  std::optional<std::uint64_t> countedSeed() const { return counted_; }
  void queue(double r) { queued_.push_back(r); }
  std::size_t queuedCount() const { return queued_.size(); }

 private:
  SeedSource seeds_;
  std::optional<std::uint64_t> counted_;
  std::mt19937_64 generator_;
  std::deque<double> queued_;
};

}  // namespace vendoria
