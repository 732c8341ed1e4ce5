// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/windows/frm_about.h"

#include "core/model/number_text.h"
#include "core/platform/attempt.h"
#include "core/windows/maker.h"

namespace vendoria {
namespace {

// The game is free software: the notice and the terms say so, and that it comes without
// warranty, in the player's language.
inline constexpr const char* kRights = "© 2003 Tavrenko. Licença GNU GPL v3 ou posterior.";
// Label1(1) shows this paragraph in its fixed box of 4020 by 1725.
inline constexpr const char* kTerms =
    "Este jogo é software livre: você pode redistribuí-lo e modificá-lo nos termos da Licença "
    "Pública Geral GNU, versão 3 ou (a seu critério) qualquer versão posterior. Ele é "
    "distribuído sem nenhuma garantia, nem mesmo a de adequação a qualquer finalidade. "
    "Para conhecer as novidades e outros jogos, visite o meu site!";
// The title of both failure messages in openLink.
inline constexpr const char* kOpenFailureTitle = "Web Access";

}  // namespace

// Label1 indexes 0 to 7 must match the layout's Label1(n) places. For example, index 1 is kTerms
// and index 6 is kRights.
frmAbout::frmAbout(Platform& platform, LocaleFacts locale)
    : Dialog("frmAbout", "   Tavrenko software"),
      Label1("Label1", 0,
             {"Contato:", kTerms, "Software criado e escrito por:", "Tavrenko",
              "|--- Edição 2003 ---|", "Tavrenko", kRights,
              "Lá há outros softwares de minha autoria e muito mais =)"}),
      lblWeb("lblWeb", 0, {Maker::WebSiteText, Maker::MailText, Maker::SecondWebSiteText}),
      platform_(platform),
      locale_(std::move(locale)) {
  // Tags hold the full targets, with scheme, that openLink opens. The captions show only the short
  // text.
  lblWeb[0].Tag = Maker::WebSite;
  lblWeb[1].Tag = Maker::Mail;
  lblWeb[2].Tag = Maker::SecondWebSite;
  // In the order they are drawn, the topmost first.
  add(cmdOK, Label1[7], Label1[6], Label1[5], lblWeb[2], Label1[1], Label1[0], Label1[4], Label1[3],
      Label1[2], lblWeb[1], lblWeb[0], img1, lblApp);
  cmdOK.onClick = [this] { close(); };
  // i is captured by value, so each link opens its own index.
  for (int i = lblWeb.first(); i <= lblWeb.last(); ++i)
    lblWeb[i].onClick = [this, i] { openLink(i); };
}

void frmAbout::load() {
  // Each step runs under its own attempt, so a failing step is skipped alone and the later steps
  // still run.
  attempt(platform_, [this] { img1.setPicture(icon_); });
  attempt(platform_, [this] {
    const AppFacts facts = platform_.appFacts();
    lblApp.setCaption(facts.title + " " + std::to_string(facts.major) + "." +
                      std::to_string(facts.minor));
  });
  // Runs after img1 has taken the picture, so icon() turns empty only once the image holds it.
  attempt(platform_, [this] {
    icon_.clear();
    changed();
  });
  // With title Vendoria, major 1 and minor 2 the caption is "Vendoria 1.2". A revision of 0 leaves
  // it as it is, and any other revision adds " (Build " and the formatted number.
  attempt(platform_, [this] {
    const int revision = platform_.appFacts().revision;
    if (revision != 0)
      lblApp.setCaption(lblApp.caption() + " (Build " +
                        formatPattern(std::int64_t{revision}, Pattern::Build, locale_));
  });
}

void frmAbout::mouseMove(Control& over) {
  // A link under the mouse is underlined, and only if it is not underlined already. The bare
  // dialog or any Label1 clears all underlines. Other controls, such as cmdOK or img1, leave the
  // underlines as they are.
  if (const int i = linkIndex(over); i >= 0) {
    if (!lblWeb[i].underlined()) lblWeb[i].setUnderlined(true);
  } else if (&over == this || isLabel1(over)) {
    clearUnderlines();
  }
}

void frmAbout::openLink(int index) {
  attempt(platform_, [&] {
    const std::string target = lblWeb[index].Tag;
    const OpenResult result = platform_.openDocument(target);
    // A non-zero errorNumber means the call itself failed. Otherwise a code of 32 or less still
    // counts as a failure; for example, code 2 shows "Unable to open document (2)".
    if (result.errorNumber != 0) {
      platform_.showMessage(result.errorText + " (" + std::to_string(result.errorNumber) + ")",
                            MessageStyle::Stop, kOpenFailureTitle);
    } else if (result.code <= 32) {
      platform_.showMessage("Unable to open document (" + std::to_string(result.code) + ")",
                            MessageStyle::Stop, kOpenFailureTitle);
    }
  });
  // Runs after the attempt, whether the open succeeded or failed.
  clearUnderlines();
}

void frmAbout::clearUnderlines() {
  for (int i = lblWeb.first(); i <= lblWeb.last(); ++i)
    if (lblWeb[i].underlined()) lblWeb[i].setUnderlined(false);
}

// Matches by address, not caption, so labels 3 and 5, which have the same text, stay distinct.
bool frmAbout::isLabel1(const Control& control) {
  for (int i = Label1.first(); i <= Label1.last(); ++i)
    if (&Label1[i] == &control) return true;
  return false;
}

int frmAbout::linkIndex(const Control& control) {
  for (int i = lblWeb.first(); i <= lblWeb.last(); ++i)
    if (&lblWeb[i] == &control) return i;
  // -1 is the no-link result that mouseMove tests with i >= 0.
  return -1;
}

}  // namespace vendoria
