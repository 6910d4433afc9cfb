#include "scoring/results_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <vector>

#include "platform/memory_files.h"
#include "scoring_fixture.h"

namespace turnaj {
namespace {

using testing::makeTournament;

constexpr DateTime kWhen{21, 12, 2026, 10, 5};

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2) {
    out.push_back(text.substr(from, at - from));
  }
  EXPECT_EQ(from, text.size()) << "every line ends in CR LF";
  return out;
}

TEST(ResultsFile, MatchpointFileByteForByte) {
  Tournament t = makeTournament(2, 40, TournamentKind::pairs, 3);
  t.header.name = "Velka cena";
  t.currentRound = 2;
  ContestantTotals totals{};
  totals[12].matchpointTotal = 287;
  totals[12].percentResult = 59.791666666;
  totals[12].boardsPlayed = 24;
  totals[12].seatCount = {12, 0, 12, 0};
  totals[3].matchpointTotal = 5;
  totals[3].percentResult = 100;
  totals[3].boardsPlayed = 1;
  totals[3].seatCount = {1, 0, 0, 0};
  totals[7].boardsPlayed = 2;  // no matchpoints, but played: listed all the same
  EXPECT_EQ(formatMatchpointFile(t, totals, kWhen),
            "Velka cena\r\n"
            "21.12.2026    10:5\r\n"
            "  2   sekci\r\n"
            "  3   kol  \r\n"
            "  2.   kolo  \r\n"
            " 40   rozdani\r\n"
            "Cislo    TPSbody     TPSProc  rozd.  N   E   S   W\r\n"
            "    3       5       100.0000     1   1   0   0   0\r\n"
            "    7       0         0.0000     2   0   0   0   0\r\n"
            "   12     287        59.7917    24  12  12   0   0\r\n"
            "    0     292              0     0\r\n");
}

TEST(ResultsFile, ImpFileListsEveryoneWhoPlayed) {
  Tournament t = makeTournament(1, 40, TournamentKind::skupinovka, 1);
  ContestantTotals totals{};
  totals[1].impTotal = -14;
  totals[1].impAverage = -0.58333333;
  totals[1].boardsPlayed = 24;
  totals[1].seatCount = {10, 2, 7, 5};
  totals[2].impTotal = 3;  // a correction only: counted in the sum, not listed
  const auto lines = linesOf(formatImpFile(t, totals, kWhen));
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[6], "Cislo    IMPbody     IMPPrum  rozd.  N   E   S   W");
  EXPECT_EQ(lines[7], "    1     -14        -0.5833    24  10   7   2   5");
  EXPECT_EQ(lines[8], "    0     -11              0     0");
}

