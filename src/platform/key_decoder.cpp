#include "platform/key_decoder.h"

#include <algorithm>
#include <optional>

#include "platform/cp437.h"
#include "platform/text_encoding.h"

namespace turnaj {

namespace {

constexpr char kEsc = '\x1b';
// A sequence longer than this without its final byte is garbage, not a key still arriving.
constexpr std::size_t kMaxSequence = 64;

// PC scan codes of a key alone and with Shift, Ctrl or Alt. The PC gives Shift+cursor keys the
// codes of the plain keys.
struct ModScans {
  std::uint8_t plain, shift, ctrl, alt;
};

constexpr ModScans kHome{71, 71, 119, 151}, kUp{72, 72, 141, 152}, kPgUp{73, 73, 132, 153},
    kLeft{75, 75, 115, 155}, kCentre{76, 76, 143, kUnknownScan}, kRight{77, 77, 116, 157},
    kEnd{79, 79, 117, 159}, kDown{80, 80, 145, 160}, kPgDn{81, 81, 118, 161},
    kIns{82, 82, 146, 162}, kDel{83, 83, 147, 163}, kShiftTab{15, 15, 15, 15};

ModScans functionKey(int n) {  // F1..F12
  if (n == 11) return {133, 135, 137, 139};
  if (n == 12) return {134, 136, 138, 140};
  auto i = static_cast<std::uint8_t>(n - 1);
  return {static_cast<std::uint8_t>(59 + i), static_cast<std::uint8_t>(84 + i),
          static_cast<std::uint8_t>(94 + i), static_cast<std::uint8_t>(104 + i)};
}

// xterm modifier parameter: 1 + (Shift 1 | Alt 2 | Ctrl 4 | Meta 8).
RawKey withModifiers(ModScans s, int param) {
  int mods = param > 1 ? param - 1 : 0;
  std::uint8_t scan = s.plain;
  if (mods & (2 | 8)) {
    scan = s.alt;
  } else if (mods & 4) {
    scan = s.ctrl;
  } else if (mods & 1) {
    scan = s.shift;
  }
  return {0, scan};
}

constexpr RawKey kOther{0, kUnknownScan};

DecodeStep key(RawKey k, std::size_t consumed) { return {DecodeStep::Kind::kKey, k, consumed}; }
DecodeStep needMore() { return {}; }

// The key of "Esc [ n ~".
std::optional<ModScans> tildeKey(int n) {
  switch (n) {
    case 1:
    case 7:
      return kHome;
    case 2:
      return kIns;
    case 3:
      return kDel;
    case 4:
    case 8:
      return kEnd;
    case 5:
      return kPgUp;
    case 6:
      return kPgDn;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return functionKey(n - 10);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return functionKey(n - 11);
    case 23:
    case 24:
      return functionKey(n - 12);
    default:
      return std::nullopt;
  }
}

// The key of a final letter of "Esc [" or "Esc O".
std::optional<ModScans> letterKey(char f) {
  switch (f) {
    case 'A':
      return kUp;
    case 'B':
      return kDown;
    case 'C':
      return kRight;
    case 'D':
      return kLeft;
    case 'H':
      return kHome;
    case 'F':
      return kEnd;
    case 'E':
    case 'G':
      return kCentre;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return functionKey(f - 'P' + 1);
    case 'Z':
      return kShiftTab;
    default:
      return std::nullopt;
  }
}

// Numeric parameters "n;m"; false when they hold anything else (private markers).
bool parseParams(std::string_view s, std::vector<int>& out) {
  out.clear();
  int v = -1;
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      v = (v < 0 ? 0 : v) * 10 + (c - '0');
      if (v > 9999) return false;
    } else if (c == ';') {
      out.push_back(v);
      v = -1;
    } else {
      return false;
    }
  }
  out.push_back(v);
  return true;
}

int param(const std::vector<int>& p, std::size_t i, int def) {
  return i < p.size() && p[i] >= 0 ? p[i] : def;
}

RawKey csiKey(std::string_view params, char final) {
  std::vector<int> p;
  if (!parseParams(params, p)) return kOther;
  int mod = param(p, 1, 1);
  std::optional<ModScans> k;
  switch (final) {
    case '~':
      k = tildeKey(param(p, 0, 0));
      break;
    case '^':
      k = tildeKey(param(p, 0, 0)), mod = 5;
      break;  // rxvt: with Ctrl
    case '@':
      k = tildeKey(param(p, 0, 0)), mod = 6;
      break;  // rxvt: with Ctrl+Shift
    case '$':
      k = tildeKey(param(p, 0, 0)), mod = 2;
      break;  // rxvt: with Shift
    case 'a':
      k = kUp, mod = 2;
      break;  // rxvt Shift+cursor keys
    case 'b':
      k = kDown, mod = 2;
      break;
    case 'c':
      k = kRight, mod = 2;
      break;
    case 'd':
      k = kLeft, mod = 2;
      break;
    default:
      // "Esc [ 1 ; 5 D" and the like; a lone number is only a modifier for old terminals.
      if (p.size() == 1 && p[0] > 1) mod = p[0];
      k = letterKey(final);
  }
  return k ? withModifiers(*k, mod) : kOther;
}

