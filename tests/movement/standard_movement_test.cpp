#include "movement/standard_movement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

#include "movement/movement_check.h"
#include "movement/movement_parser.h"
#include "movement/movement_writer.h"
#include "platform/files.h"
#include "support/golden.h"

namespace turnaj {

namespace {

MovementRequest request(MovementKind kind, int pairs, int boards,
                        EvenTables even = EvenTables::skip, int sections = 1, int first = 1) {
  return {kind, even, pairs, boards, sections, first};
}

// Every movement offered: each kind, each way of an even Mitchell, each count of pairs.
std::vector<MovementRequest> everyMovement() {
  std::vector<MovementRequest> out;
  for (int pairs = 5; pairs <= 38; ++pairs) {
    if (asksEvenTables(MovementKind::mitchell, pairs)) {
      if (pairs % 2 == 0) out.push_back(request(MovementKind::mitchell, pairs, 1));
      out.push_back(request(MovementKind::mitchell, pairs, 1, EvenTables::share));
    } else {
      out.push_back(request(MovementKind::mitchell, pairs, 1));
    }
    if (pairs <= 20) out.push_back(request(MovementKind::howell, pairs, 1));
  }
  return out;
}

std::string describe(const MovementRequest& r) {
  std::ostringstream s;
  s << (r.kind == MovementKind::howell ? "Howell" : "Mitchell") << " "
    << (r.evenTables == EvenTables::skip ? "skip" : "share") << " pairs " << r.pairs;
  return s.str();
}

// The file as written, every line ended by CR LF, against tests/testdata/movements/<name> (kept
// with LF; support/golden.h).
void expectFixture(const std::string& written, const std::string& name) {
  testing::expectCrLfLines(written, name);
  testing::expectGoldenText(testing::toLf(written),
                            std::string(TURNAJ_TESTDATA) + "/movements/" + name);
}

}  // namespace

TEST(StandardMovement, EveryMovementOfferedPassesTheCheckAndHasItsShape) {
  for (const MovementRequest& r : everyMovement()) {
    SCOPED_TRACE(describe(r));
    const MovementPlan plan = planMovement(r, 40);
    ASSERT_TRUE(plan.ok()) << plan.refusal;
    const StandardMovement& m = plan.movement;
    const int tables = tablesFor(r.pairs);
    EXPECT_EQ(m.tables, tables);
    EXPECT_EQ(movementFault(m), "");
    const bool howell = r.kind == MovementKind::howell;
    const bool skip = !howell && tables % 2 == 0 && r.evenTables == EvenTables::skip;
    EXPECT_EQ(m.roundCount(), howell ? 2 * tables - 1 : skip ? tables - 1 : tables);
    EXPECT_EQ(m.sets, howell ? 2 * tables - 1 : tables);
    // Every pair that plays meets a new opponent every round but one: the round it would have
    // met the missing pair, when there is one.
    std::vector<std::set<int>> opponents(static_cast<std::size_t>(2 * tables + 1));
    for (const auto& round : m.rounds)
      for (const TableRound& tr : round)
        if (m.plays(tr.ns) && m.plays(tr.ew)) {
          opponents[static_cast<std::size_t>(tr.ns)].insert(tr.ew);
          opponents[static_cast<std::size_t>(tr.ew)].insert(tr.ns);
        }
    for (int p = 1; p <= r.pairs; ++p) {
      const std::size_t met = opponents[static_cast<std::size_t>(p)].size();
      if (r.pairs % 2 == 0) {
        EXPECT_EQ(met, static_cast<std::size_t>(m.roundCount())) << "pair " << p;
      } else {
        EXPECT_GE(met + 1, static_cast<std::size_t>(m.roundCount())) << "pair " << p;
      }
    }
  }
}

TEST(StandardMovement, RelaysAreWhereTheTablesShare) {
  // The middle tables of an even Mitchell share; three Howell tables can only all share.
  auto relayTables = [](const MovementRequest& r) {
    std::vector<int> out;
    const StandardMovement m = planMovement(r, 40).movement;
    for (int t = 1; t <= m.tables; ++t)
      if (m.rounds[0][static_cast<std::size_t>(t - 1)].relay) out.push_back(t);
    return out;
  };
  EXPECT_EQ(relayTables(request(MovementKind::mitchell, 16, 2, EvenTables::share)),
            (std::vector<int>{4, 5}));
  EXPECT_EQ(relayTables(request(MovementKind::mitchell, 16, 2, EvenTables::skip)),
            std::vector<int>{});
  EXPECT_EQ(relayTables(request(MovementKind::howell, 6, 2)), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(relayTables(request(MovementKind::howell, 8, 2)), std::vector<int>{});
}

TEST(StandardMovement, CountsWithoutAMovementAreRefusedWithWhatThereIs) {
  const std::pair<MovementRequest, std::string> cases[] = {
      {request(MovementKind::mitchell, 4, 2), "Mitchell je pro 5 az 38 paru"},
      {request(MovementKind::mitchell, 39, 1), "Mitchell je pro 5 az 38 paru"},
      {request(MovementKind::howell, 21, 1), "Howell je pro 5 az 20 paru"},
      {request(MovementKind::howell, 0, 1), "Howell je pro 5 az 20 paru"},
      {request(MovementKind::mitchell, 15, 2, EvenTables::skip),
       "Pri lichem poctu paru jen sdileni"},
      {request(MovementKind::mitchell, 14, 3), ""},  // 21 boards
      {request(MovementKind::mitchell, 28, 3), "Stridani potrebuje 42 krabic, nejvice 40"},
      {request(MovementKind::mitchell, 16, 5, EvenTables::skip), ""},  // 40 boards
      {request(MovementKind::howell, 20, 2), ""},                      // 38 boards
      {request(MovementKind::howell, 20, 3), "Stridani potrebuje 57 krabic, nejvice 40"},
      {request(MovementKind::howell, 10, 0), "Na kolo je nejmene 1 krabice"},
      {request(MovementKind::mitchell, 25, 1, EvenTables::skip, 20), ""},
      {request(MovementKind::mitchell, 26, 1, EvenTables::skip, 20),
       "Cisla paru az do 520, nejvice 500"},
      {request(MovementKind::mitchell, 10, 1, EvenTables::skip, 1, 491), ""},
      {request(MovementKind::mitchell, 10, 1, EvenTables::skip, 1, 492),
       "Cisla paru az do 501, nejvice 500"},
      {request(MovementKind::mitchell, 10, 1, EvenTables::skip, 1, 0),
       "Cisla paru zacinaji nejmene od 1"},
      {request(MovementKind::mitchell, 10, 1, EvenTables::skip, 21), "Pocet sekci je 1 az 20"},
  };
  for (const auto& [r, refusal] : cases) {
    EXPECT_EQ(planMovement(r, 40).refusal, refusal) << describe(r);
  }
}

TEST(MovementCheck, FindsEveryKindOfFault) {
  using Break = std::function<void(StandardMovement&)>;
  auto at = [](StandardMovement& m, int round, int table) -> TableRound& {
    return m.rounds[static_cast<std::size_t>(round - 1)][static_cast<std::size_t>(table - 1)];
  };
  const StandardMovement mitchell =
      planMovement(request(MovementKind::mitchell, 14, 2), 40).movement;
  const StandardMovement howell = planMovement(request(MovementKind::howell, 8, 2), 40).movement;
  const StandardMovement shared =
      planMovement(request(MovementKind::mitchell, 8, 2, EvenTables::share), 40).movement;
  // Two tables whose pairs meet again in the second round over fresh boards.
  StandardMovement twice;
  twice.tables = 2;
  twice.pairs = 4;
  twice.sets = 4;
  twice.boardsPerSet = 1;
  twice.rounds = {{{1, 3, 1, false}, {2, 4, 2, false}}, {{1, 3, 3, false}, {2, 4, 4, false}}};
  struct Case {
    const StandardMovement* base;
    Break change;
    std::string fault;
  };
  const Case cases[] = {
      {&mitchell, [&](StandardMovement& m) { std::swap(at(m, 1, 1).ew, at(m, 1, 2).ns); },
       "NS par stolu 2 v kole 1 neni 2"},
      {&mitchell, [&](StandardMovement& m) { at(m, 2, 3).ew = at(m, 2, 4).ew; },
       "par 10 v kole 2 sedi dvakrat"},
      {&mitchell, [&](StandardMovement& m) { at(m, 1, 1).ew = 1; }, "par 1 v kole 1 sedi dvakrat"},
      {&mitchell, [&](StandardMovement& m) { at(m, 3, 1).set = at(m, 1, 1).set; },
       "par 1 hraje krabici 1 dvakrat"},
      {&mitchell, [&](StandardMovement& m) { at(m, 1, 1).set = 9; },
       "stul 1 v kole 1 ma cislo mimo stridani"},
      {&mitchell, [&](StandardMovement& m) { at(m, 1, 1).relay = true; },
       "stul 1 v kole 1 ma rele bez sdileni"},
      {&shared, [&](StandardMovement& m) { at(m, 2, 3).relay = false; },
       "stul 3 v kole 2 sdili krabice bez rele"},
      {&twice, [&](StandardMovement&) {}, "pary 1 a 3 se potkaji dvakrat"},
      {&howell, [&](StandardMovement& m) { m.rounds.pop_back(); }, "pary 1 a 3 se nepotkaji"},
      {&mitchell, [&](StandardMovement& m) { m.rounds.pop_back(); }, ""},
      {&mitchell,
       [&](StandardMovement& m) {
         m.rounds.pop_back();
         m.pairs = 13;  // the missing pair 14 would not have played boards 9-10
       },
       "krabice 9 se hraje 6krat, krabice 1 5krat"},
  };
  for (const Case& c : cases) {
    StandardMovement m = *c.base;
    if (c.base != &twice) {
      ASSERT_EQ(movementFault(m), "");
    }
    c.change(m);
    EXPECT_EQ(movementFault(m), c.fault);
  }
}

TEST(MovementWriter, FilesAsExpected) {
  const std::pair<MovementRequest, const char*> cases[] = {
      {request(MovementKind::howell, 8, 2), "howell_4_tables.pnu"},
      {request(MovementKind::mitchell, 14, 3), "mitchell_7_tables.pnu"},
      {request(MovementKind::mitchell, 16, 2, EvenTables::skip), "mitchell_8_tables_skip.pnu"},
      // Two sections of 7 pairs: section B goes on at 8; pair 8 of each is missing, and the
      // middle tables share.
      {request(MovementKind::mitchell, 7, 2, EvenTables::share, 2),
       "mitchell_4_tables_share_odd.pnu"},
  };
  for (const auto& [r, name] : cases) {
    const MovementPlan plan = planMovement(r, 40);
    ASSERT_TRUE(plan.ok()) << plan.refusal;
    expectFixture(formatMovementFile(plan.movement, r.sections, r.firstNumber), name);
  }
}

// What a movement seats on each board of each section: (board, section) -> sorted (NS, EW,
// relay), numbered as the file numbers them.
using Seats = std::map<std::pair<int, int>, std::vector<std::tuple<int, int, int>>>;

Seats seatsOf(const StandardMovement& m, int sections, int first) {
  Seats out;
  for (int s = 1; s <= sections; ++s) {
    const int base = first - 1 + (s - 1) * m.pairs;
    for (const auto& round : m.rounds)
      for (const TableRound& tr : round) {
        if (!m.plays(tr.ns) || !m.plays(tr.ew)) continue;
        for (int b = m.firstBoard(tr.set); b < m.firstBoard(tr.set + 1); ++b)
          out[{b, s}].emplace_back(base + tr.ns, base + tr.ew, tr.relay ? 1 : 0);
      }
  }
  for (auto& [block, seats] : out) std::ranges::sort(seats);
  return out;
}

Seats seatsRead(const MovementParse& parse) {
  Seats out;
  for (const MovementRow& row : parse.rows) {
    auto& seats = out[{row.board, row.section}];
    // Traveller lines 1, 2, ... in the order of the rows.
    EXPECT_EQ(row.line, static_cast<int>(seats.size()) + 1);
    seats.emplace_back(row.numbers[0], row.numbers[2], row.relay);
  }
  for (auto& [block, seats] : out) std::ranges::sort(seats);
  return out;
}

TEST(MovementWriter, TheLoaderReadsBackEveryTableOfEveryMovement) {
  for (MovementRequest r : everyMovement()) {
    SCOPED_TRACE(describe(r));
    // As many boards as fit, in three sections numbered from 101.
    const int sets =
        r.kind == MovementKind::howell ? 2 * tablesFor(r.pairs) - 1 : tablesFor(r.pairs);
    r.boardsPerRound = 40 / sets;
    r.sections = 3;
    r.firstNumber = 101;
    const MovementPlan plan = planMovement(r, 40);
    ASSERT_TRUE(plan.ok()) << plan.refusal;
    const std::string file = formatMovementFile(plan.movement, r.sections, r.firstNumber);
    const MovementParse parse = parseMovement(splitLines(file), {false, 3, 40, false});
    EXPECT_TRUE(parse.formatOk && parse.complete);
    EXPECT_EQ(parse.error, "");
    EXPECT_EQ(seatsRead(parse), seatsOf(plan.movement, 3, 101));
    // Every pair of the three sections plays, and the missing pair of an odd count never.
    std::set<int> numbers;
    for (const MovementRow& row : parse.rows) numbers.insert({row.numbers[0], row.numbers[2]});
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(3 * r.pairs));
    EXPECT_EQ(*numbers.begin(), 101);
    EXPECT_EQ(*numbers.rbegin(), 100 + 3 * r.pairs);
    EXPECT_EQ(parse.closedBlocks.size() + 1, static_cast<std::size_t>(3 * sets * r.boardsPerRound));
  }
}

}  // namespace turnaj
