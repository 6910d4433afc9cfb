#include "reports/names_list.h"

#include <gtest/gtest.h>

#include "reports/board_reports.h"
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

TEST(NamesList, PrintsTheFileEveryTime) {
  ReportBench bench(pairsRound());
  bench.files.data["jmena.txt"] = "  1 Novak\r\n  2 Dvorak\r\n";  // found in any letter case
  printNamesList(bench.env);
  printNamesList(bench.env);
  ASSERT_EQ(bench.printer.jobs.size(), 2u);
  for (const auto& job : bench.printer.jobs) EXPECT_EQ(job, "\r\n  1 Novak\r\n  2 Dvorak\r\n");
}

TEST(NamesList, MissingFileIsToldAndTheChannelStillClosed) {
  ReportBench bench(pairsRound());
  bench.console.type("{Enter}{Esc}");  // only Esc closes the box
  printNamesList(bench.env);
  EXPECT_EQ(bench.console.pendingKeys(), 0u);
  const TextScreen& shown = bench.console.lastPresented;
  EXPECT_NE(shown.rowText(7).find(" Chyba "), std::string::npos);
  EXPECT_EQ(shown.rowText(8, 4, 44), "Nemohu otevrit JMENA.TXT. Stisknete ESC. ");
  EXPECT_EQ(bench.printed(), "");
  EXPECT_FALSE(bench.output.isOpen());
}

TEST(NamesList, EmptyFileShowsNoMessage) {
  ReportBench bench(pairsRound());
  bench.files.data["JMENA.TXT"] = "";
  printNamesList(bench.env);  // a message box would run out of keys
  EXPECT_EQ(bench.printed(), "");
}

}  // namespace
}  // namespace turnaj
