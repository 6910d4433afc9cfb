#pragma once
// The signals of a run on the terminal. The first end signal (SIGTERM, SIGHUP, SIGINT,
// SIGQUIT) asks the program to end, which it does at its next key read or screen update
// through its own end, so that what was typed is stored; a second one, or one while nobody
// listens, puts the terminal back and ends the run at once with 128 + the signal number.
// SIGWINCH marks a resize. Both wake a wait for a key through the wake pipe.
#include <csignal>
#include <string>

namespace turnaj::terminal_signals {

// The wake pipe; false when it cannot be made.
bool openWakePipe();
int wakeFd();
void installHandlers();
// The handlers there were before back, the wake pipe closed, a pending resize forgotten.
void removeHandlers();

// The bytes an end signal sends to put the terminal back when it ends the run at once.
void setRestoreBytes(const std::string& bytes);
std::string restoreBytes();

// The first end signal that arrived, or 0.
int endSignal();
bool resizePending();
// Forgets a pending resize and empties the wake pipe; false when there was none.
bool takeResize();

// The end signals and SIGWINCH held back while it lives.
class Blocked {
 public:
  Blocked();
  ~Blocked();
  Blocked(const Blocked&) = delete;
  Blocked& operator=(const Blocked&) = delete;

 private:
  sigset_t old_{};
};

}  // namespace turnaj::terminal_signals
