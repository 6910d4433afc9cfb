// The sample tournament in examples/: a pairs round of 12 boards at 4 tables (a Mitchell for
// pairs 1-8) in DEMO.LIS, round 1 seated from DEMO.PNU and typed, round 2 empty for trying
// out; the deals of each round in DEMO1.ROZ and DEMO2.ROZ; the pairs' names in JMENA.TXT.
//
// DEMO.PNU and DEMO.LIS are made here, with the program's own movement reader, result parser,
// board scoring and record codecs. After a change to any of them run
//   TURNAJ_UPDATE_GOLDEN=1 build/reports_tests --gtest_filter='SampleTournament.*'
// and commit the rewritten files.
#include <gtest/gtest.h>

#include <map>

#include "core/text_fields.h"
#include "core/tournament_file.h"
#include "movement/movement_parser.h"
#include "reports/board_reports_fixture.h"
#include "scoring/checks.h"
#include "scoring/result_text.h"
#include "support/files.h"
#include "support/golden.h"
#include "support/records.h"
#include "support/tournaments.h"

namespace turnaj {
namespace {

using namespace reporttest;
using text::rightInt;

const std::string kExamples = std::string(TURNAJ_TESTDATA) + "/../../examples/";
constexpr int kTables = 4;
constexpr int kPlayedBoards = 12;

// The sample in examples/ is made here: compared, or rewritten under TURNAJ_UPDATE_GOLDEN.
void checkOrUpdate(const std::string& name, const std::string& bytes) {
  if (name.ends_with(".LIS")) {
    testing::expectGoldenBytes(bytes, kExamples + name, testing::tournamentByte);
  } else {
    testing::expectGoldenText(bytes, kExamples + name);
  }
}

// Four tables, NS pairs 1-4 staying at their tables, EW pairs 5-8 and four sets of three
// boards moving so that every EW pair meets every NS pair and every board set once: the seats
// follow two orthogonal Latin squares over GF(4) (addition is XOR, alpha times r is kAlpha[r]).
// A board's traveller lines follow the movement's rounds.
constexpr int kAlpha[kTables] = {0, 2, 3, 1};

std::string movementText() {
  std::string out = std::string(kMovementSeparator) + "\r\n";
  bool first = true;
  for (int b = 1; b <= kPlayedBoards; ++b) {
    if (!first) out += std::string(kMovementSeparator) + "\r\n";
    first = false;
    out += "A  sekce A\r\n" + std::to_string(b) + "\r\n";
    int set = (b - 1) / 3;
    for (int r = 0; r < kTables; ++r) {
      int table = set ^ kAlpha[r];  // the table that plays this set in round r
      int ew = 5 + (table ^ r);
      // Columns 4-9 hold the table; NS 10-14, South 15-19, EW 20-24, West 25-29, relay 30-34.
      out += "   " + rightInt(table + 1, 6) + rightInt(table + 1, 5) + rightInt(0, 5) +
             rightInt(ew, 5) + rightInt(0, 5) + rightInt(0, 5) + "\r\n";
    }
  }
  return out;
}

// Round 1 as the director typed it, line by line (NS view, tens of points).
const char* const kTyped[kPlayedBoards][kTables] = {
    {"42", "45", "42", "17"},     {"-11", "-14", "-11", "20"},     {"62", "62", "-10", "65"},
    {"43", "42", "45", "42"},     {"-62", "42/-45", "-62", "-65"}, {"11", "14", "12", "14"},
    {"60%", "-42", "-45", "-42"}, {"9", "11", "-10", "11"},        {"50", "62", "62", "14"},
    {"-43", "-42", "-42", "-12"}, {"0", "11", "-5", "9"},          {"14", "-20", "17", "50%"},
};

Tournament demoRound1() {
  // A pairs tournament scored by matchpoints; opening the file keeps its kind.
  Tournament t = testing::makeTournament({.sections = 1,
                                          .boards = 40,
                                          .kind = TournamentKind::pairs,
                                          .rounds = 2,
                                          .fileName = "DEMO.LIS",
                                          .name = "Demo turnaj"});
  applySettingsDefaults(t.header);
  t.header.dealFileName = "DEMO#.ROZ";

  MovementSetup setup;
  setup.sections = 1;
  setup.boards = 40;
  setup.skipFirstLineup = t.header.skipFirstLineup != 0;
  MovementParse movement = parseMovement(splitLines(movementText()), setup);
  EXPECT_TRUE(movement.formatOk && movement.complete && movement.error.empty()) << movement.error;
  EXPECT_EQ(movement.rows.size(), static_cast<std::size_t>(kPlayedBoards * kTables));
  applyMovementRows(t, movement.rows, false);

  for (int b = 1; b <= kPlayedBoards; ++b)
    for (int k = 1; k <= kTables; ++k) {
      TravellerLine& line = t.traveller(b, 1).line(k);
      ResultText typed = parseResultText(kTyped[b - 1][k - 1], false, resultOf(line));
      EXPECT_TRUE(typed.accepted) << kTyped[b - 1][k - 1];
      setResult(line, typed.result);
    }
  for (int b = 1; b <= 40; ++b) EXPECT_EQ(scoreBoardInPlace(t, b), ScoreOutcome::scored);
  return t;
}

std::string tournamentFileBytes(const Tournament& round1) {
  std::string bytes;
  auto add = [&](const Record& r) { bytes.append(r.begin(), r.end()); };
  add(encodeHeader(round1.header));
  for (const Traveller& tr : round1.travellers) add(encodeTraveller(tr));
  for (int i = 0; i < 40; ++i) add(encodeTraveller(Traveller{}));
  return bytes;
}

TEST(SampleTournament, FilesAreWhatTheProgramMakes) {
  checkOrUpdate("DEMO.PNU", movementText());
  std::string bytes = tournamentFileBytes(demoRound1());
  EXPECT_EQ(bytes.size(), kRecordSize * (1 + 2 * 40));
  checkOrUpdate("DEMO.LIS", bytes);
}

TEST(SampleTournament, EveryBoardPlayedPassesTheChecks) {
  Tournament t = demoRound1();
  for (int b = 1; b <= 40; ++b) {
    EXPECT_FALSE(findDuplicatePlayer(t, b)) << b;
    EXPECT_FALSE(findIncompleteLine(t, b)) << b;
  }
  // Each NS pair meets each EW pair on one board set, and every pair plays every board.
  std::map<std::pair<int, int>, int> meetings;
  for (int b = 1; b <= kPlayedBoards; ++b)
    for (const TravellerLine& l : t.traveller(b, 1).lines)
      if (l.numbers[0] != 0) ++meetings[{l.numbers[0], l.numbers[2]}];
  EXPECT_EQ(meetings.size(), 16u);
  for (const auto& [opponents, boards] : meetings) EXPECT_EQ(boards, 3);
  for (int pair = 1; pair <= 8; ++pair) {
    int boards = 0;
    for (int b = 1; b <= kPlayedBoards; ++b)
      for (const TravellerLine& l : t.traveller(b, 1).lines)
        if (l.numbers[0] == pair || l.numbers[2] == pair) ++boards;
    EXPECT_EQ(boards, kPlayedBoards) << pair;
  }
}

}  // namespace
}  // namespace turnaj
