// The table plan: the program's own movements read back round by round against the movement
// they were written from, a hand-written movement without line-up numbers (board order) with
// a shared set, and what the plan falls back on when the movement is not the one seated.
#include "movement/table_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/memory_files.h"
#include "support/files.h"
#include "support/seated_movement.h"

namespace turnaj {
namespace {

using testing::seatMovement;
using testing::standardMovementFile;
using testing::TournamentShape;

const std::string kMovements = std::string(TURNAJ_TESTDATA) + "/movements/";

std::vector<const PlannedRound*> roundsAt(const TablePlan& table, int round) {
  std::vector<const PlannedRound*> out;
  for (const PlannedRound& r : table.rounds)
    if (r.round == round) out.push_back(&r);
  return out;
}

std::vector<int> setBoards(const StandardMovement& m, int set) {
  std::vector<int> boards;
  for (int b = m.firstBoard(set); b < m.firstBoard(set + 1); ++b) boards.push_back(b);
  return boards;
}

// A round of a standard movement at one of its tables, with what the table plan must show.
struct MovementTable {
  const StandardMovement& m;
  int base;  // the section's pair numbers start after it
  bool plays(int r, int t) const {
    const TableRound& tr = at(r, t);
    return m.plays(tr.ns) && m.plays(tr.ew);
  }
  const TableRound& at(int r, int t) const {
    return m.rounds[static_cast<std::size_t>(r - 1)][t - 1u];
  }
};

// Round r at table t as the movement has it: the pairs, the set, the shared set, and where a
// pair that plays meets the missing one, an empty table where that pair sits out.
void expectRoundAtTable(const MovementTable& mt, const TablePlan& table, int r, int t) {
  SCOPED_TRACE("round " + std::to_string(r));
  const StandardMovement& m = mt.m;
  const TableRound& tr = mt.at(r, t);
  const std::vector<const PlannedRound*> here = roundsAt(table, r);
  ASSERT_EQ(here.size(), 1u);
  const PlannedRound& p = *here.front();
  if (!mt.plays(r, t)) {
    EXPECT_TRUE(p.sitOut());
    const int present = mt.base + (m.plays(tr.ns) ? tr.ns : tr.ew);
    EXPECT_TRUE(p.seats[0] == present || p.seats[2] == present);
    return;
  }
  EXPECT_EQ(p.seats, (TableSeats{mt.base + tr.ns, 0, mt.base + tr.ew, 0}));
  EXPECT_EQ(p.boards, setBoards(m, tr.set));
  EXPECT_EQ(p.relay, tr.relay);
  // The tables on the same set, of those that play this round.
  std::vector<int> sharing;
  for (int other = 1; other <= m.tables; ++other)
    if (other != t && mt.plays(r, other) && mt.at(r, other).set == tr.set) sharing.push_back(other);
  EXPECT_EQ(p.sharedWith, sharing.empty() ? 0 : sharing.front());
}

// Every table of every round as the movement has it.
void expectPlanOfMovement(const MovementRequest& request) {
  const MovementPlan made = planMovement(request, kMaxBoards);
  ASSERT_TRUE(made.ok()) << made.refusal;
  const StandardMovement& m = made.movement;
  const testing::SeatedRound seated =
      seatMovement(standardMovementFile(request), {.sections = request.sections, .boards = 40});
  const RoundPlan plan = planTables(seated.t, &seated.movement);
  ASSERT_EQ(plan.sections.size(), static_cast<std::size_t>(request.sections));
  for (const SectionPlan& s : plan.sections) {
    SCOPED_TRACE("section " + std::to_string(s.section));
    EXPECT_TRUE(s.fromMovement && s.tablesFromMovement);
    EXPECT_EQ(s.order, RoundOrder::lineups);
    EXPECT_EQ(s.rounds, m.roundCount());
    EXPECT_EQ(s.contestants.size(), static_cast<std::size_t>(m.pairs));
    const MovementTable mt{m, request.firstNumber - 1 + (s.section - 1) * m.pairs};
    for (int t = 1; t <= m.tables; ++t) {
      SCOPED_TRACE("table " + std::to_string(t));
      const TablePlan* table = findTable(s, t);
      bool used = false;
      for (int r = 1; r <= m.roundCount(); ++r) used = used || mt.plays(r, t);
      // The table of the missing pair of a Howell is never used.
      ASSERT_EQ(table != nullptr, used);
      if (!used) continue;
      for (int r = 1; r <= m.roundCount(); ++r) expectRoundAtTable(mt, *table, r, t);
    }
  }
}

TEST(TablePlan, ReadsTheProgramsOwnMovementsRoundByRound) {
  const MovementRequest requests[] = {
      {MovementKind::mitchell, EvenTables::skip, 14, 3},
      {MovementKind::mitchell, EvenTables::skip, 13, 3},  // a pair sits out each round
      {MovementKind::mitchell, EvenTables::skip, 16, 2},  // lines are not tables here
      {MovementKind::mitchell, EvenTables::share, 16, 2},
      {MovementKind::mitchell, EvenTables::share, 15, 2},
      {MovementKind::mitchell, EvenTables::skip, 38, 2},
      {MovementKind::howell, EvenTables::skip, 8, 2},
      {MovementKind::howell, EvenTables::skip, 7, 2},
      {MovementKind::howell, EvenTables::skip, 6, 3},  // three tables share one set
      {MovementKind::howell, EvenTables::skip, 20, 2},
      {MovementKind::mitchell, EvenTables::share, 12, 2, 3, 101},
  };
  for (const MovementRequest& r : requests) {
    SCOPED_TRACE(std::to_string(r.pairs) + " pairs, " +
                 movementLabel(planMovement(r, 40).movement));
    expectPlanOfMovement(r);
  }
}

// The boards of each round at a table, with the opponents and the shared table.
struct Expected {
  int round;
  std::vector<int> boards;
  int ew;
  int sharedWith;
};

void expectTable(const SectionPlan& s, int table, const std::vector<Expected>& expected) {
  SCOPED_TRACE("table " + std::to_string(table));
  const TablePlan* tp = findTable(s, table);
  ASSERT_NE(tp, nullptr);
  ASSERT_EQ(tp->rounds.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const PlannedRound& r = tp->rounds[i];
    EXPECT_EQ(r.round, expected[i].round);
    EXPECT_EQ(r.boards, expected[i].boards);
    EXPECT_EQ(r.seats, (TableSeats{table, 0, expected[i].ew, 0}));
    EXPECT_EQ(r.relay, expected[i].sharedWith != 0);
    EXPECT_EQ(r.sharedWith, expected[i].sharedWith);
  }
}

TEST(TablePlan, WithoutLineupsTakesEachTablesBoardsByNumber) {
  // Tables 2 and 3 share a set every round; nothing says when a set is played.
  const testing::SeatedRound seated =
      seatMovement(testing::readFile(kMovements + "relay_4_tables_board_order.pnu"), {.boards = 8});
  const RoundPlan plan = planTables(seated.t, &seated.movement);
  ASSERT_EQ(plan.sections.size(), 1u);
  const SectionPlan& s = plan.sections.front();
  EXPECT_EQ(s.order, RoundOrder::boards);
  EXPECT_TRUE(s.fromMovement);
  EXPECT_FALSE(s.tablesFromMovement);
  EXPECT_EQ(s.rounds, 4);
  expectTable(s, 1, {{1, {1, 2}, 5, 0}, {2, {3, 4}, 8, 0}, {3, {5, 6}, 7, 0}, {4, {7, 8}, 6, 0}});
  expectTable(s, 2, {{1, {1, 2}, 7, 3}, {2, {3, 4}, 6, 3}, {3, {5, 6}, 5, 3}, {4, {7, 8}, 8, 3}});
  expectTable(s, 3, {{1, {1, 2}, 8, 2}, {2, {3, 4}, 7, 2}, {3, {5, 6}, 6, 2}, {4, {7, 8}, 5, 2}});
  // The same from the travellers alone: the relay marks are on the lines.
  const RoundPlan alone = planTables(seated.t);
  ASSERT_EQ(alone.sections.size(), 1u);
  EXPECT_FALSE(alone.sections.front().fromMovement);
  expectTable(alone.sections.front(), 2,
              {{1, {1, 2}, 7, 3}, {2, {3, 4}, 6, 3}, {3, {5, 6}, 5, 3}, {4, {7, 8}, 8, 3}});
}

TEST(TablePlan, TakesTheMovementOnlyWhereItSeatsWhatTheTravellersHold) {
  testing::SeatedRound seated =
      seatMovement(standardMovementFile({MovementKind::mitchell, EvenTables::skip, 16, 2, 2}),
                   {.sections = 2, .boards = 40});
  // A seat typed over on the entry screen in section B: that section is read from its lines.
  seated.t.traveller(1, 2).line(1).numbers[2] = 30;
  const RoundPlan plan = planTables(seated.t, &seated.movement);
  ASSERT_EQ(plan.sections.size(), 2u);
  EXPECT_TRUE(plan.sections[0].fromMovement);
  EXPECT_EQ(plan.sections[0].order, RoundOrder::lineups);
  EXPECT_FALSE(plan.sections[1].fromMovement);
  EXPECT_EQ(plan.sections[1].order, RoundOrder::boards);
  EXPECT_FALSE(plan.sections[1].tablesFromMovement);
  // Section A of this skip Mitchell: board 1 is not played at table 2, so its line 2 is
  // table 3; taken from the movement, every table keeps its NS pair all evening.
  for (const TablePlan& tp : plan.sections[0].tables)
    for (const PlannedRound& r : tp.rounds) EXPECT_EQ(r.seats[0], tp.table);
}

TEST(TablePlan, BoardsInTheOrderTheyArePlayed) {
  const testing::SeatedRound seated = seatMovement(
      standardMovementFile({MovementKind::mitchell, EvenTables::skip, 13, 2}), {.boards = 40});
  const RoundPlan plan = planTables(seated.t, &seated.movement);
  const SectionPlan* s = findSection(plan, 1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(findSection(plan, 2), nullptr);
  EXPECT_EQ(findTable(*s, 8), nullptr);
  const TablePlan* table3 = findTable(*s, 3);
  ASSERT_NE(table3, nullptr);
  // Table 3 starts on the third set and passes over the round it stands empty (pair 14 is
  // missing, so pair 3 sits out in round 4).
  const std::vector<TableBoard> boards = boardsInOrder(*table3);
  std::vector<int> numbers, rounds;
  for (const TableBoard& b : boards) {
    numbers.push_back(b.board);
    rounds.push_back(b.round);
    const TravellerLine& line = seated.t.traveller(b.board, 1).line(b.line);
    EXPECT_EQ(line.numbers[0], b.seats[0]);
    EXPECT_EQ(line.numbers[2], b.seats[2]);
  }
  EXPECT_EQ(numbers, (std::vector<int>{5, 6, 7, 8, 9, 10, 13, 14, 1, 2, 3, 4}));
  EXPECT_EQ(rounds, (std::vector<int>{1, 1, 2, 2, 3, 3, 5, 5, 6, 6, 7, 7}));
  EXPECT_TRUE(table3->rounds[3].sitOut());
  EXPECT_EQ(table3->rounds[3].seats, (TableSeats{3, 0, 0, 0}));
}

TEST(TablePlan, ReadsTheMovementFileAsTheLoaderDoes) {
  MemoryFiles files;
  files.data["klub.pnu"] = testing::readFile(kMovements + "individual_2_tables.pnu");
  Tournament t = testing::makeTournament({.boards = 6, .kind = TournamentKind::individual});
  const std::optional<MovementParse> parse = readMovementFile(files, t, "KLUB.PNU");
  ASSERT_TRUE(parse);
  EXPECT_EQ(parse->rows.size(), 12u);
  EXPECT_EQ(parse->rows[4].table, 2);  // board 3: table 2 plays it first, on line 1
  EXPECT_EQ(parse->rows[4].lineup, 1);
  EXPECT_FALSE(readMovementFile(files, t, "CHYBI.PNU"));
  files.data["spatny.pnu"] = "A\r\n1\r\n";
  EXPECT_FALSE(readMovementFile(files, t, "spatny.pnu"));
}

}  // namespace
}  // namespace turnaj
