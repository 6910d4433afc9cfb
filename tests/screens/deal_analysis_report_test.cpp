// The hand records of the frequency report, the traveller print and the entry screen's print
// key from a PBN file, with the double-dummy analysis under each diagram when the tournament
// asks for it, and as before when it does not.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "deals/pbn.h"
#include "reports/frequency_report.h"
#include "reports/hand_records.h"
#include "reports/traveller_print.h"
#include "screens/board_reports.h"
#include "screens/report_bench.h"

namespace turnaj {
namespace {

using namespace reporttest;

std::string dealFile(const std::string& name) {
  // Binary mode keeps the line ends as stored, so the parser sees the same bytes on every
  // platform.
  std::ifstream in(std::string(TURNAJ_TESTDATA) + "/deals/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Pairs over boards 1-3 with the published deals of published.pbn as their deal file.
ReportBench& withDeals(ReportBench& bench, bool analysis) {
  // The header holds a pattern and the bench holds klub1.pbn, so the reports find the deals only
  // if # is replaced by a number and letter case does not matter.
  bench.t.header.dealFileName = "KLUB#.PBN";
  bench.t.header.dealAnalysis = analysis ? 1 : 0;
  bench.files.data["klub1.pbn"] = dealFile("published.pbn");
  return bench;
}

TEST(DealAnalysisReports, FrequenciesAndTravellersWithTheSettingOnAndOff) {
  struct Case {
    bool analysis;
    bool travellers;
    const char* golden;
  };
  const Case cases[] = {{false, false, "frequency_pbn.txt"},
                        {true, false, "frequency_pbn_analysis.txt"},
                        {false, true, "traveller_pbn.txt"},
                        {true, true, "traveller_pbn_analysis.txt"}};
  for (const Case& c : cases) {
    // A new bench for each case starts with an empty printer and a count of 0, so the number of
    // solved tables belongs to this case alone.
    ReportBench bench(pairsRound());
    withDeals(bench, c.analysis);
    bench.console.type("a{Enter}3{Enter}");
    if (c.travellers)
      printTravellers(bench.env);
    else
      printFrequencies(bench.env);
    EXPECT_EQ(bench.console.pendingKeys(), 0u) << c.golden;
    expectGolden(bench.printed(), c.golden);
    // The three deals were solved together, before the first board was printed.
    EXPECT_EQ(bench.analyzer.tablesSolved(), c.analysis ? 3 : 0) << c.golden;
  }
}

TEST(DealAnalysisReports, TheSettingOffPrintsTheDiagramsAlone) {
  ReportBench bench(pairsRound());
  withDeals(bench, false);
  bench.console.type("a{Enter}3{Enter}");
  printFrequencies(bench.env);
  auto deals = parsePbnDeals(dealFile("published.pbn"));
  // A second tournament with the same results supplies the expected tables, so the expected text
  // does not depend on what the report did to the bench's own.
  Tournament t = pairsRound();
  scoreAll(t);
  std::string expected;
  // Each board prints its diagram followed by its frequency table. Comparing the whole text also
  // rules out an empty analysis box in between.
  for (int b = 1; b <= 3; ++b)
    expected += formatHandRecords({deals.at(b)}, 40) + formatFrequencyTable(t, b);
  EXPECT_EQ(bench.printed(), expected);
}

TEST(DealAnalysisReports, ProgressOfTheAnalysisOnTheReportsLine) {
  ReportBench bench(pairsRound());
  withDeals(bench, true);
  bench.console.type("a{Enter}3{Enter}");
  // Taken after the keys are queued and before the report, so just the report's own screen updates
  // count; at least two are needed.
  int before = bench.console.presentCount;
  printFrequencies(bench.env);
  EXPECT_GE(bench.console.presentCount, before + 2);
  // The last board's line has taken the row over since.
  EXPECT_EQ(bench.windowRow(6), "Krabice : 3");
  // Printed again, the deals come from the run's analyses.
  bench.console.type("a{Enter}3{Enter}");
  // The first report's output is dropped, but the bench's analyzer lives on. The count staying at
  // 3 shows that a different report reuses its results.
  bench.printer.jobs.clear();
  printTravellers(bench.env);
  EXPECT_EQ(bench.analyzer.tablesSolved(), 3);
}

TEST(DealAnalysisReports, EntryScreenPrintKeyAddsTheAnalysis) {
  ReportBench bench(pairsRound(TournamentKind::pairs, 4));
  withDeals(bench, true);
  // No keys are typed first: this path takes the board from its arguments and asks nothing.
  printCurrentBoard(bench.env, 2, 1);
  Tournament t = pairsRound(TournamentKind::pairs, 4);
  scoreAll(t);
  auto deals = parsePbnDeals(dealFile("published.pbn"));
  DealAnalyzer analyzer;
  // The expected text uses its own analyzer, so the deal is really solved twice and both results
  // must agree. A single board is laid out for a width of 70, against 40 in the frequency report.
  EXPECT_EQ(bench.printed(), formatHandRecords({deals.at(2)}, 70, analyzer.analyse({deals.at(2)})) +
                                 formatTraveller(t, 2));
  // One heart with two overtricks is nine tricks: 3 x 30 for the tricks and 50 for a part score,
  // 140 in all.
  EXPECT_NE(bench.printed().find("|   Par: 1H NS+2, +140            |"), std::string::npos);
}

TEST(DealAnalysisReports, AnalysisBoxes) {
  DealAnalysis a;
  a.status = AnalysisStatus::analysed;
  // Rows 0 and 2 print as N and S, rows 1 and 3 as E and W, so the box does not follow the storage
  // order. Columns run NT, S, H, D, C. Opposite sides add up to 13 in each, for example 9 and 4 in
  // NT.
  a.tricks = {{{9, 8, 10, 7, 6}, {4, 5, 3, 6, 7}, {9, 8, 10, 7, 6}, {4, 5, 3, 6, 7}}};
  a.par = ParResult{0, 620, {{4, Denomination::hearts, "N", 0, 0}}};
  const std::array<std::string, kAnalysisHeight> expected = {
      "+---------------------------------+", "|        NT   S   H   D   C       |",
      "|   N     9   8  10   7   6       |", "|   S     9   8  10   7   6       |",
      "|   E     4   5   3   6   7       |", "|   W     4   5   3   6   7       |",
      "|   Par: 4H N, +620               |", "+---------------------------------+"};
  EXPECT_EQ(formatAnalysisBox(a), expected);

  struct Case {
    std::optional<ParResult> par;
    const char* line;
  };
  // The score is seen from NS, so it is negative when EW gain. Overtricks follow the side as +1;
  // undertricks give -2 and also the x of a doubled contract. After two contracts the rest become
  // dots. The score is printed as given, not worked out from the contract. An error code replaces
  // the par, and a missing par names the lacking vulnerability or dealer.
  const Case cases[] = {
      {ParResult{0, 0, {}}, "|   Par: pas, 0                   |"},
      {ParResult{0, -200, {{3, Denomination::notrump, "EW", 1, 0}}},
       "|   Par: 3NT EW+1, -200           |"},
      {ParResult{0, 300, {{5, Denomination::diamonds, "EW", 0, 2}}},
       "|   Par: 5Dx EW-2, +300           |"},
      {ParResult{0,
                 110,
                 {{2, Denomination::spades, "NS", 0, 0},
                  {2, Denomination::hearts, "NS", 0, 0},
                  {3, Denomination::clubs, "N", 0, 0},
                  {3, Denomination::diamonds, "S", 0, 0}}},
       "|   Par: 2S NS, 2H NS ..., +110   |"},
      {ParResult{-12, 0, {}}, "|   Par: selhal (DDS -12)         |"},
      {std::nullopt, "|   Par: chybi zona/rozdavajici   |"},
  };
  for (const Case& c : cases) {
    a.par = c.par;
    // Row 6 is the par line; the rows above depend on the tricks, which stay the same in all these
    // cases.
    EXPECT_EQ(formatAnalysisBox(a)[6], c.line);
  }

  DealAnalysis failed;
  failed.status = AnalysisStatus::solverFailed;
  failed.error = -102;
  auto box = formatAnalysisBox(failed);
  EXPECT_EQ(box[1], "|   Analyza selhala (DDS -102)    |");
  // A failure fills only the first inner row. The rest stay blank and the box keeps its full
  // height, so a report's layout does not change.
  for (std::size_t row = 2; row + 1 < box.size(); ++row)
    EXPECT_EQ(box[row], "|" + std::string(33, ' ') + "|");
  EXPECT_EQ(formatAnalysisBox(DealAnalysis{})[1], "|   Neuplne rozdani, bez analyzy  |");
  // This code gets its own wording instead of being printed as a number.
  failed.error = kSolverUnavailable;  // the solver library is not installed
  EXPECT_EQ(formatAnalysisBox(failed)[1], "|   Analyza nedostupna (bez DDS)  |");
}

TEST(DealAnalysisReports, AFailedDealSaysSoAndTheReportGoesOn) {
  ReportBench bench(pairsRound());
  withDeals(bench, true);
  auto deals = parsePbnDeals(dealFile("published.pbn"));
  // A solver that refuses board 2's deal.
  DealAnalyzer refusing([&](const std::vector<DealCards>& batch) {
    std::vector<TableOutcome> out(batch.size());
    for (std::size_t i = 0; i < batch.size(); ++i)
      if (batch[i] == *deals.at(2).cards) out[i].error = -4;
    return out;
  });
  // The bench's environment holds its own analyzer, so a new one is put together around the
  // refusing one. Everything else is shared, and the output therefore still lands in
  // bench.printed().
  ReportEnv env{bench.ui,      bench.files,  bench.clock, bench.t,
                bench.scoring, bench.output, bench.deals, refusing};
  bench.console.type("a{Enter}3{Enter}");
  printFrequencies(env);
  const std::string printed = bench.printed();
  EXPECT_NE(printed.find("|   Analyza selhala (DDS -4)      |"), std::string::npos);
  // Each table heading brings one capital B, so three of them mean that the boards after the
  // failure were printed too. A new text with a capital B in this report would upset the count.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), 'B'), 3) << "three tables of Board No";
}

}  // namespace
}  // namespace turnaj
