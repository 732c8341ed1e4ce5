// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "core/model/locale_facts.h"
#include "core/windows/dialog_hints.h"
#include "core/windows/form1_hints.h"
#include "core/windows/form1_layout.h"
#include "core/windows/form2_layout.h"
#include "core/windows/form3_layout.h"
#include "core/windows/frm_about_layout.h"
#include "core/windows/marcador_layout.h"
#include "core/windows/narrow_layouts.h"

namespace vendoria {
namespace {

// Each desktop design here is checked against its narrow layout and has its digest pinned below.
const WindowLayout* const kDesigns[] = {&form1_layout::kWindow, &form2_layout::kWindow,
                                        &form3_layout::kWindow, &marcador_layout::kWindow,
                                        &frm_about_layout::kWindow};

// A finger's target: 44 CSS pixels each way at the narrowest scale the page draws at (a 360
// pixel screen shows the main window's narrow width less 1.5 %).
constexpr int kSmallestTarget = 44 * kTwipsPerPixel * 102 / 100;
// Type of 14 CSS pixels at that scale.
constexpr double kSmallestPoints = 14.0 * 72 / 96 * 1.02;

// Form1's hints are built for the Brazilian locale; every other window's hints are looked up by
// name. Only controls whose hint role is Button are collected, so a picture that acts as a button
// counts as a finger target.
std::set<std::string> buttonsByHint(const WindowLayout& design) {
  const std::vector<ControlHint> hints =
      design.name == "Form1" ? form1Hints(LocaleFacts::ptBR()) : dialogHints(design.name);
  std::set<std::string> names;
  for (const ControlHint& hint : hints)
    if (hint.role == AccessRole::Button) names.insert(hint.control);
  return names;
}

// The listed kinds always need a full target. Any other kind needs one only when its hint makes it
// a button or its look sets a pointer of its own.
bool fingerUses(const ControlPlace& row, const std::set<std::string>& buttons) {
  switch (row.kind) {
    case ControlKind::Button:
    case ControlKind::TextBox:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::Link:
      return true;
    default:
      // A picture that acts, or a figure with a pointer of its own, which a click buys with.
      return buttons.contains(std::string(row.name)) || !row.look.pointer.empty();
  }
}

TEST(NarrowLayout, TheSameWindowForAFingerAndNoWiderThanTheMainWindow) {
  // The narrow Form1's width is the limit, so Form1 itself is also checked against it.
  const int width = narrowLayout("Form1")->clientWidth;
  for (const WindowLayout* design : kDesigns) {
    SCOPED_TRACE(std::string(design->name));
    const WindowLayout* narrow = narrowLayout(design->name);
    ASSERT_NE(narrow, nullptr);
    EXPECT_LE(narrow->clientWidth, width);
    // The same controls, of the same kinds and in the same order of Tab, Enter and Esc.
    ASSERT_EQ(narrow->controls.size(), design->controls.size());
    // The names are compared as sets because the narrow layout may list rows in another order. The
    // size check above catches a name that appears twice.
    std::set<std::string> designed;
    for (const ControlPlace& row : design->controls) designed.insert(std::string(row.name));
    std::set<std::string> arranged;
    for (const ControlPlace& row : narrow->controls) arranged.insert(std::string(row.name));
    EXPECT_EQ(arranged, designed);
    // Unlike the control rows, the tab order must match element by element, in order.
    EXPECT_TRUE(std::equal(narrow->tabOrder.begin(), narrow->tabOrder.end(),
                           design->tabOrder.begin(), design->tabOrder.end()));
    EXPECT_EQ(narrow->defaultButton, design->defaultButton);
    EXPECT_EQ(narrow->cancelButton, design->cancelButton);
    ASSERT_EQ(narrow->frames.size(), design->frames.size());

    const std::set<std::string> buttons = buttonsByHint(*design);
    EXPECT_GE(narrow->font.points, kSmallestPoints);
    // A frame must fit across the client area. Only frames with an edge draw a caption, so only
    // their font is checked.
    for (const FramePlace& frame : narrow->frames) {
      EXPECT_LE(frame.place.left + frame.place.width, narrow->clientWidth) << frame.name;
      if (frame.edge) EXPECT_GE(frame.font.points, kSmallestPoints) << frame.name;
    }
    for (const ControlPlace& row : narrow->controls) {
      SCOPED_TRACE(std::string(row.name));
      // A control in a frame is measured against that frame's width, since its left is taken as
      // inside the frame. A control with no matching frame is measured against the client width.
      int room = narrow->clientWidth;
      for (const FramePlace& frame : narrow->frames)
        if (frame.name == row.frame) room = frame.place.width;
      EXPECT_GE(row.place.left, 0);
      EXPECT_LE(row.place.left + row.place.width, room);
      if (row.look.font) EXPECT_GE(row.look.font->points, kSmallestPoints);
      if (fingerUses(row, buttons)) {
        EXPECT_GE(row.place.width, kSmallestTarget);
        EXPECT_GE(row.place.height, kSmallestTarget);
      }
    }
  }
}

// The desktop's design never moves: a digest of every place, look and order of the five
// windows. A deliberate change of the design updates it here.
class Digest {
 public:
  // The constants below are FNV-1a's 64-bit offset basis and prime. A zero byte ends each text, so
  // that "ab" followed by "c" digests differently from "a" followed by "bc".
  void add(std::string_view text) {
    for (const char c : text) mix(static_cast<unsigned char>(c));
    mix(0);
  }
  // Numbers are hashed as their decimal text. Int and bool values reach this overload by
  // conversion.
  void add(long long number) { add(std::to_string(number)); }
  void add(const Twips& place) {
    for (int n : {place.left, place.top, place.width, place.height}) add(n);
  }
  void add(const Color& color) {
    for (int n : {static_cast<int>(color.kind), color.red, color.green, color.blue, color.system})
      add(n);
  }
  void add(const FontSpec& font) {
    add(font.family);
    // Points are scaled by 100 and truncated, so a change in the first two decimals changes the
    // digest.
    add(static_cast<long long>(font.points * 100));
    add(font.bold);
  }
  void add(const Look& look) {
    add(look.opaque);
    add(look.back);
    add(look.fore);
    add(look.border);
    add(static_cast<int>(look.align));
    add(look.autoSize);
    add(look.font.has_value());
    if (look.font) add(*look.font);
    add(look.pointer);
  }
  std::uint64_t value() const { return hash_; }

