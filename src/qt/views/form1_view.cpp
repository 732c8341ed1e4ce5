// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/views/form1_view.h"

#include <stdexcept>

#include "core/windows/form1_layout.h"
#include "qt/extras/form1_extras.h"
#include "qt/widgets/assets.h"
#include "qt/widgets/control_view.h"
#include "qt/widgets/fonts.h"
#include "qt/widgets/frame_view.h"
#include "qt/widgets/look.h"

namespace vendoria {

namespace layout = form1_layout;

namespace {

QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Form1View::Form1View(Form1& form, QWidget* parent) : QWidget(parent), form_(form) {
  ensureAssets();
  setObjectName(QStringLiteral("Form1"));
  // Fixed single border: it can be minimised but neither resized nor maximised.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(twipsToPixels(layout::kClientWidth), twipsToPixels(layout::kClientHeight));
  setFont(toQFont(layout::kWindowFont));
  QPalette face = palette();
  face.setColor(QPalette::Window, systemColor(SystemColor::ButtonFace));
  setPalette(face);
  setAutoFillBackground(true);
  setWindowIcon(pictureIcon("Image3"));

  buildFrames();
  buildControls();
  setTabOrder();
  // A press on a supply picture or on "+" holds until its release.
  std::map<QWidget*, Control*> holds;
  for (std::string_view name : {"Fig1", "Fig2", "Fig3", "Fig4", "Command9"})
    holds.emplace(widgetFor(name), form_.find(name));
  input_ = std::make_unique<Form1InputView>(form_, *this, std::move(holds));
  wireTimer();
  extras_ = new Form1Extras(*this);

  form_.setObserver([this] { refreshWindow(); });
  form_.onFocus = [this](Control& control) {
    if (QWidget* widget = widgetFor(control.name())) widget->setFocus(Qt::OtherFocusReason);
  };
  refreshWindow();
}

Form1View::~Form1View() {
  timer_.stop();
  form_.setObserver(nullptr);
  form_.onFocus = nullptr;
  form_.Timer1.setObserver(nullptr);
}

QWidget* Form1View::widgetFor(std::string_view name) const {
  const auto found = widgets_.find(name);
  return found == widgets_.end() ? nullptr : found->second;
}

void Form1View::buildFrames() {
  for (const layout::Frame& frame : layout::kFrames) {
    auto* view = new FrameView(toQString(frame.name), toQString(frame.caption), frame.place,
                               layout::kBold, this);
    widgets_.emplace(std::string(frame.name), view);
  }
  for (const layout::Line& line : layout::kLines) {
    auto* view = new LineView(toQString(line.name), line.x1, line.y1, line.x2, line.y2,
                              toQColor(line.color), widgetFor(line.frame));
    // Lines lie on the frame's surface, under every control of the frame.
    view->lower();
    widgets_.emplace(std::string(line.name), view);
  }
}

void Form1View::buildControls() {
  for (const layout::ControlPlace& row : layout::kControls) {
    Control* control = form_.find(row.name);
    if (!control) throw std::logic_error("Form1 has no control " + std::string(row.name));
    QWidget* parent = row.frame.empty() ? this : widgetFor(row.frame);
    widgets_.emplace(std::string(row.name),
                     makeControlView(*control, row.kind, row.place, row.look, parent));
  }
  // Where two controls overlap, the one laid out first lies on top.
  for (auto row = std::rbegin(layout::kControls); row != std::rend(layout::kControls); ++row)
    widgetFor(row->name)->raise();
}

void Form1View::setTabOrder() {
  QWidget* previous = nullptr;
  for (std::string_view name : layout::kTabOrder) {
    QWidget* widget = widgetFor(name);
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void Form1View::wireTimer() {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(form_.Timer1.intervalMs());
  // A tick that opened a message box is not entered again while the box is open: the form's
  // tick drops the ticks that arrive meanwhile, and a timer never queues up missed ticks.
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (input_->ended()) return;
    input_->beforeTick();
    if (form_.Timer1.enabled() && form_.Timer1.onTick) form_.Timer1.onTick();
  });
  form_.Timer1.setObserver([this] { refreshTimer(); });
  refreshTimer();
}

void Form1View::refreshTimer() {
  if (form_.Timer1.enabled() && !timer_.isActive())
    timer_.start();
  else if (!form_.Timer1.enabled())
    timer_.stop();
}

void Form1View::refreshWindow() {
  setWindowTitle(QString::fromStdString(form_.caption()));
  if (input_) input_->mirrorPlace();
}

}  // namespace vendoria
