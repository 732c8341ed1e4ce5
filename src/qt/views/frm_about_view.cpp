// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/views/frm_about_view.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>

#include "qt/widgets/assets.h"
#include "qt/widgets/frame_view.h"
#include "qt/widgets/link_view.h"
#include "qt/widgets/look.h"
#include "qt/widgets/shape_view.h"

namespace vendoria {

namespace {

constexpr FontSpec kWindowFont{"Tahoma", 8.25, false};
constexpr FontSpec kArial{"Arial", 8.25, false};
constexpr FontSpec kArialBold{"Arial", 8.25, true};
constexpr FontSpec kBoldButton{"MS Sans Serif", 8.25, true};
constexpr FontSpec kTitle{"Verdana", 11.25, true};
constexpr Color kBlack = Color::rgb(0, 0, 0);

struct LinkPlace {
  int index;
  Twips place;
  FontSpec font;
};

constexpr LinkPlace kLinks[] = {
    {2, {1605, 3690, 0, 0}, {"Verdana", 8.25, true}},
    {1, {1650, 1335, 0, 0}, {"Tahoma", 8.25, true}},
    {0, {1605, 3975, 0, 0}, {"Verdana", 8.25, true}},
};

}  // namespace

FrmAboutView::FrmAboutView(frmAbout& form, QWidget* parent)
    : DialogView(form, parent), form_(form) {
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setClient(5025, 5145, kWindowFont, SystemColor::Window);
  centreOnScreen();

  // The bands and lines, drawn under every control.
  const QColor face = systemColor(SystemColor::ButtonFace);
  const QColor shadow = systemColor(SystemColor::ButtonShadow);
  const QColor highlight = systemColor(SystemColor::ButtonHighlight);
  remember("shpAbout(1)", new ShapeView(QStringLiteral("shpAbout(1)"), {-60, -45, 825, 4665},
                                        {.fill = face}, this));
  remember("lneShad(1)",
           new LineView(QStringLiteral("lneShad(1)"), 750, 4590, 750, -255, shadow, this));
  remember("shpAbout(0)", new ShapeView(QStringLiteral("shpAbout(0)"), {15, 4575, 5550, 645},
                                        {.fill = face}, this));
  remember("lneHigh(0)",
           new LineView(QStringLiteral("lneHigh(0)"), -15, 4605, 5535, 4605, highlight, this));
  remember("lneShad(0)",
           new LineView(QStringLiteral("lneShad(0)"), -15, 4590, 5535, 4590, shadow, this));

  const Look text = Look{}.sizedToText().text(kBlack);
  const Look title = text.inFont(kTitle).aligned(Align::Center);
  const Look paragraph = Look{}.text(kBlack).inFont(kArial);
  const Look appName =
      Look{}.sizedToText().inFont(kArialBold).text(Color::systemColor(SystemColor::WindowText));
  addControls({
      {"cmdOK", ControlKind::Button, {3600, 4710, 1320, 360}, Look{}.inFont(kBoldButton)},
      {"Label1(7)", ControlKind::Label, {930, 4275, 4230, 255}, paragraph},
      {"Label1(6)", ControlKind::Label, {930, 1575, 0, 0}, text},
      {"Label1(5)", ControlKind::Label, {1740, 750, 0, 0}, title},
      {"Label1(1)", ControlKind::Label, {930, 1875, 4020, 1725}, paragraph},
      {"Label1(0)", ControlKind::Label, {930, 1335, 0, 0}, text},
      {"Label1(4)", ControlKind::Label, {2175, 1020, 0, 0}, text.aligned(Align::Center)},
      {"Label1(3)", ControlKind::Label, {1755, 765, 0, 0}, title.text(Color::rgb(255, 255, 255))},
      {"Label1(2)", ControlKind::Label, {930, 465, 0, 0}, text},
      {"img1", ControlKind::Image, {135, 180, 480, 480}, {}},
      {"lblApp", ControlKind::Label, {930, 120, 0, 0}, appName},
  });
  const Look link = Look{}.sizedToText().text(Color::rgb(0, 0, 255)).withPointer("link");
  for (const LinkPlace& row : kLinks) {
    Link& control = form.lblWeb[row.index];
    remember(control.name(), new LinkView(control, row.place, link.inFont(row.font), this));
  }
  stackTopFirst({"cmdOK", "Label1(7)", "Label1(6)", "Label1(5)", "lblWeb(2)", "Label1(1)",
                 "Label1(0)", "Label1(4)", "Label1(3)", "Label1(2)", "lblWeb(1)", "lblWeb(0)",
                 "img1", "lblApp", "lneShad(0)", "lneHigh(0)", "shpAbout(0)", "lneShad(1)",
                 "shpAbout(1)"});

  auto* ok = qobject_cast<QPushButton*>(widgetFor("cmdOK"));
  ok->setDefault(true);
  setCancelButton(ok);

  setMouseTracking(true);
  for (const char* name :
       {"cmdOK", "Label1(0)", "Label1(1)", "Label1(2)", "Label1(3)", "Label1(4)", "Label1(5)",
        "Label1(6)", "Label1(7)", "lblWeb(0)", "lblWeb(1)", "lblWeb(2)", "img1", "lblApp"})
    trackMouseOver(name);
  dialogChanged();
}

FrmAboutView::~FrmAboutView() {
  for (const auto& [widget, control] : tracked_) widget->removeEventFilter(this);
}

void FrmAboutView::trackMouseOver(std::string_view name) {
  QWidget* widget = widgetFor(name);
  Control* control = form_.find(name);
  if (!widget || !control) return;
  widget->setMouseTracking(true);
  // The move over a control is that control's alone, never the dialog's as well.
  widget->setAttribute(Qt::WA_NoMousePropagation);
  widget->installEventFilter(this);
  tracked_[widget] = control;
}

void FrmAboutView::dialogChanged() {
  // The load moves the window's icon into img1 and leaves the window without one.
  setWindowIcon(form_.icon().empty() ? QIcon() : pictureIcon(form_.icon()));
}

bool FrmAboutView::event(QEvent* event) {
  // Back to every control's own pointer, whatever the rest of the program left set.
  if (event->type() == QEvent::WindowActivate) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  }
  return DialogView::event(event);
}

void FrmAboutView::mouseMoveEvent(QMouseEvent* event) {
  form_.mouseMove(form_);
  DialogView::mouseMoveEvent(event);
}

bool FrmAboutView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    if (const auto found = tracked_.find(watched); found != tracked_.end())
      form_.mouseMove(*found->second);
  }
  return DialogView::eventFilter(watched, event);
}

}  // namespace vendoria
