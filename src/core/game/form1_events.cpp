// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/form1_events.h"

#include "core/game/period_windows.h"
#include "core/platform/attempt.h"
#include "core/rules/high_score_table.h"
#include "core/rules/new_game.h"
#include "core/rules/prices.h"
#include "core/rules/production.h"
#include "core/rules/sound.h"
#include "core/rules/staff.h"
#include "core/rules/supplies.h"
#include "core/rules/window_placement.h"
#include "core/windows/frm_about.h"

namespace vendoria {
namespace {

// Each handler captures the form by reference and the supply by value, so the form must outlive
// its controls' handlers. The picture's press and release go to rules of their own, apart from the
// button's click.
void connectSupply(Form1& form, Button& button, Image& picture, Supply supply) {
  button.onClick = [&form, supply] { buyPortion(form.stand, supply); };
  picture.onMouseDown = [&form, supply](MouseButton) { pressSupplyPicture(form.stand, supply); };
  picture.onMouseUp = [&form, supply](MouseButton) { releaseSupplyPicture(form.stand, supply); };
}

void connectControls(Form1& form) {
  form.Command1.onClick = [&form] { playNextDay(form.stand); };

  connectSupply(form, form.Command5, form.Fig1, Supply::Sugar);
  connectSupply(form, form.Command6, form.Fig2, Supply::Lemon);
  connectSupply(form, form.Command7, form.Fig3, Supply::Water);
  connectSupply(form, form.Command8, form.Fig4, Supply::Snacks);
  // Label1 is indexed from first() to last(). Each label captures its own index, so the lot bought
  // is the one clicked.
  for (int index = form.Label1.first(); index <= form.Label1.last(); ++index)
    form.Label1[index].onClick = [&form, index] { buyBulkLot(form.stand, index); };

  form.Command9.onClick = [&form] { produceBatch(form.stand); };
  // Pressing Command9 sets HoldProduce to kHeld and releasing sets it back to 0, while a completed
  // click also produces one batch.
  form.Command9.onMouseDown = [&form](MouseButton) { form.State.HoldProduce = kHeld; };
  form.Command9.onMouseUp = [&form](MouseButton) { form.State.HoldProduce = 0; };
  form.Label3.onClick = [&form] { produceUpToMaximum(form.stand); };

  form.Image1[4].onClick = [&form] { hireEmployee(form.stand); };
  form.Label5.onClick = [&form] { fireEmployee(form.stand); };

  // Text1 runs its change handler on the program's writes too, nested inside setText, so
  // checkCupPrice also answers the program's own changes of the price text.
  form.Text1.onChange = [&form] { checkCupPrice(form.stand); };
  form.Check1.onClick = [&form] { privateEventClick(form.stand); };

  form.Timer1.onTick = [&form] { form.tick(); };

  form.Command2.onClick = [&form] { quitAfterConfirmation(form.stand); };
  form.Command3.onClick = [&form] {
    // The About window lives only for this click: it is built here, shown modal, and destroyed
    // once showModal returns.
    frmAbout about(form.platform, form.locale);
    form.platform.showModal(about);
  };
  form.Command4.onClick = [&form] { scoreboardOrNewPeriod(form.stand); };
}

void connectWindow(Form1& form, MainWindowStart start) {
  // The steps of the window's load are each attempted on their own.
  form.onLoad = [&form, start] {
    attempt(form.platform, [&form] { RestoreWindowPosition(form.stand); });
    attempt(form.platform, [&form] { loadHighScoreTable(form.stand); });
    // A kept period was written into the window before the handlers were connected, so only a new
    // game runs CaRReGa here.
    if (start == MainWindowStart::NewGame) attempt(form.platform, [&form] { CaRReGa(form.stand); });
  };
  form.onTick = [&form] {
    if (heldPurchases(form.stand) && heldProduction(form.stand)) refreshMaxProduction(form.stand);
  };
  form.onKeyDown = [&form](int keyCode) {
    // Keypad plus stands in for holding Command9: it takes the focus and sets the hold, and
    // releasing the key clears the hold.
    if (keyCode != Key::KeypadPlus) return;
    form.setFocus(form.Command9);
    form.State.HoldProduce = kHeld;
  };
  form.onKeyUp = [&form](int keyCode) {
    if (keyCode == Key::KeypadPlus) form.State.HoldProduce = 0;
  };
  form.onKeyPress = [&form](int charCode) {
    // 'g' plays a day only while Command1 is enabled, so the key never does what the disabled
    // button cannot.
    if (charCode == Key::LowerG && form.Command1.enabled()) playNextDay(form.stand);
  };
  form.onCloseRequest = [&form] { closeMainWindow(form.stand); };
  form.onSoundSwitch = [&form](bool on) {
    // A switch to the state already set does nothing.
    if (on != form.session.SoundOn) setSoundOn(form.session, form.platform, on);
  };
}

}  // namespace

void connectForm1(Form1& form, MainWindowStart start) {
  connectControls(form);
  connectWindow(form, start);
}

}  // namespace vendoria
