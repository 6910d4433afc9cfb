// The cards of a movement: when guide cards are made, where the pairs and the boards go next,
// and the boards as ranges. Whole movements are printed and compared in the report tests.
#include "movement/cards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/files.h"
#include "support/seated_movement.h"

namespace turnaj {
namespace {

using testing::seatMovement;

using Kind = NextPlace::Kind;

TEST(MovementCards, BoardsAsRanges) {
  const struct {
    std::vector<int> boards;
    const char* text;
  } cases[] = {{{}, ""},
               {{5}, "5"},
               {{1, 2, 3}, "1-3"},
               {{9, 10}, "9-10"},
               {{1, 2, 3, 7, 9, 10, 12}, "1-3, 7, 9-10, 12"}};
  for (const auto& c : cases) EXPECT_EQ(boardRanges(c.boards), c.text);
}

// Two tables that keep their pairs and swap their sets after the first round, as a team
// match does.
std::string swappedSets() {
  std::string file = std::string(kMovementSeparator) + "\n";
  const char* rows[] = {"        1    1    0    2    0    0           1",
                        "        2    3    0    4    0    0           2",
                        "        2    3    0    4    0    0           1",
                        "        1    1    0    2    0    0           2"};
  for (int b = 1; b <= 4; ++b) {
    if (b > 1) file += std::string(kMovementSeparator) + "\n";
    const std::size_t first = b <= 2 ? 0 : 2;
    file += "A\n" + std::to_string(b) + "\n" + rows[first] + "\n" + rows[first + 1] + "\n";
  }
  return file;
}

TEST(MovementCards, NoGuideCardsWhereEveryoneStaysAtOneTableInOneDirection) {
  const testing::SeatedRound seated = seatMovement(swappedSets(), {.boards = 4});
  const MovementCards cards = movementCards(planTables(seated.t, &seated.movement));
  ASSERT_EQ(cards.sections.size(), 1u);
  const SectionCards& s = cards.sections.front();
  EXPECT_TRUE(s.guides.empty());
  ASSERT_EQ(s.tables.size(), 2u);
  const std::vector<TableCardRow>& table1 = s.tables[0].rows;
  ASSERT_EQ(table1.size(), 2u);
  EXPECT_EQ(table1[0].boards, (std::vector<int>{1, 2}));
  EXPECT_EQ(table1[0].boardsNext, (NextPlace{Kind::tables, {2}}));
  EXPECT_EQ(table1[0].ewNext, (std::vector<NextPlace>{{Kind::tables, {1}}}));
  EXPECT_EQ(table1[1].boards, (std::vector<int>{3, 4}));
  EXPECT_EQ(table1[1].boardsNext, NextPlace{});  // the last round
  EXPECT_EQ(table1[1].ewNext, (std::vector<NextPlace>{NextPlace{}}));
}

TEST(MovementCards, AMitchellGivesEveryPairAGuideCardWithEveryRound) {
  const testing::SeatedRound seated =
      seatMovement(testing::standardMovementFile({MovementKind::mitchell, EvenTables::skip, 13, 2}),
                   {.boards = 40});
  const MovementCards cards = movementCards(planTables(seated.t, &seated.movement));
  ASSERT_EQ(cards.sections.size(), 1u);
  const SectionCards& s = cards.sections.front();
  ASSERT_EQ(s.guides.size(), 13u);
  for (const GuideCard& g : s.guides) {
    ASSERT_EQ(g.rows.size(), 7u) << g.contestant;
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(g.rows[r - 1u].round, r);
  }
  // EW pair 9 starts at table 2 and moves up a table a round; it plays every round, as the
  // pair that sits out is the NS pair of the table where the missing pair 14 is due.
  const GuideCard& pair9 = s.guides[8];
  std::vector<int> tables;
  for (const GuideCardRow& row : pair9.rows) {
    tables.push_back(row.table);
    EXPECT_EQ(row.side, kEW);
    EXPECT_EQ(row.boards.size(), 2u);
  }
  EXPECT_EQ(tables, (std::vector<int>{2, 3, 4, 5, 6, 7, 1}));
  // Pair 3 sits out at its own table in round 4 (the missing pair 14 is due there).
  const GuideCard& pair3 = s.guides[2];
  EXPECT_TRUE(pair3.rows[3].boards.empty());
  EXPECT_EQ(pair3.rows[3].table, 3);
  EXPECT_TRUE(pair3.rows[3].opponents.empty());
}

TEST(MovementCards, InBoardOrderNothingSaysWhereAnyoneGoesNext) {
  const testing::SeatedRound seated = seatMovement(
      testing::readFile(std::string(TURNAJ_TESTDATA) + "/movements/relay_4_tables_board_order.pnu"),
      {.boards = 8});
  const MovementCards cards = movementCards(planTables(seated.t, &seated.movement));
  ASSERT_EQ(cards.sections.size(), 1u);
  EXPECT_EQ(cards.sections.front().order, RoundOrder::boards);
  for (const TableCard& card : cards.sections.front().tables)
    for (const TableCardRow& row : card.rows) {
      EXPECT_EQ(row.boardsNext, NextPlace{});
      for (const NextPlace& next : row.ewNext) EXPECT_EQ(next, NextPlace{});
    }
}

}  // namespace
}  // namespace turnaj
