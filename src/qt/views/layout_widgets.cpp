// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/views/layout_widgets.h"

#include <stdexcept>

#include "qt/widgets/control_view.h"
#include "qt/widgets/fonts.h"
#include "qt/widgets/frame_view.h"
#include "qt/widgets/shape_view.h"
#include "qt/widgets/widget_look.h"

namespace vendoria {
namespace {

QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Qt::BrushStyle toBrush(Hatch hatch) {
  return hatch == Hatch::DiagonalCross ? Qt::DiagCrossPattern : Qt::NoBrush;
}

}  // namespace

// Order matters here. Frames are built first so that shapes, lines and controls can find them by
// name through container(). An item whose frame has not been added yet makes container() throw.
void LayoutWidgets::build(const WindowLayout& layout, Form& form, QWidget& client) {
  for (const FramePlace& frame : layout.frames) {
    // An edged frame draws its etched box and caption. An edgeless one is a plain widget that only
    // groups its children at the frame's place.
    if (frame.edge) {
      add(frame.name, new FrameView(toQString(frame.name), toQString(frame.caption), frame.place,
                                    frame.font, &client));
    } else {
      auto* group = new QWidget(&client);
      group->setObjectName(toQString(frame.name));
      group->setGeometry(toPixels(frame.place));
      add(frame.name, group);
    }
  }
  for (const ShapePlace& shape : layout.shapes) {
    add(shape.name, new ShapeView(toQString(shape.name), shape.place,
                                  {.fill = toQColor(shape.fill),
                                   .border = toQColor(shape.border),
                                   .hatch = toBrush(shape.hatch),
                                   .hatchColor = toQColor(shape.hatchColor)},
                                  container(shape.frame, client)));
  }
  for (const LinePlace& line : layout.lines) {
    add(line.name, new LineView(toQString(line.name), line.x1, line.y1, line.x2, line.y2,
                                toQColor(line.color), container(line.frame, client), line.width));
  }
  // Each laid-out control must exist on the form under the same name, because the widget binds to
  // the form's control, not to the row.
  for (const ControlPlace& row : layout.controls) {
    Control* control = form.find(row.name);
    if (!control) throw std::logic_error(form.name() + " has no control " + std::string(row.name));
    add(row.name,
        makeControlView(*control, row.kind, row.place, row.look, container(row.frame, client)));
  }
  // Stacking runs only after every widget exists, since it raises and lowers them by name.
  stack(layout);
  QWidget* previous = nullptr;
  // A name with no widget sets previous to null, so the chain breaks there. For example, the order
  // A, B, missing, C links A to B only, and C starts a new chain.
  for (std::string_view name : layout.tabOrder) {
    QWidget* widget = widgetFor(name);
    if (previous && widget) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void LayoutWidgets::stack(const WindowLayout& layout) {
  // An explicit stacking list takes precedence. Raising from its last name to its first leaves the
  // first name topmost: {X, Y, Z} raises Z, then Y, then X. Names without a widget are skipped.
  if (!layout.stacking.empty()) {
    for (auto name = layout.stacking.rbegin(); name != layout.stacking.rend(); ++name)
      if (QWidget* widget = widgetFor(*name)) widget->raise();
    return;
  }
  // Lines lie on their frame's surface, under every control of the frame.
  for (const LinePlace& line : layout.lines) widgetFor(line.name)->lower();
  // Raising the controls from last to first leaves the first control in the layout on top of the
  // rest.
  for (auto row = layout.controls.rbegin(); row != layout.controls.rend(); ++row)
    widgetFor(row->name)->raise();
}

// The map's std::less<> comparator is transparent, so a string_view is looked up without building
// a std::string.
QWidget* LayoutWidgets::widgetFor(std::string_view name) const {
  const auto found = widgets_.find(name);
  return found == widgets_.end() ? nullptr : found->second;
}

QWidget* LayoutWidgets::container(std::string_view frame, QWidget& client) const {
  // An empty frame name places the item directly in the client area.
  if (frame.empty()) return &client;
  QWidget* found = widgetFor(frame);
  if (!found) throw std::logic_error("no frame " + std::string(frame));
  return found;
}

// emplace keeps the first widget stored under a name. A later duplicate is not recorded, though
// its widget still exists as a child of its parent.
void LayoutWidgets::add(std::string_view name, QWidget* widget) {
  widgets_.emplace(std::string(name), widget);
}

Qt::WindowFlags windowFlagsFor(WindowFrame frame) {
  // CustomizeWindowHint makes only the hints listed alongside it show up in the title bar.
  const Qt::WindowFlags titled =
      Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
  switch (frame) {
    case WindowFrame::Main:
      return Qt::Window | titled | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
             Qt::WindowCloseButtonHint;
    case WindowFrame::Dialog:
      return Qt::Dialog | titled | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    case WindowFrame::DialogNoClose:
      return Qt::Dialog | titled;
    case WindowFrame::Tool:
      return Qt::Tool | titled | Qt::WindowCloseButtonHint;
    // Bare leaves the switch and falls through to the frameless dialog below, as would any value
    // not listed.
    case WindowFrame::Bare:
      break;
  }
  return Qt::Dialog | Qt::FramelessWindowHint;
}

bool closableByPlayer(WindowFrame frame) {
  // The two frames with no close button in their flags are the ones the player cannot close.
  return frame != WindowFrame::DialogNoClose && frame != WindowFrame::Bare;
}

void applyWindowLook(QWidget& window, const WindowLayout& layout, int border) {
  // The client size comes from twips and then gets the border on both sides: a border of 3 adds 6
  // pixels to the width and to the height. Being fixed, the window cannot be resized.
  window.setFixedSize(QSize(twipsToPixels(layout.clientWidth), twipsToPixels(layout.clientHeight)) +
                      QSize(2 * border, 2 * border));
  window.setFont(toQFont(layout.font));
  QPalette background = window.palette();
  background.setColor(QPalette::Window, toQColor(layout.background));
  window.setPalette(background);
  // Without auto-fill, the palette's Window colour set above would not be painted behind the
  // children.
  window.setAutoFillBackground(true);
}

}  // namespace vendoria
