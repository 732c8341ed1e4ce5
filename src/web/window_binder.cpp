// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/window_binder.h"

#include <algorithm>
#include <stdexcept>

#include "core/controls/text_fit.h"
#include "core/windows/narrow_layouts.h"
#include "web/layout_json.h"
#include "web/page_calls.h"

namespace vendoria::web {
namespace {

// Returns the row of the named control in a layout, or null; a window with no narrow arrangement
// passes null here and gets null back, so mirror() then fits only the wide arrangement.
const ControlPlace* rowOf(const WindowLayout* layout, std::string_view name) {
  if (!layout) return nullptr;
  for (const ControlPlace& row : layout->controls)
    if (row.name == name) return &row;
  return nullptr;
}

// The room a text kept on one line has: its width, as far as the window shows it.
double roomOf(const WindowLayout& layout, const ControlPlace& row) {
  // A row outside any frame is clipped at the client area's right edge. For example, a row at left
  // 3000 twips and 2000 wide, in a client 4000 wide, has 1000 twips of room. A row inside a frame
  // keeps its full width.
  const int shown = row.frame.empty()
                        ? std::min(row.place.width, layout.clientWidth - row.place.left)
                        : row.place.width;
  return static_cast<double>(shown) / kTwipsPerPixel;
}

// fitFont tries fonts against this room and measures each candidate with the page's own textWidth,
// so the font chosen matches what the browser will draw.
FontSpec fitted(const WindowLayout& layout, const ControlPlace& row, const std::string& text) {
  return fitFont(*row.look.font, roomOf(layout, row),
                 [&text](const FontSpec& font) { return textWidth(fontJson(font), text); });
}

}  // namespace

// The page window is built before any control is hooked, then each control is mirrored once so the
// page starts with its current state. A layout row naming a control the form lacks throws
// std::logic_error. The observers keep references into layout, so the layout must outlive the
// binder.
WindowBinder::WindowBinder(Form& form, const WindowLayout& layout, bool modal,
                           const std::vector<ControlHint>& hints)
    : form_(form), name_(form.name()), layout_(layout), narrow_(narrowLayout(layout.name)) {
  buildWindow(layoutJson(layout, form.caption(), modal, hints, narrow_, form.hearsMouseMoves()));
  for (const ControlPlace& row : layout.controls) {
    Control* control = form.find(row.name);
    if (!control) throw std::logic_error(name_ + " has no control " + std::string(row.name));
    bound_.push_back(control);
    control->setObserver([this, control, &row] { mirror(*control, row); });
    mirror(*control, row);
  }
  form_.setObserver([this] { mirrorForm(); });
  form_.onFocus = [this](Control& control) { focusControl(name_, control.name()); };
}

// Every observer and the focus hook are cleared before the page window is removed, so a later
// change to the form calls back into no binder that is gone.
WindowBinder::~WindowBinder() {
  for (Control* control : bound_) control->setObserver(nullptr);
  form_.setObserver(nullptr);
  form_.onFocus = nullptr;
  removeWindow(name_);
}

void WindowBinder::show() {
  mirrorForm();
  showWindow(name_);
}

void WindowBinder::mirror(const Control& control, const ControlPlace& row) {
  const auto* captioned = dynamic_cast<const Captioned*>(&control);
  // Only a captioned control whose row is marked to fit text and carries a font gets fitted fonts;
  // every other control is sent as it stands.
  if (!row.look.fitsText || !row.look.font || !captioned) {
    mirrorControl(name_, control.name(), controlStateJson(control));
    return;
  }
  // Kept on one line: the core picks the font from the page's own measure of the text, for
  // each arrangement the page may show.
  const std::string& text = captioned->caption();
  FittedFonts fonts{fitted(layout_, row, text), std::nullopt};
  // A narrow font is sent only when the phone arrangement has the same row and marks it for
  // fitting too; otherwise fonts.narrow stays empty.
  if (const ControlPlace* narrow = rowOf(narrow_, row.name);
      narrow && narrow->look.fitsText && narrow->look.font)
    fonts.narrow = fitted(*narrow_, *narrow, text);
  mirrorControl(name_, control.name(), controlStateJson(control, &fonts));
}

void WindowBinder::mirrorForm() {
  mirrorCaption(name_, form_.caption());
}

}  // namespace vendoria::web
