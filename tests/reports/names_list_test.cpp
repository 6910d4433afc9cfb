#include "reports/names_list.h"

#include <gtest/gtest.h>

#include "reports/board_reports_fixture.h"

namespace turnaj {
namespace {

using namespace reporttest;

std::string repeated(const std::string& letter, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += letter;
  return out;
}

TEST(NamesList, CopiesLinesAsTheyAre) {
  const std::pair<std::string, std::string> cases[] = {
      {"  1 Novak - Svoboda\r\n\r\n 12 \x8A"
       "apek \r\n",
       "  1 Novak - Svoboda\r\n\r\n 12 \x8A"
       "apek \r\n"},
      // Control characters, a tab among them, cannot reach the print file or the printer.
      {"3 A\tB\x1b[2J\x7f\rC\x0c\r\n", "3 A?B?[2J??C?\r\n"},
      {"1 A\n2 B", "1 A\r\n2 B\r\n"},  // LF and a last line without its end
      {"1 A\r\n\x1a", "1 A\r\n"},      // the end-of-file mark is not a line
      {"", ""},
      {std::string(300, 'x') + "\r\n", std::string(255, 'x') + "\r\n"},
      // UTF-8: without its byte-order mark, cut to 255 letters, not bytes.
      {"\xEF\xBB\xBF  2 Dvo\u0159\u00E1k\r\n", "  2 Dvo\u0159\u00E1k\r\n"},
      {repeated("\u010D", 300) + "\r\n", repeated("\u010D", 255) + "\r\n"},
  };
  for (const auto& [file, printed] : cases)
    EXPECT_EQ(formatNamesList(decodeTextFile(file)), printed);
}

}  // namespace
}  // namespace turnaj
