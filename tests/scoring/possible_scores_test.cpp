/*
 * Checks which scores can occur on a board, building up from vulnerability to a yes or no for an
 * entered score. boardVulnerability maps a board number to the vulnerable sides, declarerScores
 * holds the points a declarer can get when vulnerable or not, and isPossibleScore joins them,
 * accepting North-South's score if either side could have declared for it. Points are full points
 * here, not tens.
 */
#include "scoring/possible_scores.h"

#include <gtest/gtest.h>

#include "core/tournament.h"

namespace turnaj {
namespace {

TEST(BoardVulnerability, FollowsTheSixteenBoardCycle) {
  using V = Vulnerability;
  // Each row of four boards starts one step further along none, NS, EW, both. Board 18 gives (18 -
  // 1) % 16 = 1, hence NS, the same as board 2.
  const V cycle[] = {V::none, V::ns,   V::ew,   V::both, V::ns,   V::ew,   V::both, V::none,
                     V::ew,   V::both, V::none, V::ns,   V::both, V::none, V::ns,   V::ew};
  // Running to 40 passes the end of the cycle twice, so the wrap at 17 and at 33 is covered.
  for (int b = 1; b <= 40; ++b) EXPECT_EQ(boardVulnerability(b), cycle[(b - 1) % 16]) << b;
  EXPECT_TRUE(isVulnerable(V::ns, kNS));
  EXPECT_FALSE(isVulnerable(V::ns, kEW));
  EXPECT_TRUE(isVulnerable(V::both, kEW));
  EXPECT_FALSE(isVulnerable(V::none, kNS));
}

// Declarer's scores as the scoring table gives them, and some that no contract brings.
TEST(DeclarerScores, KnownScoresOfEachVulnerability) {
  struct Case {
    int points;
    const char* contract;
  };
  // The contract text only labels a failure; the points are what is tested. 5CXX+1 works out as
  // 400 trick points, 300 for game, 100 for the redouble and 200 for the overtrick, 1000 in all.
  const Case notVulnerable[] = {
      {70, "1C="},        {80, "1S="},          {90, "1NT="},          {110, "2S="},
      {120, "2NT="},      {130, "3D+1"},        {140, "2H+1"},         {150, "1NT+2"},
      {400, "3NT="},      {420, "4S="},         {430, "3NT+1"},        {460, "3NT+2"},
      {920, "6D="},       {980, "6S="},         {990, "6NT="},         {1440, "7C="},
      {1520, "7NT="},     {160, "1SX="},        {470, "2SX="},         {570, "2SX+1"},
      {560, "1NTXX="},    {760, "1NTXX+1"},     {230, "1CXX="},        {1790, "7NTX="},
      {1000, "5CXX+1"},   {-50, "1 down"},      {-100, "1 down X"},    {-300, "2 down X"},
      {-500, "3 down X"}, {-800, "4 down X"},   {-1100, "5 down X"},   {-200, "1 down XX"},
      {-650, "13 down"},  {-3500, "13 down X"}, {-7000, "13 down XX"},
  };
  // Doubled undertricks cost more here: 200 for the first and 300 for each further one, so 13 down
  // is 200 + 12 x 300 = 3800, and redoubling makes it 7600.
  const Case vulnerable[] = {
      {70, "1D="},         {110, "2H="},       {600, "3NT="},        {620, "4H="},
      {630, "3NT+1"},      {1430, "6S="},      {1440, "6NT="},       {1370, "6D="},
      {2140, "7C="},       {2210, "7S="},      {2220, "7NT="},       {670, "2HX="},
      {870, "2HX+1"},      {1660, "6SX="},     {2980, "7NTXX="},     {-100, "1 down"},
      {-200, "1 down X"},  {-500, "2 down X"}, {-800, "3 down X"},   {-1100, "4 down X"},
      {-400, "1 down XX"}, {-1300, "13 down"}, {-3800, "13 down X"}, {-7600, "13 down XX"},
  };
  for (const Case& c : notVulnerable)
    EXPECT_TRUE(declarerScores(false).contains(c.points)) << c.points << " " << c.contract;
  for (const Case& c : vulnerable)
    EXPECT_TRUE(declarerScores(true).contains(c.points)) << c.points << " " << c.contract;

  // The smallest made contract is 70, which rules out 10, 30 and 60, and penalties are multiples
  // of 50, which rules out -10, -60 and -120. These hold at either vulnerability; the checks after
  // the loop are scores that exist at one and not at the other.
  const int neverMade[] = {10, 30, 60, 330, 410, -10, -60, -120, 30000, -30000};
  for (bool vul : {false, true})
    for (int p : neverMade) EXPECT_FALSE(declarerScores(vul).contains(p)) << p << " " << vul;
  EXPECT_FALSE(declarerScores(false).contains(620));  // 4 of a major is 420 not vulnerable
  EXPECT_FALSE(declarerScores(false).contains(600));
  EXPECT_FALSE(declarerScores(true).contains(420));
  EXPECT_FALSE(declarerScores(true).contains(-50));
}

// North-South's score on a board: either side may have declared.
TEST(PossibleScore, EitherSideDeclaringAtTheBoardsVulnerability) {
  struct Case {
    int board;  // 1 none, 2 NS, 3 EW, 4 both
    int nsPoints;
    bool possible;
  };
  // The sign alone does not tell who declared. On board 2, +50 is possible as East-West one down,
  // not vulnerable. But -50 is not: North-South one down vulnerable loses at least 100, and no
  // making East-West contract is worth 50.
  const Case cases[] = {
      {1, 0, true},    {1, 420, true},   {1, -420, true}, {1, 620, false},  {1, -620, false},
      {2, 620, true},  {2, -620, false}, {3, 620, false}, {3, -620, true},  {4, 620, true},
      {4, -620, true}, {1, 50, true},    {1, -100, true}, {2, 50, true},    {2, -50, false},
      {3, 50, false},  {3, -50, true},   {5, 330, false}, {1, 410, false},  {4, 30000, false},
      {1, 100, true},  {17, 620, false}, {18, 620, true}, {16, -620, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(isPossibleScore(c.nsPoints, c.board), c.possible) << c.nsPoints << " on " << c.board;
}

}  // namespace
}  // namespace turnaj
