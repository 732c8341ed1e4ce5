// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/views/form2_view.h"

#include <QPushButton>
#include <string>

#include "qt/widgets/frame_view.h"
#include "qt/widgets/look.h"

namespace vendoria {

namespace {

constexpr FontSpec kBold{"MS Sans Serif", 8.25, true};
constexpr int kRowStep = 225;
constexpr Color kText = Color::systemColor(SystemColor::WindowText);
constexpr Color kHighlight = Color::systemColor(SystemColor::ButtonHighlight);

std::string indexed(const char* base, int i) {
  return std::string(base) + "(" + std::to_string(i) + ")";
}

}  // namespace

Form2View::Form2View(Form2& form, QWidget* parent) : DialogView(form, parent), form_(form) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setClient(3150, 1875, kBold, SystemColor::ButtonFace);
  placeClientAt(4590, 3150);

  remember("Frame1", new FrameView(QStringLiteral("Frame1"), QStringLiteral("HIGH SCORES"),
                                   {0, 0, 3135, 1470}, kBold, clientArea()));
  // Names to the right of their column, scores to the left of theirs.
  const Look name = Look{}.inFont(kBold).text(kText).aligned(Align::Right);
  const Look nameEdge = Look{}.inFont(kBold).text(kHighlight).aligned(Align::Right);
  const Look score = Look{}.inFont(kBold).text(kText);
  const Look scoreEdge = Look{}.inFont(kBold).text(kHighlight);
  for (int i = 1; i <= 5; ++i) {
    const int top = 270 + kRowStep * (i - 1);
    const std::string names[] = {indexed("Label4", i), indexed("Label5", i), indexed("Label6", i),
                                 indexed("Label7", i)};
    addControls({
        {names[0], ControlKind::Label, {105, top, 1695, 240}, name, "Frame1"},
        {names[1], ControlKind::Label, {90, top - 15, 1695, 240}, nameEdge, "Frame1"},
        {names[2], ControlKind::Label, {1860, top, 1260, 240}, score, "Frame1"},
        {names[3], ControlKind::Label, {1845, top - 15, 1260, 240}, scoreEdge, "Frame1"},
    });
  }
  // Every text lies over every light copy, the first rows over the later ones.
  for (const char* base : {"Label7", "Label6", "Label5", "Label4"})
    for (int i = 5; i >= 1; --i) widgetFor(indexed(base, i))->raise();
  addControls({{"Command1", ControlKind::Button, {885, 1530, 1245, 315}, Look{}.inFont(kBold)}});
  auto* ok = qobject_cast<QPushButton*>(widgetFor("Command1"));
  ok->setAutoDefault(false);
  ok->setFocus(Qt::OtherFocusReason);
}

}  // namespace vendoria
