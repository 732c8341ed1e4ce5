// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/platform/qt_platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QUrl>
#include <cstdio>

#include "core/controls/form.h"
#include "core/controls/look.h"
#include "core/platform/box_style.h"
#include "qt/platform/desktop_identity.h"

namespace vendoria {
namespace {

QString qs(const std::string& text) {
  return QString::fromStdString(text);
}

// What openDocument returns. Above 32 is success; 32 or less is the failure's own code.
namespace OpenCode {
constexpr int Opened = 42;
constexpr int NotFound = 2;    // a file target that does not exist
constexpr int NoHandler = 31;  // the desktop has no handler for it, or refused to start one
}  // namespace OpenCode
// Raised (errorNumber) rather than returned: the target is not an address at all.
constexpr int kInvalidTargetError = 5;

QMessageBox::Icon boxIcon(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Stop:
      return QMessageBox::Critical;
    case BoxIcon::Question:
      return QMessageBox::Question;
    case BoxIcon::Exclamation:
      return QMessageBox::Warning;
    case BoxIcon::Information:
      return QMessageBox::Information;
    case BoxIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton standardButton(int answer) {
  switch (answer) {
    case Answer::Cancel:
      return QMessageBox::Cancel;
    case Answer::Yes:
      return QMessageBox::Yes;
    case Answer::No:
      return QMessageBox::No;
    case Answer::Retry:
      return QMessageBox::Retry;
    default:
      return QMessageBox::Ok;
  }
}

int answerFor(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Ok:
      return Answer::Ok;
    case QMessageBox::Cancel:
      return Answer::Cancel;
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Retry:
      return Answer::Retry;
    default:
      return 0;
  }
}

}  // namespace

QtPlatform::QtPlatform() : exitReceiver_(std::make_unique<QObject>()) {}
QtPlatform::~QtPlatform() = default;

int QtPlatform::showMessage(const std::string& text, int style, const std::string& title) {
  const BoxStyle look = decodeBoxStyle(style);
  if (ended_) return look.dismiss;
  QMessageBox::StandardButtons buttons;
  for (const BoxButton& button : look.buttons) buttons |= standardButton(button.answer);
  QMessageBox box(boxIcon(look.icon), qs(title.empty() ? appFacts().title : title), qs(text),
                  buttons, QApplication::activeWindow());
  // The buttons' captions are the game's own, whatever language Qt speaks.
  for (const BoxButton& button : look.buttons)
    box.button(standardButton(button.answer))->setText(QString::fromUtf8(button.caption));
  // Game texts are plain: a '<' must not turn them into markup, and '\n' breaks the line.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(standardButton(look.buttons.front().answer));
  box.setEscapeButton(standardButton(look.dismiss));
  box.exec();
  // No button clicked means the box was closed some other way (the program ending, say).
  const int answer = box.clickedButton() ? answerFor(box.standardButton(box.clickedButton())) : 0;
  return answer != 0 ? answer : look.dismiss;
}

void QtPlatform::beep() {
  QApplication::beep();
}

void QtPlatform::playSound(const std::string& name) {
  clips_.play(name);
}

std::string QtPlatform::readSetting(const std::string& application, const std::string& section,
                                    const std::string& key, const std::string& fallback) {
  const QSettings settings(qs(application), qs(section));
  const QVariant value = settings.value(qs(key));
  // The file may have been edited by hand: an unquoted "1,5" comes back as a list.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(',').toStdString();
  if (value.isValid() && value.canConvert<QString>()) {
    QVariant text = value;
    if (text.convert(QMetaType::fromType<QString>())) return text.toString().toStdString();
  }
  return fallback;
}

void QtPlatform::writeSetting(const std::string& application, const std::string& section,
                              const std::string& key, const std::string& value) {
  QSettings settings(qs(application), qs(section));
  settings.setValue(qs(key), qs(value));
  // Written through at once, so ending the program never loses it. A failure is ignored.
  settings.sync();
}

OpenResult QtPlatform::openDocument(const std::string& target) {
  const QUrl url(qs(target), QUrl::StrictMode);
  if (target.empty() || !url.isValid())
    return {0, kInvalidTargetError, "Endereço inválido: \"" + target + "\""};
  QUrl resolved = url;
  if (url.scheme().isEmpty()) {
    // No scheme: a document path, relative to the working folder.
    const QFileInfo file(url.path());
    if (!file.exists()) return {OpenCode::NotFound, 0, {}};
    resolved = QUrl::fromLocalFile(file.absoluteFilePath());
  }
  bool opened = false;
  withoutSoundStreamNames([&] { opened = QDesktopServices::openUrl(resolved); });
  return {opened ? OpenCode::Opened : OpenCode::NoHandler, 0, {}};
}

ScreenTwips QtPlatform::screenTwips() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || screen->size().isEmpty()) return {};
  return {screen->size().width() * kTwipsPerPixel, screen->size().height() * kTwipsPerPixel};
}

void QtPlatform::setDialogView(const std::string& dialogName, DialogViewFactory factory) {
  views_[dialogName] = std::move(factory);
}

void QtPlatform::showModal(Dialog& dialog) {
  std::unique_ptr<QDialog> view;
  if (const auto found = views_.find(dialog.name()); found != views_.end() && found->second)
    view = found->second(dialog, QApplication::activeWindow());
  const QPointer<QDialog> shown = view.get();
  dialog.onClose = [shown] {
    if (shown) shown->done(QDialog::Accepted);
  };
  // As with any window, the load runs before it is shown and may close it straight away.
  dialog.load();
  if (view && !dialog.closed() && !ended_) view->exec();
  // Closed by the view's own close button or Esc, or there is no view: the core hears of it.
  dialog.close();
  dialog.onClose = nullptr;
}

void QtPlatform::endProgram() {
  if (ended_) return;
  ended_ = true;
  // Settings are already on disk (writeSetting syncs). Hiding, unlike closing, sends no close
  // event, so no window's handler runs; a dialog or box waiting in exec() returns at once.
  clips_.stop();
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  // Leaves every running event loop, the nested ones of open boxes included; any later
  // exec() returns at once. If the main loop has not started yet (the end came during
  // start-up), its start would forget that request, so it is repeated once the loop runs.
  QCoreApplication::exit(0);
  QMetaObject::invokeMethod(
      exitReceiver_.get(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void QtPlatform::stepSkipped(const std::string& why) {
  std::string line = why;
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  std::fprintf(stderr, "vendoria: skipped a failing step: %s\n", line.c_str());
}

}  // namespace vendoria
