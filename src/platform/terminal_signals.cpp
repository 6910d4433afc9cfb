#include "platform/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

#include "platform/terminal_modes.h"
#include "platform/write_fully.h"

namespace turnaj::terminal_signals {

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// What the handlers may touch: plain data, written only with the signals blocked.
int wakePipe[2] = {-1, -1};
volatile std::sig_atomic_t resize = 0;
char restoreBuffer[512];
std::size_t restoreLength = 0;
struct sigaction previousEnd[std::size(kEndSignals)];
struct sigaction previousWinch;
volatile std::sig_atomic_t firstEndSignal = 0;

// Async-signal-safe: the terminal's reset strings were prepared beforehand.
void onEndSignal(int sig) {
  if (firstEndSignal == 0 && wakePipe[1] >= 0) {
    int saved = errno;
    firstEndSignal = sig;
    [[maybe_unused]] ssize_t w = ::write(wakePipe[1], "e", 1);
    errno = saved;
    return;
  }
  [[maybe_unused]] const bool restored = writeFully(STDOUT_FILENO, restoreBuffer, restoreLength);
  terminal_modes::restore();
  _exit(128 + sig);
}

void onWinch(int /*signal*/) {
  int saved = errno;
  resize = 1;
  if (wakePipe[1] >= 0) [[maybe_unused]]
    ssize_t w = ::write(wakePipe[1], "r", 1);
  errno = saved;
}

sigset_t heldSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : kEndSignals) sigaddset(&set, s);
  sigaddset(&set, SIGWINCH);
  return set;
}

}  // namespace

Blocked::Blocked() {
  const sigset_t set = heldSignals();
  sigprocmask(SIG_BLOCK, &set, &old_);
}

Blocked::~Blocked() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

bool openWakePipe() { return pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) == 0; }

int wakeFd() { return wakePipe[0]; }

void installHandlers() {
  struct sigaction sa {};
  sa.sa_handler = onEndSignal;
  sigemptyset(&sa.sa_mask);
  for (int s : kEndSignals) sigaddset(&sa.sa_mask, s);
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i)
    sigaction(kEndSignals[i], &sa, &previousEnd[i]);
  struct sigaction wa {};
  wa.sa_handler = onWinch;
  sigemptyset(&wa.sa_mask);
  wa.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &wa, &previousWinch);
}

void removeHandlers() {
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i)
    sigaction(kEndSignals[i], &previousEnd[i], nullptr);
  sigaction(SIGWINCH, &previousWinch, nullptr);
  for (int& fd : wakePipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  resize = 0;
}

void setRestoreBytes(const std::string& bytes) {
  const Blocked held;
  restoreLength = std::min(bytes.size(), sizeof restoreBuffer);
  std::memcpy(restoreBuffer, bytes.data(), restoreLength);
}

std::string restoreBytes() { return {restoreBuffer, restoreLength}; }

int endSignal() { return firstEndSignal; }

bool resizePending() { return resize != 0; }

bool takeResize() {
  if (!resize) return false;
  resize = 0;
  char buf[64];
  while (::read(wakePipe[0], buf, sizeof buf) > 0) {
  }
  return true;
}

}  // namespace turnaj::terminal_signals
