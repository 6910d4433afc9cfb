#include "reports/names_list.h"

#include "core/text_fields.h"

namespace turnaj {

namespace {

constexpr int kLineLimit = 255;

}  // namespace

std::string formatNamesList(const TextFile& file) {
  std::string out;
  for (const std::string& line : file.lines) {
    out += text::printable(text::cutText(line, kLineLimit, file.encoding));
    out += "\r\n";
  }
  return out;
}

}  // namespace turnaj