RawKey ss3Key(std::string_view params, char final) {
  // The numeric keypad in application mode sends its characters this way.
  static constexpr std::string_view kKeypad = "pqrstuvwxy";
  if (auto i = kKeypad.find(final); i != std::string_view::npos && params.empty())
    return {static_cast<std::uint8_t>('0' + i), 0};
  if (params.empty()) {
    switch (final) {
      case 'M':
        return {13, 0};
      case 'j':
        return {'*', 0};
      case 'k':
        return {'+', 0};
      case 'l':
        return {',', 0};
      case 'm':
        return {'-', 0};
      case 'n':
        return {'.', 0};
      case 'o':
        return {'/', 0};
      case 'X':
        return {'=', 0};
      case 'a':
        return withModifiers(kUp, 5);  // rxvt Ctrl+cursor keys
      case 'b':
        return withModifiers(kDown, 5);
      case 'c':
        return withModifiers(kRight, 5);
      case 'd':
        return withModifiers(kLeft, 5);
      default:
        break;
    }
  }
  std::vector<int> p;
  if (!parseParams(params, p)) return kOther;
  auto k = letterKey(final);
  // "Esc O 5 D" (old xterm) or "Esc O 1 ; 5 D".
  int mod = p.size() >= 2 ? param(p, 1, 1) : param(p, 0, 1);
  return k ? withModifiers(*k, mod) : kOther;
}

std::size_t utf8Length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

DecodeStep decodeUtf8(std::string_view input, bool inputQuiet) {
  auto lead = static_cast<unsigned char>(input[0]);
  std::size_t len = utf8Length(lead);
  DecodeStep dropOne{DecodeStep::Kind::kDropped, {}, 1};
  if (len == 0) return dropOne;
  if (input.size() < len) {
    for (std::size_t i = 1; i < input.size(); ++i)
      if ((static_cast<unsigned char>(input[i]) & 0xC0) != 0x80) return dropOne;
    return inputQuiet ? dropOne : needMore();
  }
  char32_t cp = lead & (0x7F >> len);
  for (std::size_t i = 1; i < len; ++i) {
    auto b = static_cast<unsigned char>(input[i]);
    if ((b & 0xC0) != 0x80) return dropOne;
    cp = (cp << 6) | (b & 0x3F);
  }
  // A letter the PC lacks is typed as its plain letter, as text read from UTF-8 files is.
  if (auto byte = cp437Character(cp)) return key({*byte, 0}, len);
  return {DecodeStep::Kind::kDropped, {}, len};
}

// The terminal's own strings, longest match; none when they do not decide the key.
std::optional<DecodeStep> terminalKey(const std::vector<KeyString>& keys, std::string_view input,
                                      bool inputQuiet) {
  const KeyString* best = nullptr;
  bool longerPossible = false;
  for (const KeyString& k : keys) {
    if (input.starts_with(k.bytes)) {
      if (!best || k.bytes.size() > best->bytes.size()) best = &k;
    } else if (k.bytes.starts_with(input)) {
      longerPossible = true;
    }
  }
  if (longerPossible && !inputQuiet) return needMore();
  if (best) return key(best->key, best->bytes.size());
  return std::nullopt;
}

// The Linux console's F1..F5: "Esc [ [ A" to "Esc [ [ E".
DecodeStep linuxFunctionKey(std::string_view input, bool inputQuiet) {
  if (input.size() == 3) return inputQuiet ? key(kOther, 3) : needMore();
  const char f = input[3];
  if (f >= 'A' && f <= 'E') return key(withModifiers(functionKey(f - 'A' + 1), 1), 4);
  return key(kOther, 4);
}

