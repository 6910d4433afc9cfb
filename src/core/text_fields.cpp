#include "core/text_fields.h"

#include <algorithm>

namespace turnaj::text {

int textWidth(std::string_view text) { return static_cast<int>(text.size()); }

std::string cutText(std::string_view text, int width) {
  return std::string(text.substr(0, static_cast<std::size_t>(std::max(width, 0))));
}

std::string rightText(std::string_view text, int width) {
  std::string out = blanks(width - textWidth(text));
  out += text;
  return out;
}

std::string leftText(std::string_view text, int width) {
  return std::string(text) + blanks(width - textWidth(text));
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace turnaj::text
