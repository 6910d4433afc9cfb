#include "ui/message_text.h"

namespace turnaj {

namespace {

constexpr std::string_view kEllipsis = "...";

bool fits(const std::string& text, int width, int rows) {
  return static_cast<int>(messageLines(text, width).size()) <= rows;
}

// One line of the text, broken between words to lines of at most width characters.
void breakLine(std::string_view line, std::size_t width, std::vector<std::string>& out) {
  while (line.size() > width) {
    // A blank right after a full line breaks there too; blanks that only lead the line do not.
    std::size_t cut = line.find_last_of(' ', width);
    const bool atWord = cut != std::string_view::npos &&
                        line.substr(0, cut).find_first_not_of(' ') != std::string_view::npos;
    if (!atWord) {
      out.emplace_back(line.substr(0, width));
      line.remove_prefix(width);
      continue;
    }
    const std::size_t next = line.find_first_not_of(' ', cut);
    out.emplace_back(line.substr(0, line.find_last_not_of(' ', cut) + 1));
    line.remove_prefix(next == std::string_view::npos ? line.size() : next);
  }
  out.emplace_back(line);
}

}  // namespace

std::vector<std::string> messageLines(std::string_view text, int width) {
  std::vector<std::string> out;
  const std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 1;
  while (true) {
    const std::size_t end = text.find_first_of("\r\n");
    breakLine(text.substr(0, end), w, out);
    if (end == std::string_view::npos) break;
    const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crLf ? 2 : 1));
  }
  return out;
}

std::string fitFileName(const std::string& text, std::string_view fileName, int width, int rows) {
  const std::size_t at = fileName.empty() ? std::string::npos : text.find(fileName);
  if (at == std::string::npos || fits(text, width, rows)) return text;
  const std::string before = text.substr(0, at);
  const std::string after = text.substr(at + fileName.size());
  std::string shortened;
  // The longest end of the name that fits; with no room even for that, the ellipsis alone.
  for (std::size_t keep = fileName.size(); keep-- > 0;) {
    shortened = before;
    shortened += kEllipsis;
    shortened += fileName.substr(fileName.size() - keep);
    shortened += after;
    if (fits(shortened, width, rows)) break;
  }
  return shortened;
}

}  // namespace turnaj
