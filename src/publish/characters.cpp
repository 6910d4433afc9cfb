#include "publish/characters.h"

namespace turnaj {

namespace {

// The length of the UTF-8 sequence at text[i]; 1 for a byte that starts none, or a sequence
// cut short, which then stands alone.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
  const auto b = static_cast<unsigned char>(text[i]);
  std::size_t n = 1;
  if (b >= 0xF0 && b < 0xF8)
    n = 4;
  else if (b >= 0xE0 && b < 0xF0)
    n = 3;
  else if (b >= 0xC2 && b < 0xE0)
    n = 2;
  if (i + n > text.size()) return 1;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

bool hidden(std::string_view utf8, std::size_t i, std::size_t n) {
  const auto b = static_cast<unsigned char>(utf8[i]);
  if (n == 1) return b < 0x20 || b >= 0x7F;  // C0, DEL, or a byte above 127 alone
  const auto b1 = static_cast<unsigned char>(utf8[i + 1]);
  if (n == 2) return b == 0xC2 && b1 < 0xA0;  // C1: U+0080..U+009F
  // U+2028 and U+2029: E2 80 A8 and E2 80 A9.
  return n == 3 && b == 0xE2 && b1 == 0x80 &&
         (static_cast<unsigned char>(utf8[i + 2]) == 0xA8 ||
          static_cast<unsigned char>(utf8[i + 2]) == 0xA9);
}

}  // namespace

std::string visibleText(std::string_view text, TextEncoding encoding) {
  const std::string utf8 = convertText(text, encoding, TextEncoding::utf8);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t n = sequenceLength(utf8, i);
    if (hidden(utf8, i, n))
      out += '?';
    else
      out.append(utf8, i, n);
    i += n;
  }
  return out;
}

}  // namespace turnaj
