// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/platform/box_style.h"

#include "core/platform/platform.h"

namespace vendoria {
namespace {

// Yes, No and Retry carry an access key mark. OK and Cancel have none.
constexpr BoxButton kOk{Answer::Ok, "OK"};
constexpr BoxButton kCancel{Answer::Cancel, "Cancelar"};
constexpr BoxButton kYes{Answer::Yes, "&Sim"};
constexpr BoxButton kNo{Answer::No, "&Não"};
constexpr BoxButton kRetry{Answer::Retry, "&Repetir"};

BoxIcon icon(int style) {
  // Bits 0x70 hold the icon. A combination other than the four known ones, such as 16|64, shows no
  // icon.
  switch (style & 0x70) {
    case 16:
      return BoxIcon::Stop;
    case 32:
      return BoxIcon::Question;
    case 48:
      return BoxIcon::Exclamation;
    case 64:
      return BoxIcon::Information;
    default:
      return BoxIcon::None;
  }
}

}  // namespace

BoxStyle decodeBoxStyle(int style) {
  BoxStyle box;
  box.icon = icon(style);
  // Example: YesNoExclamation, 52, is 48 + 4, so it gets the exclamation icon, Yes then No, and
  // Esc answers No. Sets 0 and 2 and any other number fall to OK alone.
  switch (style & 0x0f) {
    case 1:
      box.buttons = {kOk, kCancel};
      box.dismiss = Answer::Cancel;
      break;
    case 3:
      box.buttons = {kYes, kNo, kCancel};
      box.dismiss = Answer::Cancel;
      break;
    case 4:
      box.buttons = {kYes, kNo};
      box.dismiss = Answer::No;
      break;
    case 5:
      box.buttons = {kRetry, kCancel};
      box.dismiss = Answer::Cancel;
      break;
    default:
      box.buttons = {kOk};
      box.dismiss = Answer::Ok;
      break;
  }
  return box;
}

// Drops every '&', so "&Não" becomes "Não". The caption must not be null.
std::string plainCaption(const char* caption) {
  std::string plain;
  for (const char* c = caption; *c; ++c)
    if (*c != '&') plain += *c;
  return plain;
}

const char* boxIconName(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Stop:
      return "stop";
    case BoxIcon::Question:
      return "question";
    case BoxIcon::Exclamation:
      return "exclamation";
    case BoxIcon::Information:
      return "information";
    case BoxIcon::None:
      break;
  }
  // BoxIcon::None and any value outside the enum get the empty name.
  return "";
}

}  // namespace vendoria