// "Esc [" (CSI) or "Esc O" (SS3): parameter bytes, intermediate bytes, then the final byte.
DecodeStep controlSequence(std::string_view input, bool inputQuiet) {
  const bool csi = input[1] == '[';
  std::size_t i = 2;
  auto inSequence = [&](char low, char high) {
    return i < input.size() && i < kMaxSequence && input[i] >= low && input[i] <= high;
  };
  while (inSequence(0x30, 0x3F)) ++i;
  if (csi && inSequence('$', '$')) return key(csiKey(input.substr(2, i - 2), '$'), i + 1);
  const std::size_t paramsEnd = i;
  while (inSequence(0x20, 0x2F)) ++i;
  if (i >= kMaxSequence) return key(kOther, i);
  if (i == input.size()) return inputQuiet ? key(kOther, i) : needMore();
  const char f = input[i];
  if (f < 0x40 || f > 0x7E) return key(kOther, i);  // cut short; the byte is a key of its own
  if (i != paramsEnd) return key(kOther, i + 1);
  std::string_view params = input.substr(2, paramsEnd - 2);
  return key(csi ? csiKey(params, f) : ss3Key(params, f), i + 1);
}

// Esc before anything but a sequence.
DecodeStep escapeBefore(std::string_view input, bool inputQuiet) {
  auto c = static_cast<unsigned char>(input[1]);
  // Esc before Esc or a control byte: the user pressed Esc, and then that key.
  if (c == 27 || c < 0x20 || c == 0x7F) return key({27, 0}, 1);
  // Esc before a character: Alt with that character, a key the program does not use.
  std::size_t len = c < 0x80 ? 1 : utf8Length(c);
  if (len == 0) len = 1;
  if (input.size() < 1 + len && !inputQuiet) return needMore();
  return key(kOther, std::min(input.size(), 1 + len));
}

}  // namespace

const std::vector<TerminfoKey>& terminfoKeys() {
  static const std::vector<TerminfoKey> keys = {
      {"kf1", {0, 59}},
      {"kf2", {0, 60}},
      {"kf3", {0, 61}},
      {"kf4", {0, 62}},
      {"kf5", {0, 63}},
      {"kf6", {0, 64}},
      {"kf7", {0, 65}},
      {"kf8", {0, 66}},
      {"kf9", {0, 67}},
      {"kf10", {0, 68}},
      {"khome", {0, kHome.plain}},
      {"kend", {0, kEnd.plain}},
      {"kpp", {0, kPgUp.plain}},
      {"knp", {0, kPgDn.plain}},
      {"kich1", {0, kIns.plain}},
      {"kdch1", {0, kDel.plain}},
      {"kcuu1", {0, kUp.plain}},
      {"kcud1", {0, kDown.plain}},
      {"kcub1", {0, kLeft.plain}},
      {"kcuf1", {0, kRight.plain}},
      {"kLFT5", {0, kLeft.ctrl}},
      {"kRIT5", {0, kRight.ctrl}},
      {"kPRV5", {0, kPgUp.ctrl}},
      {"kNXT5", {0, kPgDn.ctrl}},
      {"kHOM5", {0, kHome.ctrl}},
      {"kEND5", {0, kEnd.ctrl}},
      {"kUP5", {0, kUp.ctrl}},
      {"kDN5", {0, kDown.ctrl}},
  };
  return keys;
}

KeyDecoder::KeyDecoder(const std::vector<KeyString>& terminalKeys) {
  for (const KeyString& k : terminalKeys)
    if (k.bytes.size() >= 2 && k.bytes[0] == kEsc) terminalKeys_.push_back(k);
}

DecodeStep KeyDecoder::decode(std::string_view input, bool inputQuiet) const {
  if (input.empty()) return needMore();
  auto b = static_cast<unsigned char>(input[0]);
  if (b == kEsc) return decodeEscape(input, inputQuiet);
  if (b == 127 || b == 8) return key({8, 0}, 1);  // Backspace, whichever the terminal sends
  if (b == 0) return key({0, 3}, 1);              // Ctrl+@ is an extended key on the PC
  if (b < 0x80) return key({b, 0}, 1);
  return decodeUtf8(input, inputQuiet);
}

DecodeStep KeyDecoder::decodeEscape(std::string_view input, bool inputQuiet) const {
  if (std::optional<DecodeStep> s = terminalKey(terminalKeys_, input, inputQuiet)) return *s;
  if (input.size() == 1) return inputQuiet ? key({27, 0}, 1) : needMore();
  const char c = input[1];
  if (c == '[' && input.size() > 2 && input[2] == '[') return linuxFunctionKey(input, inputQuiet);
  if (c == '[' || c == 'O') return controlSequence(input, inputQuiet);
  return escapeBefore(input, inputQuiet);
}

DecodeStep KeyDecoder::next(bool inputQuiet) {
  DecodeStep s = decode(pending_, inputQuiet);
  pending_.erase(0, s.consumed);
  return s;
}

}  // namespace turnaj
