// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "qt/platform/optional_module.h"

namespace vendoria {
namespace {

TEST(OptionalModule, AModuleBuiltBesideTheProgramIsLoadedAndItsEntryCalled) {
  using Answer = int();
  // Looks up the entry of the "probe" module, which is built from the probe module source and
  // returns 42.
  Answer* answer = optionalModuleFunction<Answer>("probe", "vendoria_probe_answer");
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  // A second lookup of the same module and entry must give the same address as the first.
  EXPECT_EQ(optionalModuleFunction<Answer>("probe", "vendoria_probe_answer"), answer);
}

TEST(OptionalModule, AMissingModuleOrEntryGivesNothing) {
  // A module that cannot be found and an entry absent from a found module both give null instead
  // of failing.
  EXPECT_EQ(optionalModuleEntry("no-such-part", "anything"), nullptr);
  EXPECT_EQ(optionalModuleEntry("probe", "no_such_entry"), nullptr);
}

}  // namespace
}  // namespace vendoria
