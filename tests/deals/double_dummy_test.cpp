#include "deals/double_dummy.h"

#include <gtest/gtest.h>

#include "deals/deal_file.h"
#include "deals/deals_fixture.h"
#include "deals/pbn.h"

namespace turnaj {
namespace {

using dealtest::dealFile;

// Rows N, E, S, W; columns NT, S, H, D, C.
using Rows = std::array<std::array<int, 5>, 4>;

std::string contracts(const ParResult& par) {
  std::string out;
  for (const ParContract& c : par.contracts) {
    out += out.empty() ? "" : " ";
    out += std::to_string(c.level) + "NSHDC"[static_cast<int>(c.denomination)] + "-" + c.declarers;
    if (c.overTricks) out += "+" + std::to_string(c.overTricks);
    if (c.underTricks) out += "x-" + std::to_string(c.underTricks);
  }
  return out;
}

TEST(DoubleDummy, KnownDealsThroughTheDealFile) {
  // Boards 1-4: tables and par published with the solver's test lists; board 5: every hand
  // holds one suit, North spades, East hearts, South diamonds, West clubs. A side makes all 13
  // tricks in its own suits and none in notrump, where the opening leader runs a suit; 7S by
  // North-South outranks East-West's 7H and cannot be profitably outbid.
  struct Case {
    int board;
    Rows tricks;
    int score;
    const char* contracts;
  };
  const Case cases[] = {
      {1, {{{5, 3, 7, 4, 4}, {7, 10, 6, 8, 8}, {5, 3, 7, 4, 4}, {7, 9, 6, 8, 8}}}, -620, "4S-E"},
      {2, {{{6, 8, 9, 5, 9}, {4, 5, 3, 6, 2}, {6, 8, 9, 5, 9}, {4, 5, 3, 6, 2}}}, 140, "1H-NS+2"},
      {3,
       {{{4, 10, 2, 9, 2}, {8, 3, 10, 3, 8}, {4, 10, 2, 9, 2}, {8, 3, 10, 3, 8}}},
       200,
       "5H-EWx-1"},
      {4,
       {{{1, 1, 3, 2, 1}, {12, 12, 10, 11, 12}, {1, 1, 3, 2, 1}, {11, 11, 10, 11, 11}}},
       -1440,
       "6N-E"},
      {5,
       {{{0, 13, 0, 13, 0}, {0, 0, 13, 0, 13}, {0, 13, 0, 13, 0}, {0, 0, 13, 0, 13}}},
       1510,
       "7S-NS"},
  };
  auto boards = parsePbnDeals(dealFile("published.pbn"));
  std::vector<DealRecord> records;
  for (const Case& c : cases) records.push_back(boards.at(c.board));
  DealAnalyzer analyzer;
  std::vector<std::pair<int, int>> progress;
  auto analyses =
      analyzer.analyse(records, [&](int done, int total) { progress.emplace_back(done, total); });
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 5}, {5, 5}})) << "one batch";
  ASSERT_EQ(analyses.size(), std::size(cases));
  for (std::size_t i = 0; i < analyses.size(); ++i) {
    const Case& c = cases[i];
    const DealAnalysis& a = analyses[i];
    ASSERT_EQ(a.status, AnalysisStatus::analysed) << c.board;
    EXPECT_EQ(a.tricks, c.tricks) << c.board;
    ASSERT_TRUE(a.par.has_value()) << c.board;
    EXPECT_EQ(a.par->error, 0);
    EXPECT_EQ(a.par->score, c.score) << c.board;
    EXPECT_EQ(contracts(*a.par), c.contracts) << c.board;
  }
  // Solved in at most the bounded number of threads, however many cores the machine has.
  const std::optional<int> threads = solverThreads();
  ASSERT_TRUE(threads.has_value());
  EXPECT_GE(*threads, 1);
  EXPECT_LE(*threads, kSolverMaxThreads);
}

TEST(DoubleDummy, ParFollowsTheVulnerabilityAndTheDealer) {
  // The one-suit deal: 7S by North-South whoever deals; vulnerable it is worth 2210. Rotated a
  // seat, East-West hold the spades and the par changes side.
  TrickTable oneSuit = {
      {{0, 13, 0, 13, 0}, {0, 0, 13, 0, 13}, {0, 13, 0, 13, 0}, {0, 0, 13, 0, 13}}};
  TrickTable rotated = {{oneSuit[3], oneSuit[0], oneSuit[1], oneSuit[2]}};
  struct Case {
    const TrickTable* tricks;
    char dealer, vulnerability;
    int score;
  };
  const Case cases[] = {{&oneSuit, 'N', '-', 1510},  {&oneSuit, 'E', 'B', 2210},
                        {&oneSuit, 'W', 'N', 2210},  {&oneSuit, 'S', 'E', 1510},
                        {&rotated, 'N', '-', -1510}, {&rotated, 'E', 'E', -2210}};
  for (const Case& c : cases) {
    auto par = parOf(*c.tricks, c.dealer, c.vulnerability);
    ASSERT_TRUE(par.has_value());
    EXPECT_EQ(par->score, c.score) << c.dealer << c.vulnerability;
  }
  EXPECT_FALSE(parOf(oneSuit, '?', '-').has_value()) << "no dealer";
  EXPECT_FALSE(parOf(oneSuit, 'N', '?').has_value()) << "no vulnerability";
}

