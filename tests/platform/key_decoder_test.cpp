#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace turnaj {

namespace {

constexpr RawKey kEscKey{27, 0}, kBs{8, 0}, kOther{0, kUnknownScan};
constexpr RawKey ext(std::uint8_t scanCode) { return {0, scanCode}; }
constexpr RawKey ch(char c) { return {static_cast<std::uint8_t>(c), 0}; }
constexpr RawKey fKey(int n) { return ext(static_cast<std::uint8_t>(scan::kF1 + n - 1)); }

// What a typical xterm terminfo entry says, plus two strings of an unusual terminal.
std::vector<KeyString> xtermLike() {
  return {
      {"\x1bOA", ext(scan::kUp)},
      {"\x1bOP", fKey(1)},
      {"\x1bOH", ext(scan::kHome)},
      {"\x1b[3~", ext(scan::kDel)},
      {"\x1b[1;5D", ext(scan::kCtrlLeft)},
      {"\x1b[15~", fKey(5)},
      {"\x1bXY", fKey(9)},
      {"\x1b[Q", ext(scan::kCtrlPgUp)},
      {"\x7f", ext(scan::kDel)},  // not an Esc string: left out
  };
}

struct Decoded {
  std::vector<RawKey> keys;
  int dropped = 0;
};

void drain(KeyDecoder& d, bool quiet, Decoded& out) {
  for (;;) {
    DecodeStep s = d.next(quiet);
    if (s.kind == DecodeStep::Kind::kNeedMore) return;
    ASSERT_GT(s.consumed, 0u);
    if (s.kind == DecodeStep::Kind::kKey) {
      out.keys.push_back(s.key);
    } else {
      ++out.dropped;
    }
  }
}

// Feeds the bytes whole or one at a time (never waiting long between them), then lets the
// input fall quiet.
Decoded decodeAll(const std::string& bytes, bool byteByByte) {
  KeyDecoder d(xtermLike());
  Decoded out;
  if (byteByByte) {
    for (char c : bytes) {
      d.feed(std::string(1, c));
      drain(d, false, out);
    }
  } else {
    d.feed(bytes);
    drain(d, false, out);
  }
  drain(d, true, out);
  EXPECT_FALSE(d.hasPending());
  return out;
}

struct Case {
  const char* name;
  std::string bytes;
  std::vector<RawKey> keys;
  int dropped = 0;
};

std::string bytesShown(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (c == 27) {
      out += "ESC";
    } else if (c < 32 || c >= 127) {
      out += "\\x" + std::to_string(c);
    } else {
      out += static_cast<char>(c);
    }
    out += ' ';
  }
  return out;
}

