#include "publish/characters.h"

namespace turnaj {

namespace {

// Unicode's Cc class (C0, DEL and C1) and the line and paragraph separators.
bool hidden(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

}  // namespace

std::string visibleText(std::string_view text, TextEncoding encoding) {
  const std::string utf8 = convertText(text, encoding, TextEncoding::utf8);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Character c = utf8CharacterAt(utf8, i);
    if (!c.valid || hidden(c.c))
      out += '?';
    else
      out.append(utf8, i, c.length);
    i += c.length;
  }
  return out;
}

}  // namespace turnaj