TEST(DoubleDummy, FixedColumnDealsAreAnalysedToo) {
  // Board 1 of the sample's first round, suits in the diagram's order, spades to clubs.
  DealRecord line = parseDealLine(
      " 1 - N KJ5;T86432;AJ;J3; Q432;AQ9;874;A62; A9876;J75;KT95;8; T;K;Q632;KQT9754;");
  ASSERT_TRUE(line.cards.has_value());
  // The same deal from PBN, hands from North clockwise: the line's seats are N, S, W, E.
  auto pbn = parsePbnDeals(
      "[Board \"1\"][Dealer \"N\"][Vulnerable \"None\"][Deal \"N:KJ5.T86432.AJ.J3 "
      "T.K.Q632.KQT9754 Q432.AQ9.874.A62 A9876.J75.KT95.8\"]");
  EXPECT_EQ(line.cards, pbn.at(1).cards);
  DealAnalyzer analyzer;
  auto a = analyzer.analyse({line, pbn.at(1)});
  ASSERT_EQ(a[0].status, AnalysisStatus::analysed);
  EXPECT_EQ(a[0].tricks, a[1].tricks);
  EXPECT_EQ(analyzer.tablesSolved(), 1) << "one deal, solved once";
  ASSERT_TRUE(a[0].par.has_value());
  // A short line is no whole deal, and neither is one with a card twice.
  EXPECT_FALSE(parseDealLine(" 7 B S").cards.has_value());
  EXPECT_FALSE(parseDealLine(
                   " 1 - N KJ5;T86432;AJ;J3; Q432;AQ9;874;A62; A9876;J75;KT95;8; T;K;Q632;KQT9753;")
                   .cards.has_value());
  EXPECT_EQ(analyzer.analyse({parseDealLine(" 7 B S")})[0].status, AnalysisStatus::notWholeDeal);
}

// A solver that records what it was asked and refuses the deals it is told to.
struct ScriptedSolver {
  std::vector<std::size_t> batches;
  std::vector<DealCards> refuse;
  std::vector<TableOutcome> operator()(const std::vector<DealCards>& deals) {
    batches.push_back(deals.size());
    std::vector<TableOutcome> out;
    for (const DealCards& d : deals) {
      TableOutcome o;
      if (std::find(refuse.begin(), refuse.end(), d) != refuse.end())
        o.error = -4;
      else
        o.tricks[0][0] = 7;
      out.push_back(o);
    }
    return out;
  }
};

TEST(DoubleDummy, DealsAreSolvedInBatchesOnceARun) {
  auto boards = parsePbnDeals(dealFile("dealer40.pbn"));
  std::vector<DealRecord> records;
  for (int round = 0; round < 2; ++round)  // 80 records, 40 different deals
    for (const auto& [b, r] : boards) records.push_back(r);
  records.push_back(parseDealLine(" 7 B S"));  // no whole deal: not handed to the solver
  auto solver = std::make_shared<ScriptedSolver>();
  solver->refuse.push_back(*boards.at(3).cards);
  DealAnalyzer analyzer([solver](const std::vector<DealCards>& d) { return (*solver)(d); });

  auto analyses = analyzer.analyse(records);
  EXPECT_EQ(solver->batches, (std::vector<std::size_t>{40})) << "the 40 deals in one batch";
  EXPECT_EQ(analyses[2].status, AnalysisStatus::solverFailed);
  EXPECT_EQ(analyses[2].error, -4);
  EXPECT_EQ(analyses[42].status, AnalysisStatus::solverFailed) << "board 3 again";
  EXPECT_EQ(analyses[0].status, AnalysisStatus::analysed);
  EXPECT_EQ(analyses[0].tricks[0][0], 7);
  EXPECT_EQ(analyses[80].status, AnalysisStatus::notWholeDeal);

  // Later reports: the solved deals come from the cache, the refused one is tried again.
  analyses = analyzer.analyse(records);
  EXPECT_EQ(solver->batches, (std::vector<std::size_t>{40, 1}));
  EXPECT_EQ(analyzer.tablesSolved(), 41);
  EXPECT_EQ(analyses[0].status, AnalysisStatus::analysed);

  // More deals than one batch holds: batches of 40.
  std::vector<DealRecord> many;
  std::array<char, 4> dealers = {'N', 'E', 'S', 'W'};
  for (int i = 0; i < 90; ++i) {
    DealRecord r = boards.at(1 + i % 40);
    std::swap(r.cards->holding[0], r.cards->holding[1 + i / 40]);  // new deals
    r.dealer = dealers[static_cast<std::size_t>(i % 4)];
    many.push_back(r);
  }
  solver->refuse.clear();
  analyzer.analyse(many);
  EXPECT_EQ(solver->batches, (std::vector<std::size_t>{40, 1, 40, 40, 10}));
}

}  // namespace
}  // namespace turnaj
