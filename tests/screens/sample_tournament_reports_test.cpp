// A new user's first visit to the sample tournament in examples/: every board and player report
// over round 1, through the print menu's dialogues.
#include <gtest/gtest.h>

#include <string>

#include "core/tournament_file.h"
#include "platform/text_file.h"
#include "reports/names_list.h"
#include "screens/board_reports.h"
#include "screens/report_bench.h"
#include "screens/scoring_screen.h"
#include "support/files.h"
#include "support/records.h"

namespace turnaj {
namespace {

using namespace reporttest;

std::string readFile(const std::string& name) {
  // The examples folder is reached from the test data folder, so the test prints the very files a
  // user opens, not copies of them.
  return testing::readFile(std::string(TURNAJ_TESTDATA) + "/../../examples/" + name);
}

TEST(SampleTournament, EveryReportPrints) {
  Tournament t;
  std::string lis = readFile("DEMO.LIS");
  // Record 0 is the header and records 1 to 40 are the travellers decoded below; a file of another
  // size stops the test before a slice could miss its record.
  ASSERT_EQ(lis.size(), kRecordSize * 81);
  auto record = [&](std::size_t i) { return testing::recordAt(lis, i); };
  t.fileName = "DEMO.LIS";
  t.loaded = true;
  t.header = decodeHeader(record(0));
  for (std::size_t i = 1; i <= 40; ++i) t.travellers.push_back(decodeTraveller(record(i)));

  // The tournament is moved into the bench: from here on only bench.t may be used. The bench also
  // sets the printer as output, so each report becomes one job.
  ReportBench bench(std::move(t));
  for (const char* name : {"DEMO.LIS", "DEMO1.ROZ", "DEMO2.ROZ", "JMENA.TXT", "DEMO.PNU"})
    bench.files.data[name] = readFile(name);
  resetCorrections(bench.scoring.corrections, bench.files, bench.t);

  bench.console.type("a{Enter}12{Enter}");
  printFrequencies(bench.env);
  bench.console.type("a{Enter}12{Enter}");
  printTravellers(bench.env);
  bench.console.type("{Enter}12{Enter}4{Enter}");
  printDenseListing(bench.env);
  printNamesList(bench.env);
  // The score cards print from the totals this run leaves in bench.scoring, so it has to succeed
  // before them. It asks nothing here: no keys are queued for it or for the names list.
  ASSERT_TRUE(scoringRun(bench.env));
  bench.console.type("{Enter}{Enter}4{Enter}");
  printScoreCards(bench.env);
  EXPECT_EQ(bench.console.pendingKeys(), 0u);

  const auto& jobs = bench.printer.jobs;
  // Jobs stand in the order of the calls above; the scoring run adds none.
  ASSERT_EQ(jobs.size(), 5u);
  EXPECT_NE(jobs[0].find("| DEAL12"), std::string::npos) << "deals above the frequencies";
  EXPECT_NE(jobs[0].find("Board No 12" + std::string(19, ' ') + "100% =   6"), std::string::npos);
  EXPECT_NE(jobs[1].find("| DEAL 1"), std::string::npos) << "deals above the travellers";
  EXPECT_NE(jobs[2].find("+-Board No 12 -+"), std::string::npos);
  // The jobs are read raw here, so the empty line that printed() cuts off is part of the expected
  // text.
  EXPECT_EQ(jobs[3], "\r\n" + formatNamesList(decodeTextFile(readFile("JMENA.TXT"))));
  EXPECT_NE(jobs[4].find("Sess. 1       Pair   8 | "), std::string::npos);
  // The range was left open, yet no card follows pair 8: numbers without a player give no card.
  EXPECT_EQ(jobs[4].find("Pair   9"), std::string::npos);
}

}  // namespace
}  // namespace turnaj
