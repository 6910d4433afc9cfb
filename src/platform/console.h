#pragma once
// A console presents the text screen and delivers keys in the PC's form: an ordinary key as
// its character code, an extended key as code 0 with its scan code.
#include <cstdint>
#include <optional>

#include "platform/text_screen.h"

namespace turnaj {

struct RawKey {
  std::uint8_t code = 0;  // 0: extended key, see scan
  std::uint8_t scan = 0;
  bool operator==(const RawKey&) const = default;
};

// PC scan codes of the extended keys the program knows.
namespace scan {
constexpr std::uint8_t kF1 = 59, kF10 = 68, kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75,
                       kRight = 77, kEnd = 79, kDown = 80, kPgDn = 81, kIns = 82, kDel = 83,
                       kCtrlLeft = 115, kCtrlRight = 116, kCtrlPgDn = 118, kCtrlPgUp = 132;
}

// Work done while the console waits for a key, in the same thread (the tables' server): a
// descriptor watched beside the keyboard, the longest the wait may last before the work runs,
// and the work itself, which does what is ready and returns without waiting. A key is never
// held up by it for longer than one run.
class WaitWork {
 public:
  virtual ~WaitWork() = default;
  virtual int waitFd() const = 0;
  virtual int timeoutMs() const = 0;  // -1: no limit
  virtual void run() = 0;
};

class Console {
 public:
  virtual ~Console() = default;
  // Shows the screen as it stands now.
  virtual void present(const TextScreen& screen) = 0;
  // Blocks until a key arrives, running the wait work meanwhile.
  virtual RawKey readKey() = 0;
  // A key, or nothing when none came within timeoutMs: a screen that also shows what changes
  // without a key. A console whose keys never wait answers as readKey.
  virtual std::optional<RawKey> readKeyWithin(int timeoutMs) {
    (void)timeoutMs;
    return readKey();
  }
  virtual void bell() = 0;
  // Nothing: no work.
  void setWaitWork(WaitWork* work) { waitWork_ = work; }
  WaitWork* waitWork() const { return waitWork_; }

 protected:
  // Runs the work, when there is any.
  void runWaitWork() {
    if (waitWork_ != nullptr) waitWork_->run();
  }

 private:
  WaitWork* waitWork_ = nullptr;
};

}  // namespace turnaj
