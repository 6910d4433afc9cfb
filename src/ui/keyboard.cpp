// The key reader: PC keys to single-byte codes, the entry screen's keypad overlay, prompts.
#include <array>
#include <utility>

#include "ui/ui.h"

namespace turnaj {

std::uint8_t mapKey(RawKey k) {
  if (k.code != 0) return k.code == 8 ? key::kDel : k.code;  // Backspace deletes like Del
  struct ScanCode {
    std::uint8_t scan, code;
  };
  static constexpr std::array<ScanCode, 14> kTable{{
      {scan::kHome, key::kHome},
      {scan::kUp, key::kUp},
      {scan::kPgUp, key::kPgUp},
      {scan::kLeft, key::kLeft},
      {scan::kRight, key::kRight},
      {scan::kEnd, key::kEnd},
      {scan::kDown, key::kDown},
      {scan::kPgDn, key::kPgDn},
      {scan::kIns, key::kIns},
      {scan::kDel, key::kDel},
      {scan::kCtrlLeft, key::kCtrlLeft},
      {scan::kCtrlRight, key::kCtrlRight},
      {scan::kCtrlPgDn, key::kCtrlPgDn},
      {scan::kCtrlPgUp, key::kCtrlPgUp},
  }};
  if (k.scan >= scan::kF1 && k.scan <= scan::kF10)
    return static_cast<std::uint8_t>(key::kF1 + (k.scan - scan::kF1));
  for (const ScanCode& e : kTable)
    if (e.scan == k.scan) return e.code;
  return 0;
}

std::uint8_t entryModeOverlay(std::uint8_t code) {
  // The right hand's letters become a numeric keypad while travellers are typed in.
  std::uint8_t upper = (code >= 'a' && code <= 'z') ? static_cast<std::uint8_t>(code - 32) : code;
  switch (upper) {
    case 'U':
      return '4';
    case 'I':
      return '5';
    case 'O':
      return '6';
    case 'J':
      return '1';
    case 'K':
      return '2';
    case 'L':
      return '3';
    case 'M':
      return '0';
    case 'P':
      return '-';
    case ';':
      return '+';
    default:
      return code;
  }
}

RawKey Ui::readRawKey() {
  console.present(screen);
  const RawKey k = console.readKey();
  if (untilNextKey_) std::exchange(untilNextKey_, nullptr)();
  return k;
}

std::optional<std::uint8_t> Ui::readKeyWithin(int timeoutMs) {
  console.present(screen);
  const std::optional<RawKey> k = console.readKeyWithin(timeoutMs);
  if (!k) return std::nullopt;
  if (untilNextKey_) std::exchange(untilNextKey_, nullptr)();
  const std::uint8_t code = mapKey(*k);
  return entryMode ? entryModeOverlay(code) : code;
}

std::uint8_t Ui::readKey() {
  std::uint8_t code = mapKey(readRawKey());
  return entryMode ? entryModeOverlay(code) : code;
}

void Ui::writePrompt(const std::string& text) {
  for (unsigned char c : text) {
    if (c < 32) {
      screen.putGlyph('^');
      screen.putGlyph(static_cast<std::uint8_t>(c + 64));
    } else {
      screen.putGlyph(c);
    }
  }
}

}  // namespace turnaj
