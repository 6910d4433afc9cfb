#include "reports/dense_listing.h"

#include <algorithm>

#include "core/text_fields.h"
#include "reports/board_text.h"

namespace turnaj {

using namespace boardtext;
using namespace text;

namespace {

const std::string kBorder = "+-------+------+-------+  ";

// The EW row of a line that takes two rows.
std::string ewRow(const TravellerLine& l) {
  std::string result = l.scoreKind[kEW] == ScoreKind::points
                           ? rightInt(-l.score[kEW] * 10L, 6)
                           : "   " + adjustedMark(l.scoreKind[kEW]);
  return "|" + rightInt(l.numbers[2], 7) + "|" + result + "|" + rightInt(l.matchpoints[kEW], 7) +
         "|  ";
}

}  // namespace

std::vector<std::string> denseBox(const Tournament& t, int board) {
  std::vector<std::string> rows = {
      "+-Board No " + rightInt(board, 2) + " -+ Points+  ",
      "| NS  EW|Result| NS  EW|  ",
      kBorder,
  };
  for (int s = 1; s <= t.sections(); ++s) {
    for (const TravellerLine& l : t.traveller(board, s).lines) {
      const ScoreKind ns = l.scoreKind[kNS], ew = l.scoreKind[kEW];
      if (ns == ScoreKind::none) continue;
      if (ns == ScoreKind::points && ew == ScoreKind::points && l.score[kEW] == -l.score[kNS]) {
        rows.push_back("|" + rightInt(l.numbers[0], 3) + rightInt(l.numbers[2], 4) + "|" +
                       rightInt(l.score[kNS] * 10L, 6) + "|" + rightInt(l.matchpoints[kNS], 3) +
                       rightInt(l.matchpoints[kEW], 4) + "|  ");
        continue;
      }
      std::string result =
          ns == ScoreKind::points ? rightInt(l.score[kNS] * 10L, 6) : "   " + adjustedMark(ns);
      rows.push_back("|" + rightInt(l.numbers[0], 3) + "    |" + result + "|" +
                     rightInt(l.matchpoints[kNS], 3) + "    |  ");
      rows.push_back(ewRow(l));
    }
  }
  rows.push_back(kBorder);
  return rows;
}

std::string formatDenseGroup(const Tournament& t, int first, int last) {
  std::vector<std::vector<std::string>> boxes;
  std::size_t height = 0;
  for (int b = first; b <= last; ++b) {
    boxes.push_back(denseBox(t, b));
    height = std::max(height, boxes.back().size());
  }
  std::string out;
  for (std::size_t row = 0; row < height; ++row) {
    for (const auto& box : boxes)
      out += row < box.size() ? rightText(box[row], kDenseBoxWidth) : blanks(kDenseBoxWidth);
    out += kEol;
  }
  return out;
}

std::string formatDenseListing(const Tournament& t, int first, int last, int boxesPerGroup) {
  boxesPerGroup = std::clamp(boxesPerGroup, 1, kDenseMaxBoxes);
  std::string out;
  for (int b = first; b <= last; b += boxesPerGroup) {
    out += formatDenseGroup(t, b, std::min(last, b + boxesPerGroup - 1));
    out += kEol;
  }
  return out;
}

}  // namespace turnaj
