#include "movement/movement_parser.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/number_parse.h"
#include "support/tournaments.h"

namespace turnaj {

namespace {

const std::string kSep = kMovementSeparator;

// A pair-style row: columns 1-3 blank, NS at 10-14, South 15-19, EW 20-24, West 25-29, relay
// 30-34, line-up number at 45-46.
std::string pairRow(int ns, int ew, int relay = 0, int lineup = 2, int south = 0, int west = 0) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "   %6s%5d%5d%5d%5d%5d%10s%2d", "x", ns, south, ew, west, relay,
                "", lineup);
  return buf;
}

// A compact individual row: N 1-3, S 4-7, ignored 8-10, E 11-13, W 14-17, relay 18-21.
std::string compactRow(int n, int s, int e, int w, int relay = 0) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%3d%4d%3s%3d%4d%4d", n, s, "", e, w, relay);
  return buf;
}

MovementSetup pairs(int sections = 2, bool skip = false) { return {false, sections, 40, skip}; }
MovementSetup individual(bool skip = false) { return {true, 1, 40, skip}; }

struct Seat {
  int board, section, line;
  std::array<int, 4> numbers;
  int relay;
  bool operator==(const Seat&) const = default;
};

std::vector<Seat> seats(const MovementParse& p) {
  std::vector<Seat> out;
  for (const MovementRow& r : p.rows)
    out.push_back({r.board,
                   r.section,
                   r.line,
                   {r.numbers[0], r.numbers[1], r.numbers[2], r.numbers[3]},
                   r.relay});
  return out;
}

struct Case {
  const char* name;
  MovementSetup setup;
  std::vector<std::string> lines;
  std::vector<Seat> expected;
  std::string error;
  bool complete;
  int closedBlocks;
};

}  // namespace

