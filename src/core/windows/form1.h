// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/controls/check_box.h"
#include "core/controls/control_array.h"
#include "core/controls/form.h"
#include "core/controls/image.h"
#include "core/controls/report_area.h"
#include "core/controls/text_box.h"
#include "core/controls/timer.h"
#include "core/model/game_settings.h"
#include "core/model/locale_facts.h"
#include "core/model/random_source.h"
#include "core/model/stand_state.h"
#include "core/platform/platform.h"
#include "core/windows/stand.h"

namespace vendoria {

// Key and character codes the main window reacts to.
namespace Key {
inline constexpr int KeypadPlus = 107;
inline constexpr int LowerG = 103;
}  // namespace Key

enum class WindowState { Normal, Minimized, Maximized };

// The main window: every control with its designed caption, the state of the stand, and the
// services the game uses. The rules hold only `stand` and write their results through the
// display functions; the Qt view mirrors the controls.
class Form1 : public Form {
 public:
  Form1(Session& session, Platform& platform, RandomSource& random, LocaleFacts locale);

  // "Situação da Produção"
  Label Label2{"Label2", "Max. prod. 0"};
  ControlArray<Label> TiPo{"TiPo",
                           0,
                           {"Kg", "Kg", "l", "Un", "Pagtos./Dia:", "Preço", "Açúcar", "Limão",
                            "Água Mineral", "Salgadinhos (Sg)", "Empregados", "Qtd.", "Preço/Copo",
                            "Em caixa:", "Preço/Unid.", "Dia atual:", "0", "Estoque"}};
  Image Fig1{"Fig1", "Fig1"};
  Image Fig2{"Fig2", "Fig2"};
  Image Fig3{"Fig3", "Fig3"};
  Image Fig4{"Fig4", "Fig4"};
  ControlArray<Label> Label1{"Label1", 1, {"0", "0", "0", "0"}};
  ControlArray<Label> Label6{"Label6", 1, {"0", "0", "0", "0"}};
  Button Command5{"Command5", "Adq."};
  Button Command6{"Command6", "Adq."};
  Button Command7{"Command7", "Adq."};
  Button Command8{"Command8", "Adq."};
  ControlArray<Image> Image1{"Image1", 4, {"Image2(0)"}};
  Label Label5{"Label5", "0"};
  // "Meteurologia"
  Label Label4{"Label4", ""};
  Image Image5{"Image5", "Image6(1)"};
  Label Label10{"Label10", ""};
  // "Boletim de Vendas"
  ReportArea PicOutPut{"PicOutPut"};
  // "Venda"
  Image Image3{"Image3", "Image3"};
  Label Label3{"Label3", "0"};
  Button Command9{"Command9", "+"};
  TextBox Text1{"Text1", "0,50"};
  Image Image4{"Image4", "Fig4"};
  TextBox Text2{"Text2", "1,20"};
  Button Command1{"Command1", "Vá em frente..."};
  // On the window itself
  Label Label8{"Label8", "0"};
  CheckBox Check1{"Check1", "Evento privado"};
  Label Label9{"Label9", ""};
  Button Command2{"Command2", "Sair"};
  Button Command3{"Command3", "Sobre"};
  Button Command4{"Command4", "Placar"};
  Timer Timer1{"Timer1", 10};
  // Hidden picture sources, never shown.
  ControlArray<Image> Image2{
      "Image2", 0, {"Image2(0)", "Image2(1)", "Image2(2)", "Image2(3)", "Image2(4)", "Image2(5)"}};
  ControlArray<Image> Image6{"Image6", 1, {"Image6(1)", "Image6(2)", "Image6(3)", "Image6(4)"}};

  StandState State;
  Session& session;
  Platform& platform;
  RandomSource& random;
  const LocaleFacts locale;
  // This window's stand, as the rules take it.
  Stand stand{State, session, platform, random, locale, *this};

  // The window's outer top-left corner on the screen, in twips, and its state. The designed
  // place puts the client area at 2895, 1650 behind a 60-twip border and a 420-twip title bar.
  // The view moves the window when these change (the form's observer) and writes the player's
  // own moves and state changes back.
  float top() const { return top_; }
  float left() const { return left_; }
  WindowState windowState() const { return windowState_; }
  void setTop(float top) { assign(top_, top); }
  void setLeft(float left) { assign(left_, left); }
  void setWindowState(WindowState state) { assign(windowState_, state); }
  static constexpr float kDesignedTop = 1230;
  static constexpr float kDesignedLeft = 2835;

  // Window events. The game decides what each one does (see core/game); the window itself only
  // keeps a tick from starting while an earlier tick's box is open.
  void load() { fire(onLoad); }
  void activate();
  void tick();
  void keyDown(int keyCode) { fire(onKeyDown, keyCode); }
  void keyUp(int keyCode) { fire(onKeyUp, keyCode); }
  void keyPress(int charCode) { fire(onKeyPress, charCode); }
  // After any change of size or state: the window has no maximise button and never stays
  // maximised.
  void resize();
  std::function<void()> onLoad;
  std::function<void()> onTick;
  std::function<void(int)> onKeyDown;
  std::function<void(int)> onKeyUp;
  std::function<void(int)> onKeyPress;
  // The window's close button (or any other request to close it).
  std::function<void()> onCloseRequest;
  // The player's sound switch, which the Qt side adds to the window.
  void switchSound(bool on) { fire(onSoundSwitch, on); }
  std::function<void(bool)> onSoundSwitch;

 private:
  template <typename Handler, typename... Args>
  static void fire(const Handler& handler, Args... args) {
    if (handler) handler(args...);
  }
  bool inTick_ = false;
  float top_ = kDesignedTop;
  float left_ = kDesignedLeft;
  WindowState windowState_ = WindowState::Normal;
};

}  // namespace vendoria
