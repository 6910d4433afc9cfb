// The names list printed from the print menu.
#include <gtest/gtest.h>

#include "screens/board_reports.h"
#include "screens/report_bench.h"

namespace turnaj {
namespace {

using namespace reporttest;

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
