// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widgets/font_warm_up.h"

#include <dlfcn.h>

#include <QFontDatabase>
#include <QStringList>

namespace vendoria {

FontWarmUp::FontWarmUp() {
  // Looked up rather than linked: Qt brings fontconfig into the process where it uses it.
  using Init = int();
  auto* init = reinterpret_cast<Init*>(::dlsym(RTLD_DEFAULT, "FcInit"));
  std::promise<void> configurationRead;
  configuration_ = configurationRead.get_future();
  thread_ = std::thread([init, configurationRead = std::move(configurationRead),
                         application = application_.get_future()]() mutable {
    if (init) init();
    configurationRead.set_value();
    if (!init) return;
    try {
      application.get();
    } catch (const std::future_error&) {
      return;  // the application never came
    }
    // Only the list is shared between threads; each thread loads the fonts it draws itself.
    QFontDatabase::families();
  });
}

FontWarmUp::~FontWarmUp() {
  join();
}

void FontWarmUp::applicationExists() {
  application_.set_value();
  applicationTold_ = true;
}

void FontWarmUp::awaitConfiguration() {
  if (configuration_.valid()) configuration_.wait();
}

void FontWarmUp::join() {
  if (!thread_.joinable()) return;
  // A promise replaced unkept lets the thread go without the list.
  if (!applicationTold_) application_ = std::promise<void>();
  thread_.join();
}

}  // namespace vendoria
