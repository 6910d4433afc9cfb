#include "reports/results_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "support/files.h"
#include "support/golden.h"

namespace turnaj {
namespace {

namespace fs = std::filesystem;
using testing::expectCrLfLines;
using testing::expectGoldenText;
using testing::toLf;

const fs::path kListing = fs::path(TURNAJ_TESTDATA) / "listing";

// An input or expected file of the fixtures; a missing one fails the test.
std::string readFixture(const fs::path& p) {
  EXPECT_TRUE(fs::exists(p)) << p;
  return testing::readFile(p);
}

NamesFile namesOf(const std::string& dir) {
  const fs::path p = kListing / dir / "JMENA.TXT";
  return fs::exists(p) ? NamesFile(readFixture(p)) : NamesFile();
}

struct SingleCase {
  const char* dir;
  const char* resultsFile;
  TournamentKind kind;
  int round;
  int passes;
  const char* expected;
};

class SingleRoundListing : public ::testing::TestWithParam<SingleCase> {};

TEST_P(SingleRoundListing, MatchesItsExpectedListing) {
  const SingleCase& c = GetParam();
  const std::string text =
      singleRoundListing(c.kind, parseResultsFile(readFixture(kListing / c.dir / c.resultsFile)),
                         c.round, c.passes, namesOf(c.dir));
  expectCrLfLines(text, c.expected);
  // The expected listings are kept with LF line ends for reading.
  expectGoldenText(toLf(text), kListing / c.dir / c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, SingleRoundListing,
    ::testing::Values(
        // Ranks 1, blank, 3 with the higher number of a tie first; one round: no session
        // number; names trimmed, cut at 39, taken after a word that is not a number.
        SingleCase{"ties", "T.VY1", TournamentKind::pairs, 1, 1, "expected.txt"},
        // North takes 20 of 24 (1.2 x 20 = 24), neither takes 19 / 5; Session No 2 of 2.
        SingleCase{"bylines", "T.VY2", TournamentKind::pairs, 2, 2, "expected.txt"},
        SingleCase{"bylines", "T.VY2", TournamentKind::pairs, 2, 1, "expected_whole.txt"},
        // Individual: Player heading, four passes North, East, South, West.
        SingleCase{"individual", "T.VY1", TournamentKind::individual, 1, 4, "expected.txt"},
        // IMP kinds: total and average with IMP; Instant the total alone, ranked by average.
        SingleCase{"imps", "T.IV1", TournamentKind::skupinovka, 1, 1, "expected_skupinovka.txt"},
        SingleCase{"imps", "T.IV1", TournamentKind::instant, 1, 1, "expected_instant.txt"}));

struct CombinedCase {
  const char* dir;
  const char* ext;
  int sessions;
  TournamentKind kind;
  bool weight;
  const char* expected;
};

class CombinedListing : public ::testing::TestWithParam<CombinedCase> {};

TEST_P(CombinedListing, MatchesItsExpectedListing) {
  const CombinedCase& c = GetParam();
  std::vector<CombinedSession> sessions;
  for (int s = 1; s <= c.sessions; ++s) {
    sessions.push_back(
        {s, parseResultsFile(
                readFixture(kListing / c.dir / ("T." + std::string(c.ext) + std::to_string(s))))});
  }
  const std::string text = combinedListing(c.kind, sessions, c.weight, namesOf(c.dir));
  expectCrLfLines(text, c.expected);
  expectGoldenText(toLf(text), kListing / c.dir / c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, CombinedListing,
    ::testing::Values(
        // Pair 1 played only session 1 with 60 %: 30.00 plain, 60.00 weighted by boards.
        CombinedCase{"combined", "VY", 2, TournamentKind::pairs, false, "expected_plain.txt"},
        CombinedCase{"combined", "VY", 2, TournamentKind::pairs, true, "expected_weighted.txt"},
        // Every session found gets its column; IMP results may be negative and stay listed.
        CombinedCase{"four_sessions", "IV", 4, TournamentKind::skupinovka, false, "expected.txt"},
        // Pairs 5 and 6 each -1 IMP over their 48 boards, from different sessions: read back
        // from four decimals they are -0.02085 and -0.0208, one result that ties at rank 5.
        CombinedCase{"combined_ties", "IV", 2, TournamentKind::skupinovka, false, "expected.txt"}));

TEST(CombinedRanking, SessionThatCouldNotBeReadCountsAsZero) {
  ResultsFileData one;
  one.title = "T";
  one.lines = {{1, 100, 60.0, 24, {}}, {0, 100, 0, 0, {}}};
  const std::vector<RankedRow> rows =
      rankCombined(TournamentKind::pairs, {{1, one}, {2, std::nullopt}}, false);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_DOUBLE_EQ(rows[0].result, 30.0);
  EXPECT_EQ(rows[0].sessionResults, (std::vector<double>{60.0, 0.0}));
}

TEST(CombinedRanking, PercentKindsLeaveOutZeroResultsOfNoBoardOnly) {
  // Pairs 1, 3 and 5 have 0.00: pair 3 played its 24 boards and lost every comparison, pairs
  // 1 and 5 played no board at all.
  ResultsFileData one;
  for (int n = 1; n <= 5; ++n)
    one.lines.push_back({n, 0, n % 2 ? 0.0 : 50.0 + n, n % 2 && n != 3 ? 0 : 24, {}});
  const std::string pairs = combinedListing(TournamentKind::pairs, {{1, one}}, false, NamesFile());
  EXPECT_NE(pairs.find("  1.    4"), std::string::npos) << pairs;
  EXPECT_NE(pairs.find("  2.    2"), std::string::npos) << pairs;
  EXPECT_NE(pairs.find("  3.    3"), std::string::npos) << pairs;
  EXPECT_EQ(pairs.find("    1  "), std::string::npos) << pairs;
  EXPECT_EQ(pairs.find("    5  "), std::string::npos) << pairs;
  // Over two sessions: a pair that played in either stays, whatever its result.
  ResultsFileData two;
  two.lines = {{3, 0, 0.0, 0, {}}, {4, 0, 0.0, 0, {}}};
  const std::vector<RankedRow> rows =
      rankCombined(TournamentKind::pairs, {{1, one}, {2, two}}, false);
  EXPECT_TRUE(
      std::any_of(rows.begin(), rows.end(), [](const RankedRow& r) { return r.number == 3; }));
  // In the IMP kinds a zero is a result like any other.
  const std::string imps =
      combinedListing(TournamentKind::skupinovka, {{1, one}}, false, NamesFile());
  EXPECT_NE(imps.find("  3.    1"), std::string::npos) << imps;
  EXPECT_NE(imps.find("        5"), std::string::npos) << imps;
}

TEST(SingleRanking, HoldsEveryNumberUpTo500) {
  ResultsFileData file;
  for (int n = 1; n <= 500; ++n) file.lines.push_back({n, n, n / 10.0, 24, {12, 12, 0, 0}});
  const std::vector<RankedRow> rows = rankSingleRound(file, 0);
  ASSERT_EQ(rows.size(), 500u);
  EXPECT_EQ(rows.front().number, 500);
  EXPECT_EQ(rows.back().number, 1);
  const std::string text = singleRoundListing(TournamentKind::pairs, file, 1, 1, NamesFile());
  EXPECT_NE(text.find("500.    1"), std::string::npos);
}

TEST(SingleRanking, SameOrderAsPuttingEachRowBeforeTheFirstNotBetter) {
  // Many equal results, numbers in no order, every pass: the order of the rule as written.
  ResultsFileData file;
  std::uint32_t state = 7;
  auto next = [&state](std::uint32_t n) {
    state = state * 1664525u + 1013904223u;
    return (state >> 16) % n;
  };
  for (int i = 0; i < 400; ++i) {
    const int boards = 1 + static_cast<int>(next(24));
    const int ns = static_cast<int>(next(static_cast<std::uint32_t>(boards) + 1));
    file.lines.push_back({1 + static_cast<int>(next(500)),
                          0,
                          static_cast<double>(next(9)) / 4,
                          boards,
                          {ns, boards - ns, static_cast<int>(next(3)), 0}});
  }
  for (int pass = 0; pass <= 4; ++pass) {
    std::vector<int> expected;
    std::vector<double> results;
    for (const ResultsFileLine& line : file.lines) {
      if (line.boards <= 0 ||
          (pass > 0 && 6 * line.seats[static_cast<std::size_t>(pass - 1)] < 5 * line.boards)) {
        continue;
      }
      std::size_t at = 0;
      while (at < results.size() && results[at] > line.result) ++at;
      results.insert(results.begin() + static_cast<std::ptrdiff_t>(at), line.result);
      expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), line.number);
    }
    std::vector<int> got;
    for (const RankedRow& r : rankSingleRound(file, pass)) got.push_back(r.number);
    EXPECT_EQ(got, expected) << "pass " << pass;
  }
  // A result that is not a number (a damaged file) stands last.
  ResultsFileData damaged;
  damaged.lines = {{1, 0, std::nan(""), 24, {}}, {2, 0, 40, 24, {}}, {3, 0, 60, 24, {}}};
  std::vector<int> got;
  for (const RankedRow& r : rankSingleRound(damaged, 0)) got.push_back(r.number);
  EXPECT_EQ(got, (std::vector<int>{3, 2, 1}));
}

TEST(ResultsFileParsing, TakesTitleRoundCountAndDataLines) {
  const ResultsFileData d = parseResultsFile(readFixture(kListing / "bylines" / "T.VY2"));
  EXPECT_EQ(d.title, "Pohar mesta");
  EXPECT_EQ(d.roundCount, 2);
  ASSERT_EQ(d.lines.size(), 6u);  // five contestants and the closing line
  EXPECT_EQ(d.lines[0].number, 1);
  EXPECT_EQ(d.lines[0].total, 280);
  EXPECT_DOUBLE_EQ(d.lines[0].result, 58.3333);
  EXPECT_EQ(d.lines[0].boards, 24);
  EXPECT_EQ(d.lines[0].seats, (std::array<int, 4>{20, 4, 0, 0}));
  EXPECT_EQ(d.lines[5].number, 0);
}

}  // namespace
}  // namespace turnaj