 private:
  // The byte is XORed in before the multiply, the FNV-1a order; swapping the two steps would
  // change every pinned value.
  void mix(unsigned char byte) {
    hash_ ^= byte;
    hash_ *= 1099511628211ULL;
  }
  std::uint64_t hash_ = 14695981039346656037ULL;
};

// Every field is fed in a fixed order, and each list is fed row by row. Reordering rows, adding a
// field or changing any value changes the result, and so does changing the order of these calls.
std::uint64_t designDigest(const WindowLayout& layout) {
  Digest d;
  d.add(layout.name);
  d.add(layout.clientWidth);
  d.add(layout.clientHeight);
  d.add(layout.font);
  d.add(layout.background);
  d.add(static_cast<int>(layout.frame));
  d.add(layout.centred);
  d.add(layout.left);
  d.add(layout.top);
  for (const FramePlace& f : layout.frames) {
    d.add(f.name);
    d.add(f.caption);
    d.add(f.place);
    d.add(f.font);
    d.add(f.edge);
  }
  for (const ShapePlace& s : layout.shapes) {
    d.add(s.name);
    d.add(s.frame);
    d.add(s.place);
    d.add(s.fill);
    d.add(s.border);
    d.add(static_cast<int>(s.hatch));
    d.add(s.hatchColor);
  }
  for (const LinePlace& l : layout.lines) {
    d.add(l.name);
    d.add(l.frame);
    for (int n : {l.x1, l.y1, l.x2, l.y2, l.width}) d.add(n);
    d.add(l.color);
  }
  for (const ControlPlace& c : layout.controls) {
    d.add(c.name);
    d.add(static_cast<int>(c.kind));
    d.add(c.frame);
    d.add(c.place);
    d.add(c.look);
  }
  for (std::string_view name : layout.stacking) d.add(name);
  for (std::string_view name : layout.tabOrder) d.add(name);
  d.add(layout.defaultButton);
  d.add(layout.cancelButton);
  return d.value();
}

TEST(NarrowLayout, TheDesktopDesignStaysAsItIs) {
  const std::pair<const WindowLayout*, std::uint64_t> designs[] = {
      {&form1_layout::kWindow, 14004986601150936289ULL},
      {&form2_layout::kWindow, 2321181636562923552ULL},
      {&form3_layout::kWindow, 11934492578123532466ULL},
      {&marcador_layout::kWindow, 7414106570012626575ULL},
      {&frm_about_layout::kWindow, 12619643095952705918ULL},
  };

  // On a mismatch the message names the window whose design changed.
  for (const auto& [layout, digest] : designs)
    EXPECT_EQ(designDigest(*layout), digest) << layout->name;
}

}  // namespace
}  // namespace vendoria
