#include "core/text_fields.h"

#include <algorithm>

namespace turnaj::text {

int textWidth(std::string_view text, TextEncoding encoding) {
  return characterCount(text, encoding);
}

std::string cutText(std::string_view text, int width, TextEncoding encoding) {
  return std::string(text.substr(0, characterPrefix(text, width, encoding)));
}

std::string rightText(std::string_view text, int width, TextEncoding encoding) {
  std::string out = blanks(width - textWidth(text, encoding));
  out += text;
  return out;
}

std::string fitText(std::string_view text, int width) {
  if (textWidth(text) <= width) return rightText(text, width);
  if (width <= 0) return {};
  return cutText(text, width - 1) + "\xAF";
}

std::string leftText(std::string_view text, int width, TextEncoding encoding) {
  return std::string(text) + blanks(width - textWidth(text, encoding));
}

std::string printable(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 32 || b == 127) c = '?';
  }
  return out;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isBlank(line[i])) ++i;
    std::size_t start = i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

}  // namespace turnaj::text
