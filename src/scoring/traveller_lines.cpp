/*
 * Finds, shifts and copies results among the lines of one traveller and forms the fixed-width
 * texts of its columns. The operations that change a result set the traveller's saved field to 0,
 * while the searches and text functions change nothing. Line numbers count from 1 throughout.
 */
#include "scoring/traveller_lines.h"

#include "core/text_fields.h"

namespace turnaj {

using text::rightInt;

int firstEmptyLine(const Traveller& t) {
  for (int k = 1; k <= kLinesPerTraveller; ++k)
    if (t.line(k).isEmpty()) return k;
  return kLinesPerTraveller;
}

int nextEmptyLine(const Traveller& t, int current) {
  for (int step = 1; step < kLinesPerTraveller; ++step) {
    int k = (current - 1 + step) % kLinesPerTraveller + 1;
    if (t.line(k).isEmpty()) return k;
  }
  return current;
}

void deleteResultShift(Traveller& t, int current) {
  // Runs upwards so that each line is read before it is overwritten.
  for (int k = current + 1; k <= kLinesPerTraveller; ++k) t.line(k - 1).copyResultFrom(t.line(k));
  t.line(kLinesPerTraveller).clearResult();
  t.saved = 0;
}

void insertResult(Traveller& t, int current) {
  // Runs downwards for the same reason; upwards, the result of the current line would spread over
  // all the lines below it.
  for (int k = kLinesPerTraveller; k > current; --k) t.line(k).copyResultFrom(t.line(k - 1));
  t.line(current).clearResult();
  t.saved = 0;
}

SameEntry sameEntry(Traveller& t, int line, bool afterEntry) {
  if (!afterEntry) return SameEntry::moveOn;
  if (line == 1) return SameEntry::refused;
  t.line(line).copyResultFrom(t.line(line - 1));
  t.saved = 0;
  return SameEntry::copied;
}

std::string lineNumberText(const TravellerLine& line, int k) {
  return line.relay ? "***" : rightInt(k, 3);
}

std::string numberText(int number, bool slash) {
  if (number == 0) return slash ? "    " : "   ";
  return (slash ? "/" : "") + rightInt(number, 3);
}

std::string sideNumbersText(const TravellerLine& line, int side) {
  // Side 0 has the numbers at 0 and 1, side 1 those at 2 and 3.
  const std::size_t first = 2 * static_cast<std::size_t>(side);
  return numberText(line.numbers[first], false) + numberText(line.numbers[first + 1], true);
}

std::string scoreColumnText(const TravellerLine& line, int side) {
  std::size_t s = static_cast<std::size_t>(side);
  switch (line.scoreKind[s]) {
    case ScoreKind::points: {
      int tenfold = line.score[s] * 10;
      // A star marks sides that do not mirror each other, as a split entry can leave them: 42 and
      // -40 show as 420 and -400, each with a star.
      if (line.score[0] != -line.score[1]) return rightInt(tenfold, 5) + " *";
      // For mirrored scores only the side with the plus shows a figure and the other stays blank;
      // a zero shows dashes on both.
      if (tenfold > 0) return rightInt(tenfold, 5) + "  ";
      return tenfold == 0 ? "   --  " : "       ";
    }
    case ScoreKind::adjusted60:
      return "   60% ";
    case ScoreKind::adjusted50:
      return "   50% ";
    case ScoreKind::adjusted40:
      return "   40% ";
    default:
      return "       ";
  }
}

}  // namespace turnaj
