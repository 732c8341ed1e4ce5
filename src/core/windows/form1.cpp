// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/windows/form1.h"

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
}

void Form1::activate() {
  setFocus(Command9);
}

void Form1::resize() {
  if (windowState() == WindowState::Maximized) setWindowState(WindowState::Normal);
}

// A tick that opened a message box must not run again until the box has closed, so a tick
// arriving meanwhile (from the box's own event loop) is dropped.
void Form1::tick() {
  if (inTick_) return;
  inTick_ = true;
  fire(onTick);
  inTick_ = false;
}

}  // namespace vendoria