const std::vector<Case>& cases() {
  static const std::vector<Case> c = {
      // Ordinary keys and the control letters of a raw terminal.
      {"letter", "a", {ch('a')}},
      {"enter", "\r", {ch('\r')}},
      {"tab", "\t", {ch('\t')}},
      {"ctrl letters", "\x03\x13\x11\x1a\x04", {ch(3), ch(19), ch(17), ch(26), ch(4)}},
      {"backspace del", "\x7f", {kBs}},
      {"backspace ^H", "\x08", {kBs}},
      {"ctrl space", std::string(1, '\0'), {ext(3)}},
      {"text around a key", "ab\x1b[Ac", {ch('a'), ch('b'), ext(scan::kUp), ch('c')}},
      // Esc alone and next to other keys.
      {"esc alone", "\x1b", {kEscKey}},
      {"esc esc", "\x1b\x1b", {kEscKey, kEscKey}},
      {"esc then enter", "\x1b\r", {kEscKey, ch('\r')}},
      {"esc then key", "\x1b\x1b[B", {kEscKey, ext(scan::kDown)}},
      {"alt letter", "\x1bx", {kOther}},
      {"alt letter then text", "\x1bxy", {kOther, ch('y')}},
      {"esc bracket alone", "\x1b[", {kOther}},
      {"esc O alone", "\x1bO", {kOther}},
      // Cursor keys, normal and application mode.
      {"csi up", "\x1b[A", {ext(scan::kUp)}},
      {"csi down", "\x1b[B", {ext(scan::kDown)}},
      {"csi right", "\x1b[C", {ext(scan::kRight)}},
      {"csi left", "\x1b[D", {ext(scan::kLeft)}},
      {"csi home", "\x1b[H", {ext(scan::kHome)}},
      {"csi end", "\x1b[F", {ext(scan::kEnd)}},
      {"ss3 up", "\x1bOA", {ext(scan::kUp)}},
      {"ss3 down", "\x1bOB", {ext(scan::kDown)}},
      {"ss3 right", "\x1bOC", {ext(scan::kRight)}},
      {"ss3 left", "\x1bOD", {ext(scan::kLeft)}},
      {"ss3 home", "\x1bOH", {ext(scan::kHome)}},
      {"ss3 end", "\x1bOF", {ext(scan::kEnd)}},
      // The editing keypad.
      {"home 1~", "\x1b[1~", {ext(scan::kHome)}},
      {"ins", "\x1b[2~", {ext(scan::kIns)}},
      {"del", "\x1b[3~", {ext(scan::kDel)}},
      {"end 4~", "\x1b[4~", {ext(scan::kEnd)}},
      {"pgup", "\x1b[5~", {ext(scan::kPgUp)}},
      {"pgdn", "\x1b[6~", {ext(scan::kPgDn)}},
      {"rxvt home", "\x1b[7~", {ext(scan::kHome)}},
      {"rxvt end", "\x1b[8~", {ext(scan::kEnd)}},
      // Ctrl with cursor keys, in the forms of xterm, rxvt and old terminals.
      {"ctrl left", "\x1b[1;5D", {ext(scan::kCtrlLeft)}},
      {"ctrl right", "\x1b[1;5C", {ext(scan::kCtrlRight)}},
      {"ctrl pgup", "\x1b[5;5~", {ext(scan::kCtrlPgUp)}},
      {"ctrl pgdn", "\x1b[6;5~", {ext(scan::kCtrlPgDn)}},
      {"ctrl shift left", "\x1b[1;6D", {ext(scan::kCtrlLeft)}},
      {"rxvt ctrl left", "\x1bOd", {ext(scan::kCtrlLeft)}},
      {"rxvt ctrl right", "\x1bOc", {ext(scan::kCtrlRight)}},
      {"rxvt ctrl pgup", "\x1b[5^", {ext(scan::kCtrlPgUp)}},
      {"rxvt ctrl pgdn", "\x1b[6^", {ext(scan::kCtrlPgDn)}},
      {"old xterm ctrl left", "\x1bO5D", {ext(scan::kCtrlLeft)}},
      {"old xterm ctrl right", "\x1b[5C", {ext(scan::kCtrlRight)}},
      {"shift left is left", "\x1b[1;2D", {ext(scan::kLeft)}},
      {"rxvt shift up is up", "\x1b[a", {ext(scan::kUp)}},
      {"alt left is another key", "\x1b[1;3D", {ext(155)}},
      {"ctrl home", "\x1b[1;5H", {ext(119)}},
      // Function keys.
      {"ss3 F1..F4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {fKey(1), fKey(2), fKey(3), fKey(4)}},
      {"csi F1..F5",
       "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~",
       {fKey(1), fKey(2), fKey(3), fKey(4), fKey(5)}},
      {"csi F6..F10",
       "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
       {fKey(6), fKey(7), fKey(8), fKey(9), fKey(10)}},
      {"linux F1..F5",
       "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E",
       {fKey(1), fKey(2), fKey(3), fKey(4), fKey(5)}},
      {"F11 F12", "\x1b[23~\x1b[24~", {ext(133), ext(134)}},
      {"shift F1", "\x1b[1;2P", {ext(84)}},
      {"ctrl F10", "\x1b[21;5~", {ext(103)}},
      // The keypad in application mode.
      {"keypad digits", "\x1bOp\x1bOq\x1bOy", {ch('0'), ch('1'), ch('9')}},
      {"keypad enter and signs", "\x1bOM\x1bOk\x1bOm\x1bOn", {ch('\r'), ch('+'), ch('-'), ch('.')}},
      // Unknown sequences are swallowed whole.
      {"unknown tilde", "\x1b[99~x", {kOther, ch('x')}},
      {"paste marker", "\x1b[200~", {kOther}},
      {"private csi", "\x1b[?1;2c", {kOther}},
      {"intermediate byte", "\x1b[1 q", {kOther}},
      {"unknown ss3", "\x1bOz", {kOther}},
      {"linux unknown", "\x1b[[Z", {kOther}},
      {"cut short", "\x1b[1;5", {kOther}},
      {"cut by a control byte", "\x1b[1;\r", {kOther, ch('\r')}},
      // The terminal's own strings take precedence and may be anything after Esc.
      {"table string", "\x1bXY", {fKey(9)}},
      {"table over built-in", "\x1b[Q", {ext(scan::kCtrlPgUp)}},
      {"table prefix then other", "\x1bXZ", {kOther, ch('Z')}},
      // Typed characters of the PC character set arrive as its bytes.
      {"e acute", "\xc3\xa9", {RawKey{130, 0}}},
      {"double line", "\xe2\x95\x90", {RawKey{205, 0}}},
      // A letter it lacks arrives as its plain letter; the letters it has stay: "č ř ý ě Ž"
      // are typed c r y e Z, "á í" are its own.
      {"letters not in the set",
       "\xc4\x8d\xc5\x99\xc3\xbd\xc4\x9b\xc5\xbd\xc3\xa1\xc3\xad",
       {ch('c'), ch('r'), ch('y'), ch('e'), ch('Z'), RawKey{160, 0}, RawKey{161, 0}}},
      {"a dash not in the set", "\xe2\x80\x93", {ch('-')}},
      {"smiley is not typed", "\xe2\x98\xba", {}, 1},
      {"stray continuation", "\x80z", {ch('z')}, 1},
      {"cut utf8", "\xc3", {}, 1},
  };
  return c;
}

}  // namespace

