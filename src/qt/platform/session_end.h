// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace vendoria {

// The desktop session ending, heard on the window's thread: the session manager's request to
// save (a log-out, a shutdown), after which the program may go on if the log-out is cancelled,
// and SIGTERM or SIGHUP (the system's shutdown, the terminal closed), after which it ends.
class SessionEnd : public QObject {
 public:
  enum class Kind { Save, Quit };

  // Needs the application. Once at most per program: the signals' handlers are process-wide.
  explicit SessionEnd(std::function<void(Kind)> heard);
  ~SessionEnd() override;

 private:
  void readSignals();

  std::function<void(Kind)> heard_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vendoria
