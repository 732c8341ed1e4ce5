// SPDX-License-Identifier: GPL-3.0-or-later

// The smallest module: one entry the loader test calls.
extern "C" __attribute__((visibility("default"))) int vendoria_probe_answer() {
  return 42;
}
