#include "reports/frequency_report.h"

#include <map>

#include "core/text_fields.h"
#include "reports/board_text.h"

namespace turnaj {

using namespace boardtext;
using namespace text;

std::vector<FrequencyRow> frequencyRows(const Tournament& t, int board) {
  const bool imps = t.header.tournamentKind() == TournamentKind::skupinovka;
  std::map<int, FrequencyRow> rows;
  auto take = [&](FrequencyRow& row, const TravellerLine& l, int side) {
    row.boardPoints[side] = imps ? l.imps[side] : l.matchpoints[side];
    row.percent[side] = l.percent[side];
  };
  for (int s = 1; s <= t.sections(); ++s) {
    for (const TravellerLine& l : t.traveller(board, s).lines) {
      // Only a played side's values belong to a row: a side with an adjusted score keeps its
      // old score word, which may still read as the negation of the other side's.
      const bool plain = l.scoreKind[kNS] == ScoreKind::points &&
                         l.scoreKind[kEW] == ScoreKind::points && l.score[kEW] == -l.score[kNS];
      for (int side : {kNS, kEW}) {
        if (l.scoreKind[side] != ScoreKind::points) continue;
        int key = side == kNS ? l.score[kNS] : -l.score[kEW];
        FrequencyRow& row = rows[key];
        row.score = key;
        ++row.count[side];
        take(row, l, side);
        if (plain) take(row, l, 1 - side);
      }
    }
  }
  std::vector<FrequencyRow> out;
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) out.push_back(it->second);
  return out;
}

std::string formatFrequencyTable(const Tournament& t, int board) {
  const BoardSlot& slot = t.slot(board);
  const bool skupinovka = t.header.tournamentKind() == TournamentKind::skupinovka;
  const int top = boardTop(slot.resultCount);
  const int average = slot.resultCount - 1;
  std::string out;
  auto line = [&](const std::string& text) {
    out += text;
    out += kEol;
  };
  line("");
  line(printable(t.header.name));
  if (skupinovka)
    line("Board No" + rightInt(board, 3) + rightText("Average =", 13) +
         rightInt(slot.datum * 10L, 5) + "  100% =" + rightInt(top, 4));
  else
    line("Board No" + rightInt(board, 3) + rightText("  100% =", 25) + rightInt(top, 4));
  line("    NS                        EW");
  line(skupinovka ? "  %      IMP  FR Result FR  IMP     %"
                  : "  %      TSC  FR Result FR  TSC     %");
  line(std::string(40, '-'));
  for (const FrequencyRow& r : frequencyRows(t, board)) {
    std::string text;
    if (r.count[kNS] > 0)
      text += rightReal(r.percent[kNS], 6, 2) + rightInt(r.boardPoints[kNS], 6);
    else
      text += blanks(12);
    text += rightInt(r.count[kNS], 4) + rightInt(r.score * 10L, 7) + rightInt(r.count[kEW], 3);
    if (r.count[kEW] > 0) text += rightInt(r.boardPoints[kEW], 5) + rightReal(r.percent[kEW], 9, 2);
    line(text);
  }
  if (slot.adjustedCount[kNS] + slot.adjustedCount[kEW] > 0)
    line(rightReal(50, 6, 2) + rightInt(average, 6) + rightInt(slot.adjustedCount[kNS], 4) +
         "   AVRG" + rightInt(slot.adjustedCount[kEW], 3) + rightInt(average, 5) +
         rightReal(50, 9, 2));
  line("");
  line("");
  return out;
}

}  // namespace turnaj
