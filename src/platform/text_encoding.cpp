#include "platform/text_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <optional>

#include "platform/cp437.h"

namespace turnaj {

namespace {

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The character starting at text[at]; a byte that starts no well-formed sequence is one
// invalid character of its own.
Utf8Character decodeAt(std::string_view text, std::size_t at) {
  const auto b0 = static_cast<unsigned char>(text[at]);
  if (b0 < 0x80) return {b0, 1, true};
  std::size_t length = 0;
  char32_t c = 0, least = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2, c = b0 & 0x1F, least = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3, c = b0 & 0x0F, least = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4, c = b0 & 0x07, least = 0x10000;
  } else {
    return {0xFFFD, 1, false};
  }
  if (text.size() - at < length) return {0xFFFD, 1, false};
  for (std::size_t k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(text[at + k]);
    if (!isContinuation(b)) return {0xFFFD, 1, false};
    c = (c << 6) | (b & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0xFFFD, 1, false};
  return {c, length, true};
}

}  // namespace

Utf8Character utf8CharacterAt(std::string_view text, std::size_t at) { return decodeAt(text, at); }

namespace {

// Marks that sit on the letter before them (a decomposed "c" + caron): no character of their own.
bool isCombining(char32_t c) { return c >= 0x300 && c <= 0x36F; }

// The plain letter of each of U+00C0..U+017F (Latin-1 letters and Latin Extended-A), "?" for
// the two signs among them.
constexpr std::string_view kPlainLetters =
    "AAAAAAACEEEEIIII"   // U+00C0
    "DNOOOOO?OUUUUYTs"   // U+00D0
    "aaaaaaaceeeeiiii"   // U+00E0
    "dnooooo?ouuuuyty"   // U+00F0
    "AaAaAaCcCcCcCcDd"   // U+0100
    "DdEeEeEeEeEeGgGg"   // U+0110
    "GgGgHhHhIiIiIiIi"   // U+0120
    "IiIiJjKkkLlLlLlL"   // U+0130
    "lLlNnNnNnnNnOoOo"   // U+0140
    "OoOoRrRrRrSsSsSs"   // U+0150
    "SsTtTtTtUuUuUuUu"   // U+0160
    "UuUuWwYyYZzZzZzs";  // U+0170

// The nearest code page 437 byte for a character the set does not have; 0 for none.
char plainCharacter(char32_t c) {
  if (c >= 0xC0 && c < 0xC0 + kPlainLetters.size()) return kPlainLetters[c - 0xC0];
  if ((c >= 0x2010 && c <= 0x2015) || c == 0x2212) return '-';
  if (c >= 0x2018 && c <= 0x201B) return '\'';
  if (c >= 0x201C && c <= 0x201F) return '"';
  return 0;
}

}  // namespace

std::optional<std::uint8_t> cp437Character(char32_t c) {
  if (c < 0x80) return static_cast<std::uint8_t>(c);
  if (std::optional<std::uint8_t> b = cp437FromUnicode(c)) return b;
  if (const char plain = plainCharacter(c); plain != 0) return static_cast<std::uint8_t>(plain);
  return std::nullopt;
}

bool isValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const Utf8Character d = decodeAt(bytes, i);
    if (!d.valid) return false;
    i += d.length;
  }
  return true;
}

TextEncoding detectEncoding(std::string_view bytes) {
  const bool high = std::any_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) != 0; });
  return high && isValidUtf8(bytes) ? TextEncoding::utf8 : TextEncoding::cp437;
}

int characterCount(std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::cp437) return static_cast<int>(text.size());
  int count = 0;
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Character d = decodeAt(text, i);
    if (!isCombining(d.c)) ++count;
    i += d.length;
  }
  return count;
}

std::size_t characterPrefix(std::string_view text, int count, TextEncoding encoding) {
  const std::size_t wanted = static_cast<std::size_t>(std::max(count, 0));
  if (encoding == TextEncoding::cp437) return std::min(wanted, text.size());
  std::size_t taken = 0, i = 0;
  while (i < text.size()) {
    const Utf8Character d = decodeAt(text, i);
    if (!isCombining(d.c)) {
      if (taken == wanted) break;
      ++taken;
    }
    i += d.length;
  }
  return i;
}

std::string toCp437(std::string_view text, TextEncoding from) {
  if (from == TextEncoding::cp437) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Character d = decodeAt(text, i);
    i += d.length;
    if (std::optional<std::uint8_t> b = cp437Character(d.c)) {
      out.push_back(static_cast<char>(*b));
    } else if (!isCombining(d.c)) {
      out.push_back('?');
    }
  }
  return out;
}

std::string toUtf8(std::string_view text, TextEncoding from) {
  return from == TextEncoding::utf8 ? std::string(text) : cp437ToUtf8(text);
}

std::string convertText(std::string_view text, TextEncoding from, TextEncoding to) {
  return to == TextEncoding::utf8 ? toUtf8(text, from) : toCp437(text, from);
}

std::string toWindows1250(std::string_view text, TextEncoding from) {
  const std::string utf8 = toUtf8(text, from);
  // The C library's converter knows the code page; it is asked one character at a time, so
  // that one it cannot convert becomes its plain letter and the rest go on.
  iconv_t cd = iconv_open("WINDOWS-1250", "UTF-8");
  // iconv_open fails with (iconv_t)-1.
  const bool opened =
      cd != reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr): iconv's value
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Character d = decodeAt(utf8, i);
    std::string one = utf8.substr(i, d.length);
    i += d.length;
    if (d.c < 0x80) {
      out.push_back(static_cast<char>(d.c));
      continue;
    }
    char converted[8];
    char* in = one.data();
    char* to = converted;
    std::size_t inLeft = one.size(), outLeft = sizeof converted;
    if (d.valid && opened &&
        iconv(cd, &in, &inLeft, &to, &outLeft) != static_cast<std::size_t>(-1) && inLeft == 0) {
      out.append(converted, static_cast<std::size_t>(to - converted));
    } else if (!isCombining(d.c)) {
      const char plain = plainCharacter(d.c);
      out.push_back(plain != 0 ? plain : '?');
    }
  }
  if (opened) iconv_close(cd);
  return out;
}

}  // namespace turnaj