TEST(KeyDecoder, TableWholeAndByteByByte) {
  for (const Case& c : cases()) {
    for (bool byteByByte : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + " [" + bytesShown(c.bytes) + "]" +
                   (byteByByte ? " byte by byte" : " whole"));
      Decoded d = decodeAll(c.bytes, byteByByte);
      EXPECT_EQ(d.keys, c.keys);
      EXPECT_EQ(d.dropped, c.dropped);
    }
  }
}

TEST(KeyDecoder, EscFollowedByQuietIsEscEvenIfMoreComesLater) {
  KeyDecoder d(xtermLike());
  d.feed("\x1b");
  EXPECT_EQ(d.next(false).kind, DecodeStep::Kind::kNeedMore);
  DecodeStep s = d.next(true);
  EXPECT_EQ(s.kind, DecodeStep::Kind::kKey);
  EXPECT_EQ(s.key, kEscKey);
  d.feed("[A");
  EXPECT_EQ(d.next(false).key, ch('['));
  EXPECT_EQ(d.next(false).key, ch('A'));
  EXPECT_FALSE(d.hasPending());
}

TEST(KeyDecoder, WaitsForTheRestOfASequence) {
  KeyDecoder d;
  d.feed("\x1b[1;5");
  EXPECT_EQ(d.next(false).kind, DecodeStep::Kind::kNeedMore);
  EXPECT_TRUE(d.hasPending());
  d.feed("D");
  DecodeStep s = d.next(false);
  EXPECT_EQ(s.key, ext(scan::kCtrlLeft));
  EXPECT_EQ(s.consumed, 6u);
  EXPECT_FALSE(d.hasPending());
}

TEST(KeyDecoder, ADecodeNeverStallsOnceInputIsQuiet) {
  // Every prefix of every case must resolve when the input falls quiet.
  KeyDecoder d(xtermLike());
  for (const Case& c : cases()) {
    for (std::size_t n = 1; n <= c.bytes.size(); ++n) {
      std::string_view in(c.bytes.data(), n);
      DecodeStep s = d.decode(in, true);
      EXPECT_NE(s.kind, DecodeStep::Kind::kNeedMore) << c.name << " prefix " << n;
      EXPECT_GT(s.consumed, 0u) << c.name << " prefix " << n;
      EXPECT_LE(s.consumed, n) << c.name << " prefix " << n;
    }
  }
}

TEST(KeyDecoder, TerminfoNamesCoverTheProgramsKeys) {
  std::vector<RawKey> named;
  for (const TerminfoKey& k : terminfoKeys()) named.push_back(k.key);
  for (RawKey want : {fKey(1), fKey(10), ext(scan::kHome), ext(scan::kEnd), ext(scan::kPgUp),
                      ext(scan::kPgDn), ext(scan::kIns), ext(scan::kDel), ext(scan::kUp),
                      ext(scan::kDown), ext(scan::kLeft), ext(scan::kRight), ext(scan::kCtrlLeft),
                      ext(scan::kCtrlRight), ext(scan::kCtrlPgUp), ext(scan::kCtrlPgDn)}) {
    EXPECT_NE(std::find(named.begin(), named.end(), want), named.end())
        << int(want.code) << "/" << int(want.scan);
  }
}

}  // namespace turnaj
