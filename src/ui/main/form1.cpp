/*
 * Keeps the main game window's controls and binds them to the game. The constructor registers the
 * controls and control arrays, hides Check1 and every image of Image2 and Image6, then has
 * wireHandlers bind each event to a game action that takes the form. load runs three start-up
 * steps, each through attempt. Ticks, keypad plus and the g key drive the same actions as the
 * mouse. HoldProduce is set while Command9 or keypad plus is held down and cleared on release.
 */
#include "ui/main/form1.h"

#include "model/day_cycle.h"
#include "model/high_score_file.h"
#include "model/new_game.h"
#include "model/prices.h"
#include "model/production.h"
#include "model/staff.h"
#include "model/supplies.h"
#include "ui/controls/attempt.h"
#include "ui/dialogs/frm_about.h"
#include "ui/dialogs/window_placement.h"
#include "ui/main/new_period.h"

namespace vendoria {

Form1::Form1(Session& session, Platform& platform, RandomSource& random, LocaleFacts locale)
    : Form("Form1", "Vendoria"),
      session(session),
      platform(platform),
      random(random),
      locale(std::move(locale)) {
  add(Label2);
  addArray(TiPo);
  add(Fig1, Fig2, Fig3, Fig4);
  addArray(Label1);
  addArray(Label6);
  add(Command5, Command6, Command7, Command8);
  addArray(Image1);
  add(Label5, Label4, Image5, Label10, PicOutPut, Image3, Label3, Command9, Text1, Image4, Text2,
      Command1, Label8, Check1, Label9, Command2, Command3, Command4, Timer1);
  addArray(Image2);
  addArray(Image6);
  Check1.setVisible(false);
  Image2.forEach([](Image& image) { image.setVisible(false); });
  Image6.forEach([](Image& image) { image.setVisible(false); });
  wireHandlers();
}

void Form1::wireHandlers() {
  Command1.onClick = [this] { nextDay(*this); };

  // Each supply ties a buy button to its picture; the supply is copied into every handler, so each
  // keeps its own.
  const auto wireSupply = [this](Button& button, Image& picture, Supply supply) {
    button.onClick = [this, supply] { buyPortion(*this, supply); };
    picture.onMouseDown = [this, supply](MouseButton) { pressSupplyPicture(*this, supply); };
    picture.onMouseUp = [this, supply](MouseButton) { releaseSupplyPicture(*this, supply); };
  };
  wireSupply(Command5, Fig1, Supply::Sugar);
  wireSupply(Command6, Fig2, Supply::Lemon);
  wireSupply(Command7, Fig3, Supply::Water);
  wireSupply(Command8, Fig4, Supply::Snacks);
  // Label1 runs from first() to last() inclusive; the index is copied into each handler, so each
  // label buys its own lot.
  for (int index = Label1.first(); index <= Label1.last(); ++index)
    Label1[index].onClick = [this, index] { buyBulkLot(*this, index); };

  Command9.onClick = [this] { produceBatch(*this); };
  // HoldProduce is kHeld from press to release of any mouse button on Command9; keyDown and keyUp
  // set and clear it the same way.
  Command9.onMouseDown = [this](MouseButton) { State.HoldProduce = kHeld; };
  Command9.onMouseUp = [this](MouseButton) { State.HoldProduce = 0; };
  Label3.onClick = [this] { produceUpToMaximum(*this); };

  Image1[4].onClick = [this] { hireEmployee(*this); };
  Label5.onClick = [this] { fireEmployee(*this); };

  Text1.onChange = [this] { checkCupPrice(*this); };
  Check1.onClick = [this] { privateEventClick(*this); };

  Timer1.onTick = [this] { tick(); };

  Command2.onClick = [this] { quitAfterConfirmation(*this); };
  // The about dialog lives on the stack for this click only, so it is shown modally and ends with
  // the lambda.
  Command3.onClick = [this] {
    frmAbout about(platform, locale);
    platform.showModal(about);
  };
  Command4.onClick = [this] { scoreboardOrNewPeriod(*this); };
  onCloseRequest = [this] { closeMainWindow(*this); };
}

// The steps of the window's load are each attempted on their own.
void Form1::load() {
  attempt([this] { RestoreWindowPosition(*this); });
  attempt([this] { LoadHighScores(session.HighScores); });
  attempt([this] { CaRReGa(*this); });
}

void Form1::activate() { setFocus(Command9); }

void Form1::resize() {
  // A maximized window is put back to its normal size whenever a resize reports it.
  if (windowState() == WindowState::Maximized) setWindowState(WindowState::Normal);
}

// A tick that opened a message box must not run again until the box has closed, so a tick
// arriving meanwhile (from the box's own event loop) is dropped.
void Form1::tick() {
  if (inTick_) return;
  inTick_ = true;
  // && stops early: heldProduction runs only when heldPurchases returned true, and the maximum is
  // refreshed only when both did.
  if (heldPurchases(*this) && heldProduction(*this)) refreshMaxProduction(*this);
  inTick_ = false;
}

void Form1::keyDown(int keyCode) {
  if (keyCode != Key::KeypadPlus) return;
  setFocus(Command9);
  State.HoldProduce = kHeld;
}

void Form1::keyUp(int keyCode) {
  if (keyCode == Key::KeypadPlus) State.HoldProduce = 0;
}

void Form1::keyPress(int charCode) {
  // The g key stands for Command1 only while that button is enabled.
  if (charCode == Key::LowerG && Command1.enabled()) nextDay(*this);
}

}  // namespace vendoria
