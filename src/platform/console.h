#pragma once
// A console presents the text screen and delivers keys in the PC's form: an ordinary key as
// its character code, an extended key as code 0 with its scan code.
#include <cstdint>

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

class Console {
 public:
  virtual ~Console() = default;
  // Shows the screen as it stands now.
  virtual void present(const TextScreen& screen) = 0;
  // Blocks until a key arrives.
  virtual RawKey readKey() = 0;
  virtual void bell() = 0;
};

}  // namespace turnaj