TEST(ResultsFile, DateLine) {
  Tournament t = makeTournament(1);
  ContestantTotals totals{};
  struct Case {
    DateTime when;
    std::string line;
  } cases[] = {
      {{21, 12, 2026, 10, 5}, "21.12.2026    10:5"},
      {{1, 3, 2027, 0, 0}, "1.3.2027     0:0"},
      {{9, 10, 1999, 23, 59}, "9.10.1999    23:59"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(linesOf(formatMatchpointFile(t, totals, c.when))[1], c.line);
    EXPECT_EQ(linesOf(formatImpFile(t, totals, c.when))[1], c.line);
    // Read back: the day the session was scored, which the publication dates it by.
    EXPECT_EQ(parseResultsFile(formatMatchpointFile(t, totals, c.when)).written, c.when) << c.line;
  }
  // A line 2 that is no date and time gives none.
  for (const char* line : {"", "21.12.2026", "21.13.2026    10:5", "32.1.2026    10:5",
                           "1.1.2026    24:0", "1.1.2026    10:60", "a.1.2026    10:5"})
    EXPECT_FALSE(parseResultsFile(std::string("T\r\n") + line + "\r\n").written) << line;
}

// 16 boards with a top of 8 and 65 matchpoints give exactly 50.78125 percent.
TEST(ResultsFile, ResultFieldRoundsHalvesAwayFromZero) {
  Tournament t = makeTournament(1);
  struct Case {
    double result;
    std::string field;
  } cases[] = {
      {50.78125, "        50.7813"},
      {-0.03125, "        -0.0313"},
      {59.791666666, "        59.7917"},
      {12.34564, "        12.3456"},
      // A negative result that rounds to zero keeps its sign, as the file always wrote it.
      {-0.00001, "        -0.0000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    ContestantTotals totals{};
    totals[1].impTotal = 1;
    totals[1].impAverage = c.result;
    totals[1].boardsPlayed = 16;
    EXPECT_EQ(linesOf(formatImpFile(t, totals, kWhen))[7].substr(13, 15), c.field);
  }
}

TEST(ResultsFile, SumsBeyondSixteenBitsAreWrittenInFull) {
  Tournament t = makeTournament(1);
  ContestantTotals totals{};
  for (int i = 1; i <= 3; ++i) {
    totals[static_cast<std::size_t>(i)].matchpointTotal = 30000;
    totals[static_cast<std::size_t>(i)].impTotal = -20000;
    totals[static_cast<std::size_t>(i)].boardsPlayed = 40;
  }
  auto mp = linesOf(formatMatchpointFile(t, totals, kWhen));
  EXPECT_EQ(mp.back(), "    0   90000              0     0");
  EXPECT_EQ(mp[7].substr(0, 13), "    1   30000");
  auto imp = linesOf(formatImpFile(t, totals, kWhen));
  EXPECT_EQ(imp.back(), "    0  -60000              0     0");
}

TEST(ResultsFile, WrittenWholeUnderTheirNames) {
  MemoryFiles files;
  const FixedClock clock{kWhen};
  Tournament t = makeTournament(1, 2);
  t.currentRound = 1;
  ContestantTotals totals{};
  totals[5].matchpointTotal = 3;
  totals[5].boardsPlayed = 1;
  EXPECT_EQ(matchpointFileName(t, 1), "TURNAJ.VY1");
  EXPECT_EQ(impFileName(t, 10), "TURNAJ.IV10");
  t.fileName = "data/T.X.LIS";
  EXPECT_EQ(matchpointFileName(t, 10), "data/T.VY10");
  t.fileName = "TURNAJ.LIS";
  EXPECT_TRUE(writeResultsFiles(files, clock, t, totals).ok());
  EXPECT_EQ(files.data.at("TURNAJ.VY1"), formatMatchpointFile(t, totals, kWhen));
  EXPECT_EQ(files.data.at("TURNAJ.IV1"), formatImpFile(t, totals, kWhen));
}

TEST(ResultsFile, TheFirstThatCannotBeWrittenEndsTheWriting) {
  MemoryFiles files;
  const FixedClock clock{kWhen};
  Tournament t = makeTournament(1, 2);
  ContestantTotals totals{};
  for (const char* name : {"TURNAJ.VY1", "TURNAJ.IV1"}) {
    SCOPED_TRACE(name);
    files.data.clear();
    files.failWrites = {name};
    EXPECT_EQ(writeResultsFiles(files, clock, t, totals),
              (StorageOutcome{StorageFailure::writeFailed, name, 0, ENOSPC}));
    EXPECT_EQ(files.data.count("TURNAJ.IV1"), 0u);
  }
}

// What the scoring run writes is what the listings and the web pages read back: the reader
// takes the file of the tournament's kind, the seat counts in the file's order N, E, S, W.
TEST(ResultsFile, ReadsBackWhatTheRunWrote) {
  struct Case {
    TournamentKind kind;
    const char* file;
    ResultsFileLine first;
    ResultsFileLine second;
  } cases[] = {
      {TournamentKind::pairs,
       "T.VY2",
       {4, 287, 59.7917, 24, {12, 0, 12, 0}},
       {9, 0, 0, 3, {0, 3, 0, 0}}},
      {TournamentKind::skupinovka,
       "T.IV2",
       {4, -14, -0.5833, 24, {12, 0, 12, 0}},
       {9, 7, 2.3333, 3, {0, 3, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    MemoryFiles files;
    Tournament t = makeTournament(1, 24, c.kind, 3);
    t.fileName = "T.LIS";
    t.header.name = "Pohar mesta";
    t.currentRound = 2;
    ContestantTotals totals{};
    totals[4] = {.matchpointTotal = 287,
                 .percentResult = 59.791666,
                 .impTotal = -14,
                 .impAverage = -0.583333,
                 .boardsPlayed = 24,
                 .seatCount = {12, 12, 0, 0}};
    totals[9] = {
        .impTotal = 7, .impAverage = 2.333333, .boardsPlayed = 3, .seatCount = {0, 0, 3, 0}};
    ASSERT_TRUE(writeResultsFiles(files, FixedClock{kWhen}, t, totals).ok());
    EXPECT_EQ(resultsFileName(t, 2), c.file);

    const std::optional<ResultsFileData> read = readResultsFile(files, t, 2);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->title, "Pohar mesta");
    EXPECT_EQ(read->roundCount, 3);
    ASSERT_EQ(read->lines.size(), 3u);  // the two contestants and the closing line
    for (std::size_t i = 0; i < 2; ++i) {
      const ResultsFileLine& want = i == 0 ? c.first : c.second;
      const ResultsFileLine& got = read->lines[i];
      EXPECT_EQ(got.number, want.number);
      EXPECT_EQ(got.total, want.total);
      EXPECT_DOUBLE_EQ(got.result, want.result);
      EXPECT_EQ(got.boards, want.boards);
      EXPECT_EQ(got.seats, want.seats);
    }
    EXPECT_EQ(read->lines[2].number, 0);
    EXPECT_FALSE(readResultsFile(files, t, 1)) << "no file for a round not scored";
  }
}

// The rounds are told by the names beside the tournament file, in any letter case; a copy or
// a name without a round number is not a round, nor a file of the other kind or folder.
TEST(ResultsFile, RoundsAreTheFilesBesideTheTournament) {
  MemoryFiles files;
  for (const char* name : {"data/T.VY1", "data/t.vy3", "data/T.VY10", "data/T.VY1.BAK", "data/T.VY",
                           "data/T.VYx", "data/T.VY0", "data/T.IV2", "T.VY5"}) {
    files.data[name] = "x\r\n";
  }
  struct Case {
    TournamentKind kind;
    std::vector<int> rounds;
  } cases[] = {
      {TournamentKind::pairs, {1, 3, 10}},
      {TournamentKind::individual, {1, 3, 10}},
      {TournamentKind::skupinovka, {2}},
      {TournamentKind::instant, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Tournament t = makeTournament(1, 1, c.kind);
    t.fileName = "data/T.LIS";
    EXPECT_EQ(roundsWithResultsFiles(files, t), c.rounds);
    for (int r : c.rounds) EXPECT_TRUE(readResultsFile(files, t, r)) << r;
  }
  Tournament t = makeTournament(1);
  t.fileName = "data/T.LIS";
  const std::vector<CombinedSession> sessions = readCombinedSessions(files, t, {3, 4});
  ASSERT_EQ(sessions.size(), 2u);
  EXPECT_EQ(sessions[0].round, 3);
  EXPECT_TRUE(sessions[0].file);
  EXPECT_EQ(sessions[1].round, 4);
  EXPECT_FALSE(sessions[1].file);
}

}  // namespace
}  // namespace turnaj
