/*
 * Checks contract scoring from three sides: fixed results run through parseContract, parseSeat and
 * nsScoreTens, text that the parsers must refuse, and a sweep of the scoring table against
 * declarerScores and isPossibleScore. nsScoreTens gives North-South's score in tens, while
 * declarerPoints and the possible-score functions use full points, so a factor of ten comes in
 * where they meet. A refusal is an empty result, distinct from the valid score 0 of a passed-out
 * board.
 */
#include "scoring/contract_score.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "scoring/possible_scores.h"

namespace turnaj {
namespace {

// Known duplicate scores, as North-South's score in tens of points. Board 1 is vulnerable for
// nobody, 2 for North-South, 3 for East-West, 4 for both.
TEST(ContractScore, KnownScores) {
  struct Case {
    const char* contract;
    const char* doubled;
    const char* declarer;
    // Tricks are all that declarer took, not the overtricks: 4S with 9 is one down.
    int tricks, board, nsTens;
  };
  // A doubled part-score can become a game. 2S doubled with 8 tricks on board 1 has 60 x 2 = 120
  // trick points, so it earns 300 for game plus 50 for the double: 470, stored as 47. 1S doubled
  // reaches only 60 and stays a part-score: 60 + 50 + 50 = 160, stored as 16.
  const Case cases[] = {
      {"pass", "", "N", 0, 4, 0},    {"1C", "", "N", 7, 1, 7},     {"1N", "", "S", 7, 1, 9},
      {"2S", "", "N", 8, 1, 11},     {"3N", "", "N", 9, 1, 40},    {"3N", "", "N", 9, 2, 60},
      {"4S", "", "N", 10, 1, 42},    {"4H", "", "S", 10, 2, 62},   {"4S", "", "E", 10, 3, -62},
      {"4S", "", "W", 10, 1, -42},   {"3N", "", "N", 11, 1, 46},   {"5C", "", "N", 11, 1, 40},
      {"6D", "", "N", 12, 1, 92},    {"6N", "", "N", 12, 2, 144},  {"7N", "", "N", 13, 4, 222},
      {"7C", "", "N", 13, 2, 214},   {"1S", "X", "N", 7, 1, 16},   {"2S", "X", "N", 8, 1, 47},
      {"2S", "X", "N", 9, 1, 57},    {"2H", "X", "N", 9, 2, 87},   {"1N", "XX", "N", 7, 1, 56},
      {"1N", "XX", "N", 8, 1, 76},   {"1C", "XX", "N", 7, 1, 23},  {"7N", "X", "N", 13, 1, 179},
      {"7N", "XX", "N", 13, 4, 298}, {"4S", "", "N", 9, 1, -5},    {"4S", "", "N", 9, 2, -10},
      {"4S", "X", "N", 9, 1, -10},   {"4S", "X", "N", 8, 1, -30},  {"4S", "X", "N", 7, 1, -50},
      {"4S", "X", "N", 6, 1, -80},   {"4S", "X", "N", 8, 2, -50},  {"4S", "XX", "N", 9, 2, -40},
      {"7N", "", "N", 0, 1, -65},    {"7N", "X", "N", 0, 1, -350}, {"7N", "XX", "N", 0, 2, -760},
      {"4S", "X", "E", 8, 3, 50},    {"3N", "", "W", 10, 4, -63},  {"pass", "", "E", 13, 1, 0},
  };
  for (const Case& c : cases) {
    const auto contract = parseContract(c.contract, c.doubled);
    const auto declarer = parseSeat(c.declarer);
    // Stops the test at a row that does not parse, because the next statement dereferences both
    // results.
    ASSERT_TRUE(contract && declarer) << c.contract << c.doubled << " " << c.declarer;
    EXPECT_EQ(nsScoreTens(*contract, *declarer, c.tricks, c.board), c.nsTens)
        << c.contract << c.doubled << " by " << c.declarer << ", " << c.tricks << " tricks, board "
        << c.board;
  }
}

TEST(ContractScore, RefusesWhatNoTablePlays) {
  // Matching is exact and case-sensitive: notrump is N and not NT, the level comes before the
  // strain, and a pass cannot carry a double.
  const std::pair<const char*, const char*> contracts[] = {
      {"0S", ""}, {"8S", ""},  {"4", ""},     {"4s", ""},  {"4NT", ""},   {"4X", ""},   {"", ""},
      {"S4", ""}, {"4S", "x"}, {"4S", "XXX"}, {"4S", "D"}, {"pass", "X"}, {"Pass", ""}, {"44", ""}};
  for (const auto& [contract, doubled] : contracts)
    EXPECT_FALSE(parseContract(contract, doubled)) << contract << " " << doubled;
  EXPECT_EQ(parseContract("3N", "XX"), (Contract{3, Strain::notrump, Doubling::redoubled}));

  for (const char* seat : {"", "n", "NE", "X"}) EXPECT_FALSE(parseSeat(seat)) << seat;
  EXPECT_EQ(parseSeat("W"), Seat::west);

  const Contract fourSpades{4, Strain::spades, Doubling::undoubled};
  // For a real contract the trick count must lie in 0 to 13; outside it there is no score at all,
  // not a score of 0.
  for (int tricks : {-1, 14, 100}) EXPECT_FALSE(nsScoreTens(fourSpades, Seat::north, tricks, 1));
  EXPECT_EQ(nsScoreTens(Contract{}, Seat::north, 99, 1), 0);  // passed out: the tricks say nothing
}

TEST(ContractScore, ReadsTheOpeningLead) {
  // Suit comes first, then rank. A ten may be typed as 10 or T but is stored as T, so each
  // accepted card is two characters.
  const std::pair<const char*, const char*> leads[] = {{"HK", "HK"}, {"SA", "SA"},  {"D2", "D2"},
                                                       {"CT", "CT"}, {"S10", "ST"}, {"H9", "H9"}};
  for (const auto& [text, card] : leads) EXPECT_EQ(parseLead(text), std::string(card)) << text;
  for (const char* bad : {"", "H", "KH", "HX", "H1", "H11", "hk", "NK", "HKK"})
    EXPECT_FALSE(parseLead(bad)) << bad;
}

// Every contract at every trick count on every vulnerability gives a score the entry screen
// takes as possible, and every score that screen knows for a declarer is reached by some
// contract: the two agree on the scoring table.
TEST(ContractScore, AgreesWithThePossibleScores) {
  for (bool vul : {false, true}) {
    // A set, since many contracts share a score: 3H and 3S just made both give 140.
    std::set<int> reached;
    for (int level = 1; level <= 7; ++level)
      for (int strain = 0; strain < 5; ++strain)
        for (int doubling = 0; doubling < 3; ++doubling)
          for (int tricks = 0; tricks <= 13; ++tricks)
            reached.insert(declarerPoints(
                Contract{level, static_cast<Strain>(strain), static_cast<Doubling>(doubling)},
                tricks, vul));
    std::set<int> expected = declarerScores(vul);
    expected.insert(0);  // no contract scores 0; the passed-out board does
    reached.insert(0);
    EXPECT_EQ(reached, expected) << (vul ? "vulnerable" : "not vulnerable");
  }
  for (int board = 1; board <= 16; ++board)
    for (int level = 1; level <= 7; ++level)
      for (int seat = 0; seat < 4; ++seat)
        for (int tricks = 0; tricks <= 13; ++tricks) {
          // One strain and one doubling are enough here, as the sweep above covers the rest; this
          // loop is about the sign for each seat and the board's vulnerability over a full cycle
          // of sixteen.
          const Contract c{level, Strain::hearts, Doubling::doubled};
          // The dereference relies on level and tricks staying in range, so a score is always
          // present.
          const int tens = *nsScoreTens(c, static_cast<Seat>(seat), tricks, board);
          EXPECT_TRUE(isPossibleScore(tens * 10, board))
              << level << "HX by seat " << seat << ", " << tricks << " tricks, board " << board;
        }
}

}  // namespace
}  // namespace turnaj
