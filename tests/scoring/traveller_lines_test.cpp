/*
 * Checks the line operations of a traveller and the fixed-width texts of its columns. Every line
 * gets numbers and matchpoints that tell its position and, if filled, a score that tells where its
 * result came from, so a test can see that results move between lines while the contestants stay
 * put. Emptiness follows from the score kind, and the saved flag starts at 1 and drops to 0 when
 * an operation changes a result.
 */
#include "scoring/traveller_lines.h"

#include <gtest/gtest.h>

namespace turnaj {

namespace {

// A traveller whose lines in `filled` carry the result k/-k; every line has its own numbers.
Traveller travellerWith(std::initializer_list<int> filled) {
  Traveller t;
  for (int k = 1; k <= kLinesPerTraveller; ++k) {
    // The numbers are k for NS and k + 20 for EW. With the matchpoints they belong to the seat,
    // not to the result that shifting carries along.
    t.line(k).numbers = {static_cast<std::int16_t>(k), 0, static_cast<std::int16_t>(k + 20), 0};
    t.line(k).matchpoints = {k, k};
  }
  for (int k : filled) {
    t.line(k).score = {static_cast<std::int16_t>(k), static_cast<std::int16_t>(-k)};
    t.line(k).scoreKind = {ScoreKind::points, ScoreKind::points};
  }
  return t;
}

// The score of every line, 0 for an empty one.
std::vector<int> scores(const Traveller& t) {
  std::vector<int> out;
  // Filled lines hold 1 to 19, so 0 cannot be mistaken for a result here.
  for (int k = 1; k <= kLinesPerTraveller; ++k)
    out.push_back(t.line(k).isEmpty() ? 0 : t.line(k).score[0]);
  return out;
}

void expectSeatsUnmoved(const Traveller& t) {
  for (int k = 1; k <= kLinesPerTraveller; ++k) {
    EXPECT_EQ(t.line(k).numbers[0], k);
    EXPECT_EQ(t.line(k).matchpoints[0], k);
  }
}

}  // namespace

TEST(TravellerLines, FirstEmptyLine) {
  EXPECT_EQ(firstEmptyLine(travellerWith({})), 1);
  EXPECT_EQ(firstEmptyLine(travellerWith({1, 2, 3, 4, 6})), 5);
  Traveller full = travellerWith({});
  // Setting the kind alone is enough to fill a line; the score is not looked at.
  for (int k = 1; k <= 19; ++k)
    full.line(k).scoreKind = {ScoreKind::adjusted50, ScoreKind::adjusted50};
  // A full traveller also gives 19, the last line, so the caller cannot take the returned line to
  // be empty.
  EXPECT_EQ(firstEmptyLine(full), 19);
}

TEST(TravellerLines, NextEmptyLineWrapsAndStaysWhenNoneIsEmpty) {
  Traveller t = travellerWith({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
  EXPECT_EQ(nextEmptyLine(t, 3), 18);
  // The search starts below the given line: 18 is empty too, but 19 comes first.
  EXPECT_EQ(nextEmptyLine(t, 18), 19);
  t.line(19).scoreKind = {ScoreKind::points, ScoreKind::points};
  t.line(2).clearResult();
  EXPECT_EQ(nextEmptyLine(t, 18), 2);  // wraps from 19 to 1
  t.line(18).scoreKind = {ScoreKind::points, ScoreKind::points};
  t.line(2).scoreKind = {ScoreKind::points, ScoreKind::points};
  EXPECT_EQ(nextEmptyLine(t, 7), 7);  // nothing empty
  t.line(7).clearResult();
  EXPECT_EQ(nextEmptyLine(t, 7), 7);  // only the current line itself
}

TEST(TravellerLines, DeleteShiftAndInsert) {
  std::vector<int> all;
  for (int k = 1; k <= 19; ++k) all.push_back(k);
  // travellerWith takes an initializer list, which cannot be made from the vector above, so the
  // same numbers are written out again.
  const std::initializer_list<int> everyLine{1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                             11, 12, 13, 14, 15, 16, 17, 18, 19};

  Traveller f2 = travellerWith(everyLine);
  deleteResultShift(f2, 7);
  EXPECT_EQ(scores(f2),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0}));
  EXPECT_EQ(f2.saved, 0);
  expectSeatsUnmoved(f2);

  Traveller f4 = travellerWith(everyLine);  // F4: shift up, then insert: only line 7 empties
  deleteResultShift(f4, 7);
  insertResult(f4, 7);
  std::vector<int> expected = all;
  expected[6] = 0;
  EXPECT_EQ(scores(f4), expected);
  expectSeatsUnmoved(f4);

  Traveller ins = travellerWith(everyLine);
  insertResult(ins, 3);
  EXPECT_EQ(scores(ins),
            (std::vector<int>{1, 2, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
  EXPECT_EQ(ins.saved, 0);
  expectSeatsUnmoved(ins);

  Traveller ins19 = travellerWith(everyLine);
  // On the last line there is nothing below to shift, so the insertion only clears it.
  insertResult(ins19, 19);
  expected = all;
  expected[18] = 0;
  EXPECT_EQ(scores(ins19), expected);
}

TEST(TravellerLines, SameEntry) {
  Traveller t = travellerWith({1, 4});
  EXPECT_EQ(sameEntry(t, 5, false), SameEntry::moveOn);
  EXPECT_TRUE(t.line(5).isEmpty());
  EXPECT_EQ(t.saved, 1);
  // Right after an entry on line 1 there is no line above to copy: the error beep.
  EXPECT_EQ(sameEntry(t, 1, true), SameEntry::refused);
  EXPECT_EQ(t.line(1).score[0], 1);
  EXPECT_EQ(sameEntry(t, 5, true), SameEntry::copied);
  EXPECT_EQ(t.line(5).score, t.line(4).score);
  EXPECT_EQ(t.line(5).scoreKind, t.line(4).scoreKind);
  EXPECT_EQ(t.line(5).numbers[0], 5);
  EXPECT_EQ(t.saved, 0);
}

TEST(TravellerLines, ColumnTexts) {
  TravellerLine l;
  EXPECT_EQ(lineNumberText(l, 7), "  7");
  l.relay = 1;
  EXPECT_EQ(lineNumberText(l, 7), "***");
  l.numbers = {12, 0, 3, 0};
  // A side takes seven characters. With the second number 0 the first stands alone; otherwise both
  // are shown around a slash, and a missing first number leaves blanks, as in the EW case below.
  EXPECT_EQ(sideNumbersText(l, kNS), " 12    ");
  EXPECT_EQ(sideNumbersText(l, kEW), "  3    ");
  l.numbers = {1, 2, 0, 400};
  EXPECT_EQ(sideNumbersText(l, kNS), "  1/  2");
  EXPECT_EQ(sideNumbersText(l, kEW), "   /400");

  // Scores are stored in tens, so 42 prints as 420. When the two sides mirror each other only the
  // side with the plus shows its score; when they do not, as with 42 and -45, both show theirs
  // with a star. An adjusted or empty line ignores the stored score, which is why those cases
  // carry a meaningless 5.
  struct {
    std::array<std::int16_t, 2> score;
    std::array<ScoreKind, 2> kind;
    const char* ns;
    const char* ew;
  } cases[] = {
      {{42, -42}, {ScoreKind::points, ScoreKind::points}, "  420  ", "       "},
      {{-62, 62}, {ScoreKind::points, ScoreKind::points}, "       ", "  620  "},
      {{0, 0}, {ScoreKind::points, ScoreKind::points}, "   --  ", "   --  "},
      {{42, -45}, {ScoreKind::points, ScoreKind::points}, "  420 *", " -450 *"},
      {{5, 5}, {ScoreKind::adjusted60, ScoreKind::adjusted40}, "   60% ", "   40% "},
      {{5, 5}, {ScoreKind::adjusted50, ScoreKind::adjusted50}, "   50% ", "   50% "},
      {{5, 5}, {ScoreKind::none, ScoreKind::none}, "       ", "       "},
  };
  for (const auto& c : cases) {
    TravellerLine line;
    line.score = c.score;
    line.scoreKind = c.kind;
    EXPECT_EQ(scoreColumnText(line, kNS), c.ns);
    EXPECT_EQ(scoreColumnText(line, kEW), c.ew);
  }
}

}  // namespace turnaj
