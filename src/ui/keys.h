#pragma once
// Key codes as readKey delivers them; every screen switches on these single bytes.
#include <bitset>
#include <cstdint>
#include <initializer_list>

namespace turnaj::key {
constexpr std::uint8_t kEnd = 1, kRight = 4, kPgDn = 3, kHome = 6, kTab = 9, kEnter = 13,
                       kPgUp = 18, kLeft = 19, kIns = 22, kUp = 23, kDown = 24, kDel = 25,
                       kEsc = 27, kF1 = 200, kF2 = 201, kF3 = 202, kF4 = 203, kF5 = 204, kF6 = 205,
                       kF7 = 206, kF8 = 207, kF9 = 208, kF10 = 209, kCtrlLeft = 215,
                       kCtrlRight = 216, kCtrlPgUp = 217, kCtrlPgDn = 218;
}  // namespace turnaj::key

namespace turnaj {

// A set of key codes 0..255 (the terminators of a field, the keys that close a box).
class KeySet {
 public:
  KeySet() = default;
  KeySet(std::initializer_list<int> codes) {
    for (int c : codes) bits_.set(static_cast<std::size_t>(c & 0xFF));
  }
  static KeySet all() {
    KeySet k;
    k.bits_.set();
    return k;
  }
  bool contains(int code) const {
    return code >= 0 && code < 256 && bits_.test(static_cast<std::size_t>(code));
  }
  KeySet& add(int code) {
    bits_.set(static_cast<std::size_t>(code & 0xFF));
    return *this;
  }

 private:
  std::bitset<256> bits_;
};

inline const KeySet kEnterOnly{key::kEnter};
inline const KeySet kEnterOrEsc{key::kEnter, key::kEsc};
inline const KeySet kEscOnly{key::kEsc};
inline const KeySet kYesNoKeys{'A', 'N', 'Y', 'a', 'n', 'y'};

}  // namespace turnaj