TEST(MovementParser, FilesAgainstTheirSeatsAndMessages) {
  const std::string num = "Chyba pri cteni cisla hrace : ";
  const std::string range = num + "hodnota mimo interval <1,500>";
  const Case cases[] = {
      {"two blocks, pair rows, relay 2 counts as relay",
       pairs(),
       {kSep, "A", "1", pairRow(1, 5), pairRow(2, 6, 2), kSep, "B rest ignored", "  \t", "",
        "  3 x", pairRow(7, 8)},
       {{1, 1, 1, {1, 0, 5, 0}, 0}, {1, 1, 2, {2, 0, 6, 0}, 1}, {3, 2, 1, {7, 0, 8, 0}, 0}},
       "",
       true,
       1},
      {"pairs: South and West columns are not read",
       pairs(),
       {kSep, "A", "1", pairRow(1, 5, 0, 2, 77, 88)},
       {{1, 1, 1, {1, 0, 5, 0}, 0}},
       "",
       true,
       0},
      {"individual pair-style rows read all four seats",
       individual(),
       {kSep, "A", "2", pairRow(1, 3, 0, 2, 2, 4)},
       {{2, 1, 1, {1, 2, 3, 4}, 0}},
       "",
       true,
       0},
      {"compact rows",
       individual(),
       {kSep, "A", "4", compactRow(1, 2, 3, 4), compactRow(5, 6, 7, 8, -1), kSep},
       {{4, 1, 1, {1, 2, 3, 4}, 0}, {4, 1, 2, {5, 6, 7, 8}, 1}},
       "",
       true,
       1},
      {"skip line-up 1 of pair rows; skipped rows use no line",
       pairs(1, true),
       {kSep, "A", "1", pairRow(1, 2, 0, 1), pairRow(3, 4, 0, 2), pairRow(5, 6, 0, 1),
        pairRow(7, 8, 0, 3)},
       {{1, 1, 1, {3, 0, 4, 0}, 0}, {1, 1, 2, {7, 0, 8, 0}, 0}},
       "",
       true,
       0},
      {"line-up column read only when skipping",
       pairs(1, false),
       {kSep, "A", "1", pairRow(1, 2, 0, 1)},
       {{1, 1, 1, {1, 0, 2, 0}, 0}},
       "",
       true,
       0},
      {"individual skipping: first compact row of every block",
       individual(true),
       {kSep, "A", "1", compactRow(1, 2, 3, 4), compactRow(5, 6, 7, 8), kSep, "A", "2",
        compactRow(9, 10, 11, 12), compactRow(13, 14, 15, 16)},
       {{1, 1, 1, {5, 6, 7, 8}, 0}, {2, 1, 1, {13, 14, 15, 16}, 0}},
       "",
       true,
       1},
      {"empty block accepted", pairs(), {kSep, "A", "1", kSep, "A", "2"}, {}, "", true, 1},
      {"file ending right after a separator ends normally",
       pairs(),
       {kSep, "A", "1", pairRow(1, 2), kSep},
       {{1, 1, 1, {1, 0, 2, 0}, 0}},
       "",
       true,
       1},
      {"bad section letter",
       pairs(2),
       {kSep, "C", "1", pairRow(1, 2), kSep},
       {},
       "Nespravne oznaceni sekce ve stridani : C",
       false,
       0},
      {"lower-case section letter",
       pairs(2),
       {kSep, "a", "1", kSep},
       {},
       "Nespravne oznaceni sekce ve stridani : a",
       false,
       0},
      {"board 0", pairs(), {kSep, "A", "0", kSep}, {}, "Chyba v cisle krabice", false, 0},
      {"board 41", pairs(), {kSep, "A", "41", kSep}, {}, "Chyba v cisle krabice", false, 0},
      {"board not a number",
       pairs(),
       {kSep, "A", "1x", kSep},
       {},
       "Chyba v cisle krabice",
       false,
       0},
      {"number with a blank after its digits",
       pairs(),
       {kSep, "A", "1", pairRow(1, 2), "           12 " + pairRow(1, 2).substr(14), kSep},
       {{1, 1, 1, {1, 0, 2, 0}, 0}},
       num + "  12 ",
       false,
       0},
      {"blank number field", pairs(), {kSep, "A", "1", "   ", kSep}, {}, num, false, 0},
      {"501 refused", pairs(), {kSep, "A", "1", pairRow(501, 2), kSep}, {}, range, false, 0},
      {"999 refused", pairs(), {kSep, "A", "1", pairRow(3, 999), kSep}, {}, range, false, 0},
      {"0 refused", pairs(), {kSep, "A", "1", pairRow(0, 2), kSep}, {}, range, false, 0},
      {"500 accepted",
       pairs(),
       {kSep, "A", "1", pairRow(500, 1)},
       {{1, 1, 1, {500, 0, 1, 0}, 0}},
       "",
       true,
       0},
      {"relay not a number",
       pairs(),
       {kSep, "A", "1", pairRow(1, 2).substr(0, 29) + "   x " + pairRow(1, 2).substr(34), kSep},
       {},
       "Chyba pri cteni paralelniho hrani:    x ",
       false,
       0},
      {"compact row in a pairs tournament stops without a message",
       pairs(),
       {kSep, "A", "1", pairRow(1, 2), compactRow(1, 2, 3, 4), kSep},
       {{1, 1, 1, {1, 0, 2, 0}, 0}},
       "",
       false,
       0},
      {"compact row as the last line of a pairs file is not dropped silently",
       pairs(),
       {kSep, "A", "1", compactRow(1, 2, 3, 4)},
       {},
       "",
       false,
       0},
      {"a failing last line completes the load after its message",
       pairs(),
       {kSep, "A", "1", pairRow(1, 2), kSep, "A", "2", pairRow(3, 4), pairRow(700, 4)},
       {{1, 1, 1, {1, 0, 2, 0}, 0}, {2, 1, 1, {3, 0, 4, 0}, 0}},
       range,
       true,
       1},
      {"a section line as the last line",
       pairs(),
       {kSep, "A", "1", kSep, "A"},
       {},
       "Chyba v cisle krabice",
       true,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MovementParse p = parseMovement(c.lines, c.setup);
    EXPECT_TRUE(p.formatOk);
    EXPECT_EQ(seats(p), c.expected);
    EXPECT_EQ(p.error, c.error);
    EXPECT_EQ(p.complete, c.complete);
    EXPECT_EQ(static_cast<int>(p.closedBlocks.size()), c.closedBlocks);
  }
}

TEST(MovementParser, NineteenRowsFitTheTwentiethIsRefused) {
  std::vector<std::string> lines{kSep, "A", "1"};
  for (int i = 1; i <= 19; ++i) lines.push_back(pairRow(i, 100 + i, 0, 2));
  lines.push_back(pairRow(1, 2, 0, 1));  // skipped: uses no line
  MovementParse full = parseMovement(lines, pairs(1, true));
  EXPECT_EQ(full.error, "");
  ASSERT_EQ(full.rows.size(), 19u);
  EXPECT_EQ(full.rows.back().line, 19);

  lines.push_back(pairRow(20, 120));
  lines.push_back(kSep);
  MovementParse over = parseMovement(lines, pairs(1, true));
  EXPECT_EQ(over.error, "Prilis mnoho stolu v bloku");
  EXPECT_FALSE(over.complete);
  EXPECT_EQ(over.rows.size(), 19u);
}

TEST(MovementParser, FirstLineMustBeTheSeparator) {
  for (const auto& lines : std::vector<std::vector<std::string>>{
           {}, {"A", "1"}, {kSep + " ", "A", "1"}, {"00000000000000000000000000"}}) {
    MovementParse p = parseMovement(lines, pairs());
    EXPECT_FALSE(p.formatOk);
    EXPECT_TRUE(p.rows.empty());
    EXPECT_EQ(p.error, "");
  }
  EXPECT_TRUE(parseMovement({kSep}, pairs()).complete);
}

TEST(MovementParser, RowsFillNumbersAndRelayOnly) {
  Tournament t = testing::makeTournament(1, 2);
  TravellerLine& l = t.traveller(2, 1).line(3);
  l.numbers = {9, 9, 9, 9};
  l.score = {42, -42};
  l.scoreKind = {ScoreKind::points, ScoreKind::points};
  l.relay = 1;
  MovementRow r{2, 1, 3, {4, 5, 6, 7}, 0};
  applyMovementRows(t, {r}, false);
  EXPECT_EQ(l.numbers, (std::array<std::int16_t, 4>{4, 9, 6, 9}));
  EXPECT_EQ(l.relay, 0);
  EXPECT_EQ(l.score, (std::array<std::int16_t, 2>{42, -42}));
  EXPECT_EQ(t.traveller(2, 1).saved, 1);
  applyMovementRows(t, {r}, true);
  EXPECT_EQ(l.numbers, (std::array<std::int16_t, 4>{4, 5, 6, 7}));
}

TEST(MovementParser, IntegerFields) {
  struct {
    const char* text;
    bool ok;
    long value;
  } cases[] = {{"   12", true, 12}, {"  -3", true, -3}, {"+7", true, 7}, {"12 ", false, 0},
               {"", false, 0},      {"    ", false, 0}, {"-", false, 0}, {"1x", false, 0}};
  for (const auto& c : cases) {
    long v = 0;
    EXPECT_EQ(parseInteger(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

// The table (columns 4-9) and the line-up (45-46) a pair-style row carries for the table plan,
// 0 where the field holds no number of its range; a compact row carries neither.
TEST(MovementParser, RowsCarryTheirTableAndLineup) {
  struct {
    std::string row;
    bool individual;
    int table, lineup;
  } cases[] = {
      {pairRow(1, 2, 0, 7), false, 0, 7},                               // "x" in 4-9
      {"        3    1    0    2    0    0           4", false, 3, 4},  // as the program writes
      {"       19    1    0    2    0    0          12", false, 19, 12},
      {"       20    1    0    2    0    0", false, 0, 0},  // 20 tables, no line-up
      {"        0    1    0    2    0    0          ab", false, 0, 0},
      {std::string("   4     ") + "    1    0    2    0    0", false, 0,
       0},  // 4 then blanks: no number
      {compactRow(1, 2, 3, 4), true, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const MovementParse p =
        parseMovement({kSep, "A", "1", c.row}, c.individual ? individual() : pairs(1));
    ASSERT_EQ(p.rows.size(), 1u) << p.error;
    EXPECT_EQ(p.rows[0].table, c.table);
    EXPECT_EQ(p.rows[0].lineup, c.lineup);
  }
}

}  // namespace turnaj
