// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/platform/session_end.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>

namespace vendoria {
namespace {

// A signal's handler may do next to nothing: it writes one byte to a pipe whose other end the
// event loop watches.
int signalPipe[2] = {-1, -1};
// The two signals that mean the session is going away; the destructor puts both back to their
// default handling.
constexpr int kSignals[] = {SIGTERM, SIGHUP};

// Runs inside the signal, so it only calls write() and restores errno for the interrupted code.
// The pipe is non-blocking: when full, the byte is dropped, and the unread ones still wake the
// notifier.
extern "C" void onSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

SessionEnd::SessionEnd(std::function<void(Kind)> heard) : heard_(std::move(heard)) {
  QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
                   [this](QSessionManager&) { heard_(Kind::Save); });
  // Without the pipe only the save request is heard, and the destructor, finding signalPipe[0]
  // still -1, restores nothing.
  if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
  QObject::connect(notifier_, &QSocketNotifier::activated, this, [this] { readSignals(); });
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

SessionEnd::~SessionEnd() {
  if (signalPipe[0] < 0) return;
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (const int signal : kSignals) ::sigaction(signal, &action, nullptr);
  delete notifier_;
  ::close(signalPipe[0]);
  ::close(signalPipe[1]);
  signalPipe[0] = signalPipe[1] = -1;
}

// Drains every pending byte, so several signals arriving together give one Quit.
void SessionEnd::readSignals() {
  char bytes[16];
  bool any = false;
  while (::read(signalPipe[0], bytes, sizeof bytes) > 0) any = true;
  if (any) heard_(Kind::Quit);
}

}  // namespace vendoria
