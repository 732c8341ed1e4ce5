// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/views/form3_view.h"

#include <QPushButton>

#include "qt/widgets/frame_view.h"
#include "qt/widgets/label_view.h"
#include "qt/widgets/look.h"
#include "qt/widgets/option_button_view.h"
#include "qt/widgets/shape_view.h"

namespace vendoria {

namespace {

constexpr FontSpec kWindowFont{};
constexpr FontSpec kBold{"MS Sans Serif", 8.25, true};
constexpr FontSpec kTitle{"Times New Roman", 18, true};
constexpr Color kGreen = Color::rgb(0, 255, 0);
constexpr Color kHighlight = Color::systemColor(SystemColor::ButtonHighlight);

struct OptionPlace {
  std::string_view name;
  std::string_view container;
  Twips place;
};

// The periods lie in a group of their own, as the difficulties lie in Frame1, so that each
// set of choices is one group of radio buttons to a screen reader.
constexpr Twips kPeriods{795, 720, 1110, 765};

constexpr OptionPlace kOptions[] = {
    {"Option1", "Periods", {0, 0, 1110, 255}},   {"Option2", "Periods", {0, 255, 1110, 255}},
    {"Option3", "Periods", {0, 510, 1110, 255}}, {"Option4", "Frame1", {0, 15, 885, 255}},
    {"Option5", "Frame1", {885, 15, 825, 255}},
};

}  // namespace

Form3View::Form3View(Form3& form, QWidget* parent) : DialogView(form, parent), form_(form) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setClient(3180, 2940, kWindowFont, SystemColor::ButtonFace, kBorder);
  centreOnScreen();
  setClosableByPlayer(false);

  QWidget* client = clientArea();
  remember("Shape1", new ShapeView(QStringLiteral("Shape1"), {60, 675, 600, 900},
                                   {.fill = QColor(192, 255, 192),
                                    .border = toQColor(kGreen),
                                    .hatch = Qt::DiagCrossPattern,
                                    .hatchColor = toQColor(kGreen)},
                                   client));
  remember("Shape2", new ShapeView(QStringLiteral("Shape2"), {15, 2265, 3150, 240},
                                   {.fill = systemColor(SystemColor::Window),
                                    .border = systemColor(SystemColor::WindowText)},
                                   client));
  remember("Line2", new LineView(QStringLiteral("Line2"), 3120, 1545, 675, 1545, toQColor(kGreen),
                                 client, 3));
  remember("Line1", new LineView(QStringLiteral("Line1"), 3120, 1905, 75, 1905, toQColor(kGreen),
                                 client, 3));
  // A frame without caption: no edge of its own, only the group it holds.
  auto* frame = new QWidget(client);
  frame->setObjectName(QStringLiteral("Frame1"));
  frame->setGeometry(toPixels({1110, 1605, 1710, 240}));
  remember("Frame1", frame);
  auto* periods = new QWidget(client);
  periods->setObjectName(QStringLiteral("Periods"));
  periods->setGeometry(toPixels(kPeriods));
  remember("Periods", periods);

  const Look text = Look{}.sizedToText();
  const Look title = text.inFont(kTitle);
  addControls({
      {"Label1(1)", ControlKind::Label, {660, 45, 0, 0}, title.text(kHighlight)},
      {"Label1(0)", ControlKind::Label, {690, 75, 0, 0}, title},
      {"Image1", ControlKind::Image, {105, 105, 480, 480}, {}},
      {"Label2(0)", ControlKind::Label, {705, 420, 0, 0}, text},
      {"Label2(1)", ControlKind::Label, {60, 1635, 0, 0}, text.inFont(kBold)},
      {"Label2(2)", ControlKind::Label, {315, 2010, 0, 0}, text.inFont(kBold)},
      {"Label3", ControlKind::Label, {600, 2280, 0, 0}, text.text(Color::rgb(0, 0, 255))},
      {"Command1", ControlKind::Button, {1035, 2565, 1035, 315}, Look{}.inFont(kBold)},
  });
  for (const OptionPlace& option : kOptions) {
    auto* button = dynamic_cast<OptionButton*>(form.find(option.name));
    if (!button) throw std::logic_error("Form3 has no option " + std::string(option.name));
    remember(option.name,
             new OptionButtonView(*button, option.place, Look{}, container(option.container)));
  }

  auto* ok = qobject_cast<QPushButton*>(widgetFor("Command1"));
  ok->setDefault(true);
  stackTopFirst({"Label1(1)", "Label1(0)", "Image1", "Label2(0)", "Shape1", "Periods", "Option1",
                 "Option2", "Option3", "Line2", "Label2(1)", "Frame1", "Line1", "Label2(2)",
                 // The band lies behind the address it frames.
                 "Label3", "Shape2", "Command1"});
  setTabOrder(widgetFor("Option1"), widgetFor("Option2"));
  setTabOrder(widgetFor("Option2"), widgetFor("Option3"));
  setTabOrder(widgetFor("Option3"), widgetFor("Option4"));
  setTabOrder(widgetFor("Option4"), widgetFor("Option5"));
  setTabOrder(widgetFor("Option5"), ok);
}

}  // namespace vendoria
