// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/layout_json.h"

#include <cstdlib>

#include "core/controls/check_box.h"
#include "core/controls/image.h"
#include "core/controls/link.h"
#include "core/controls/report_area.h"
#include "core/controls/stand_ins.h"
#include "core/controls/text_box.h"
#include "core/rules/window_placement.h"
#include "web/json_text.h"

namespace vendoria::web {
namespace {

// System colours are the page's CSS variables, so one style sheet decides them.
std::string cssColor(const Color& color) {
  // Rgb becomes a string such as "rgb(255,0,0)", and System a string naming the page's variable by
  // its index, so 8 gives "var(--system-8)". Inherit, and any kind outside the cases, falls
  // through to JSON null, which callers embed raw.
  switch (color.kind) {
    case Color::Kind::Rgb:
      return jsonString("rgb(" + std::to_string(color.red) + "," + std::to_string(color.green) +
                        "," + std::to_string(color.blue) + ")");
    case Color::Kind::System:
      return jsonString("var(--system-" + std::to_string(color.system) + ")");
    case Color::Kind::Inherit:
      break;
  }
  return "null";
}

// A twips rectangle as the array [left,top,width,height], e.g. [120,240,1215,375].
std::string place(const Twips& twips) {
  return "[" + std::to_string(twips.left) + "," + std::to_string(twips.top) + "," +
         std::to_string(twips.width) + "," + std::to_string(twips.height) + "]";
}

}  // namespace

// The family goes through fontStandIn before it is written. Points go through JsonObject::number's
// %.17g, so 8.25 stays 8.25.
std::string fontJson(const FontSpec& wanted) {
  return JsonObject{}
      .text("family", fontStandIn(wanted.family))
      .number("points", wanted.points)
      .flag("bold", wanted.bold)
      .str();
}

namespace {

std::string font(const FontSpec& wanted) {
  return fontJson(wanted);
}

// An enum value outside the cases falls through to "label", so only these eight names can reach
// the page.
const char* kindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      return "label";
    case ControlKind::Button:
      return "button";
    case ControlKind::TextBox:
      return "textbox";
    case ControlKind::CheckBox:
      return "checkbox";
    case ControlKind::OptionButton:
      return "option";
    case ControlKind::Link:
      return "link";
    case ControlKind::Image:
      return "image";
    case ControlKind::DrawingArea:
      return "drawing";
  }
  return "label";
}

// Left and any value outside the cases both give "left".
const char* alignName(Align align) {
  switch (align) {
    case Align::Right:
      return "right";
    case Align::Center:
      return "center";
    case Align::Left:
      break;
  }
  return "left";
}

// Bare shares the fallback with values outside the cases.
const char* frameName(WindowFrame frame) {
  switch (frame) {
    case WindowFrame::Main:
      return "main";
    case WindowFrame::Dialog:
      return "dialog";
    case WindowFrame::DialogNoClose:
      return "dialog-no-close";
    case WindowFrame::Tool:
      return "tool";
    case WindowFrame::Bare:
      break;
  }
  return "bare";
}

// Own is also the fallback for values outside the cases.
const char* roleName(AccessRole role) {
  switch (role) {
    case AccessRole::Own:
      return "own";
    case AccessRole::Group:
      return "group";
    case AccessRole::Separator:
      return "separator";
    case AccessRole::Button:
      return "button";
    case AccessRole::Graphic:
      return "graphic";
    case AccessRole::Figure:
      return "figure";
    case AccessRole::RadioButton:
      return "radio";
    case AccessRole::Decoration:
      return "decoration";
    case AccessRole::List:
      return "list";
    case AccessRole::ListEntry:
      return "listEntry";
  }
  return "own";
}

// Colours pass through cssColor, so an inherited colour arrives as null. An absent font also
// arrives as null rather than as a font object.
std::string look(const Look& look) {
  return JsonObject{}
      .flag("opaque", look.opaque)
      .raw("back", cssColor(look.back))
      .raw("fore", cssColor(look.fore))
      .flag("border", look.border)
      .text("align", alignName(look.align))
      .flag("autoSize", look.autoSize)
      .raw("font", look.font ? font(*look.font) : "null")
      .text("pointer", look.pointer)
      .flag("decimal", look.decimal)
      .flag("fitsText", look.fitsText)
      .str();
}

// Used for the stacking and the tab order, kept in their given order.
std::string names(std::span<const std::string_view> list) {
  return jsonArray(list, [](std::string_view name) { return jsonString(name); });
}

// A window that opens at a place of its own on the desktop's screen: that place measured from
// the main window's outer top left where it first opens, since the page has no screen of its own
// and always shows the main window in the middle.
std::string opensAt(const WindowLayout& layout) {
  // A centred window gets null. Otherwise the main window's default place, held as decimal text,
  // is parsed and subtracted: a layout at left 3000, top 2000 with defaults "1200" and "900" opens
  // at [1800,1100].
  if (layout.centred) return "null";
  const long mainLeft = std::strtol(Placement::DefaultLeft, nullptr, 10);
  const long mainTop = std::strtol(Placement::DefaultTop, nullptr, 10);
  return "[" + std::to_string(layout.left - mainLeft) + "," + std::to_string(layout.top - mainTop) +
         "]";
}

}  // namespace

