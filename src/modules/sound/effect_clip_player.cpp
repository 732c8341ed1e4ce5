// SPDX-License-Identifier: GPL-3.0-or-later

// The sound module: plays the clips with Qt Multimedia, whose libraries the program loads only
// with the first clip.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <cstdio>
#include <map>
#include <memory>

#include "qt/platform/clip_player.h"

namespace vendoria {
namespace {

// Qt's audio back end reports a missing sound server on standard error as it starts; asking
// for the devices happens with those messages held back, and the player says it once itself.
// Only the asking thread's messages are held back; the window's thread goes on meanwhile.
QtMessageHandler qtHandler = nullptr;
QThread* asking = nullptr;
void dropMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (QThread::currentThread() != asking && qtHandler) qtHandler(type, context, text);
}

bool anyAudioOutput() {
  asking = QThread::currentThread();
  qtHandler = qInstallMessageHandler(dropMessage);
  const bool found = !QMediaDevices::audioOutputs().isEmpty();
  qInstallMessageHandler(qtHandler);
  return found;
}

class EffectClipPlayer : public ClipPlayer {
 public:
  void play(const QString& clip) override {
    std::unique_ptr<QSoundEffect>& effect = effects_[clip];
    if (!effect) {
      effect = std::make_unique<QSoundEffect>();
      QObject::connect(effect.get(), &QSoundEffect::playingChanged, [this] {
        if (onChange) onChange();
      });
      effect->setSource(QUrl("qrc" + clip));
    }
    stop();
    current_ = effect.get();
    current_->play();
  }
  void stop() override {
    if (current_) current_->stop();
  }
  bool playing(const QString& clip) const override {
    const auto found = effects_.find(clip);
    return found != effects_.end() && found->second->isPlaying();
  }

 private:
  // One effect per clip, made at its first use and kept so it is decoded only once.
  std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
  QSoundEffect* current_ = nullptr;
};

// Without an audio device the clips play in silence: the last one started plays until it is
// stopped or cut off, and nothing is decoded or warned about at every clip.
class SilentClipPlayer : public ClipPlayer {
 public:
  void play(const QString& clip) override { current_ = clip; }
  void stop() override { current_.clear(); }
  bool playing(const QString& clip) const override { return !clip.isEmpty() && clip == current_; }

 private:
  QString current_;
};

}  // namespace
}  // namespace vendoria

extern "C" __attribute__((visibility("default"))) vendoria::ClipPlayer*
vendoria_create_clip_player() {
  if (vendoria::anyAudioOutput()) return new vendoria::EffectClipPlayer;
  std::fputs("vendoria: nenhuma saída de áudio encontrada; o jogo segue sem som.\n", stderr);
  return new vendoria::SilentClipPlayer;
}