// Each element table is turned into a JSON array first, and then all of them are composed into one
// object. The narrow arrangement is written by calling this function again with no hints and
// hearsMoves left false, so the narrow copy carries no hints and its own narrow is null. Nesting
// therefore stops at one level.
std::string layoutJson(const WindowLayout& layout, const std::string& caption, bool modal,
                       const std::vector<ControlHint>& hints, const WindowLayout* narrow,
                       bool hearsMoves) {
  const std::string frames = jsonArray(layout.frames, [](const FramePlace& frame) {
    return JsonObject{}
        .text("name", frame.name)
        .text("caption", frame.caption)
        .raw("place", place(frame.place))
        .raw("font", font(frame.font))
        .flag("edge", frame.edge)
        .str();
  });
  // The hatch travels as a flag that is true only for the diagonal-cross pattern; every other
  // Hatch value is written as false.
  const std::string shapes = jsonArray(layout.shapes, [](const ShapePlace& shape) {
    return JsonObject{}
        .text("name", shape.name)
        .text("frame", shape.frame)
        .raw("place", place(shape.place))
        .raw("fill", cssColor(shape.fill))
        .raw("border", cssColor(shape.border))
        .flag("hatch", shape.hatch == Hatch::DiagonalCross)
        .raw("hatchColor", cssColor(shape.hatchColor))
        .str();
  });
  // Each line's two ends become [x,y] arrays named from and to.
  const std::string lines = jsonArray(layout.lines, [](const LinePlace& line) {
    return JsonObject{}
        .text("name", line.name)
        .text("frame", line.frame)
        .raw("from", "[" + std::to_string(line.x1) + "," + std::to_string(line.y1) + "]")
        .raw("to", "[" + std::to_string(line.x2) + "," + std::to_string(line.y2) + "]")
        .raw("color", cssColor(line.color))
        .number("width", line.width)
        .str();
  });
  // A control's fixed description only; what it shows now is written separately by
  // controlStateJson.
  const std::string controls = jsonArray(layout.controls, [](const ControlPlace& row) {
    return JsonObject{}
        .text("name", row.name)
        .text("kind", kindName(row.kind))
        .text("frame", row.frame)
        .raw("place", place(row.place))
        .raw("look", look(row.look))
        .str();
  });
  // One object per hint. readWith becomes an array of names, and that array is empty when the hint
  // lists none.
  const std::string hintRows = jsonArray(hints, [](const ControlHint& hint) {
    return JsonObject{}
        .text("control", hint.control)
        .text("role", roleName(hint.role))
        .text("name", hint.name)
        .text("unit", hint.unit)
        .text("tip", hint.tip)
        .raw("readWith",
             jsonArray(hint.readWith, [](const std::string& name) { return jsonString(name); }))
        .str();
  });
  // The keys are written in this order, each once. The at key is null for a centred window, and
  // narrow is null when no narrow arrangement was passed.
  return JsonObject{}
      .text("name", layout.name)
      .text("caption", caption)
      .flag("modal", modal)
      .number("width", layout.clientWidth)
      .number("height", layout.clientHeight)
      .raw("font", font(layout.font))
      .raw("background", cssColor(layout.background))
      .text("frame", frameName(layout.frame))
      .raw("at", opensAt(layout))
      .raw("frames", frames)
      .raw("shapes", shapes)
      .raw("lines", lines)
      .raw("controls", controls)
      .raw("stacking", names(layout.stacking))
      .raw("tabOrder", names(layout.tabOrder))
      .text("defaultButton", layout.defaultButton)
      .text("cancelButton", layout.cancelButton)
      .raw("hints", hintRows)
      .raw("narrow", narrow ? layoutJson(*narrow, caption, modal, {}) : "null")
      .flag("hearsMoves", hearsMoves)
      .str();
}

// Builds a control's current state by testing its dynamic type. Fitted fonts come first, with
// narrowFont written only when one was fitted. The first chain writes text: a text box's text plus
// its maxLength, or else a captioned control's caption, so only one text key is written. The
// second chain adds at most one field, from the first type that matches: a check box's mark, an
// option's selection, a link's underline, an image's picture or a report area's lines.
std::string controlStateJson(const Control& control, const FittedFonts* fitted) {
  JsonObject state;
  if (fitted) {
    state.raw("font", fontJson(fitted->design));
    if (fitted->narrow) state.raw("narrowFont", fontJson(*fitted->narrow));
  }
  state.flag("visible", control.visible()).flag("enabled", control.enabled());
  if (const auto* box = dynamic_cast<const TextBox*>(&control)) {
    state.text("text", box->text()).number("maxLength", box->maxLength());
  } else if (const auto* captioned = dynamic_cast<const Captioned*>(&control)) {
    state.text("text", captioned->caption());
  }
  if (const auto* check = dynamic_cast<const CheckBox*>(&control)) {
    state.flag("checked", check->checked());
  } else if (const auto* option = dynamic_cast<const OptionButton*>(&control)) {
    state.flag("checked", option->selected());
  } else if (const auto* link = dynamic_cast<const Link*>(&control)) {
    state.flag("underlined", link->underlined());
  } else if (const auto* image = dynamic_cast<const Image*>(&control)) {
    // Both the picture's name and what pictureAsset gives for it are sent.
    state.text("picture", image->picture()).text("asset", pictureAsset(image->picture()));
  } else if (const auto* report = dynamic_cast<const ReportArea*>(&control)) {
    state.raw("lines",
              jsonArray(report->lines(), [](const std::string& line) { return jsonString(line); }));
  }
  return state.str();
}

// Each button becomes a two-element array [caption, answer], with the caption passed through
// plainCaption, e.g. ["OK",1]. The dismiss value is written as a plain number.
std::string boxStyleJson(const BoxStyle& style) {
  const std::string buttons = jsonArray(style.buttons, [](const BoxButton& button) {
    return "[" + jsonString(plainCaption(button.caption)) + "," + std::to_string(button.answer) +
           "]";
  });
  return JsonObject{}
      .text("icon", boxIconName(style.icon))
      .raw("buttons", buttons)
      .number("dismiss", style.dismiss)
      .str();
}

}  // namespace vendoria::web
