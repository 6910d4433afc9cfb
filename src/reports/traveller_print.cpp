#include "reports/traveller_print.h"

#include "core/text_fields.h"
#include "reports/board_text.h"

namespace turnaj {

using namespace boardtext;
using namespace text;

namespace {

std::string pointsFigure(const TournamentHeader& h, const TravellerLine& l, int side) {
  auto kind = h.tournamentKind();
  bool imps = kind == TournamentKind::skupinovka || kind == TournamentKind::instant;
  return std::to_string(imps ? l.imps[side] : l.matchpoints[side]);
}

std::string percentFigure(const TravellerLine& l, int side) {
  return fixedPoint(l.percent[side], 2);
}

// R(x): a result stands in the NS column when it is positive for the row's side, and in the EW
// column, without its sign, when it is negative.
void putResult(TravellerRow& row, int score) {
  if (score >= 0)
    row.figures[TravellerRow::nsResult] = std::to_string(score * 10L);
  else
    row.figures[TravellerRow::ewResult] = std::to_string(-score * 10L);
}

}  // namespace

std::string sideText(const TournamentHeader& h, const TravellerLine& l, int side) {
  std::size_t first = side == kNS ? 0 : 2;
  if (h.isIndividual())
    return rightInt(l.numbers[first], 3) + "/" + rightInt(l.numbers[first + 1], 3);
  return "  " + rightInt(l.numbers[first], 3) + "  ";
}

std::vector<TravellerRow> travellerRows(const TournamentHeader& h, const TravellerLine& l) {
  const ScoreKind kNs = l.scoreKind[kNS], kEw = l.scoreKind[kEW];
  if (kNs == ScoreKind::none) return {};
  if (kNs == ScoreKind::points && kEw == ScoreKind::points && l.score[kEW] == -l.score[kNS]) {
    TravellerRow row{true, true, {}};
    putResult(row, l.score[kNS]);
    row.figures[TravellerRow::nsPoints] = pointsFigure(h, l, kNS);
    row.figures[TravellerRow::ewPoints] = pointsFigure(h, l, kEW);
    row.figures[TravellerRow::nsPercent] = percentFigure(l, kNS);
    row.figures[TravellerRow::ewPercent] = percentFigure(l, kEW);
    return {row};
  }
  // Each side on a row of its own, its own result from its own point of view.
  TravellerRow ns{true, false, {}};
  if (kNs == ScoreKind::points)
    putResult(ns, l.score[kNS]);
  else
    ns.figures[TravellerRow::nsResult] = adjustedMark(kNs);
  ns.figures[TravellerRow::nsPoints] = pointsFigure(h, l, kNS);
  ns.figures[TravellerRow::nsPercent] = percentFigure(l, kNS);
  TravellerRow ew{false, true, {}};
  if (kEw == ScoreKind::points)
    putResult(ew, l.score[kEW]);
  else
    ew.figures[TravellerRow::ewResult] = adjustedMark(kEw);
  ew.figures[TravellerRow::ewPoints] = pointsFigure(h, l, kEW);
  ew.figures[TravellerRow::ewPercent] = percentFigure(l, kEW);
  return {ns, ew};
}

report::Table travellerLayout() {
  report::Table t;
  auto sideColumn = [](const char* heading, int gap) {
    report::Column c{heading, 7};
    c.gap = gap;
    c.headingAlign = report::Align::centre;
    return c;
  };
  auto percentColumn = [](const char* heading) {
    report::Column c{heading, 9};
    c.unit = " %";
    c.headingShift = -3;
    return c;
  };
  auto group = [](const char* heading, report::Key key, report::Align align, int shift) {
    report::Group g{heading, 2, align, shift};
    g.key = key;
    return g;
  };
  t.columns = {sideColumn("N/S", 0), sideColumn("E/W", 1), {"NS", 10},
               {"EW", 10},           {"NS", 10},           {"EW", 10},
               percentColumn("NS"),  percentColumn("EW")};
  t.groups = {group("players", report::Key::sides, report::Align::centre, 0),
              group("results", report::Key::score, report::Align::right, -2),
              group("points", report::Key::points, report::Align::right, -3),
              group("per cent", report::Key::perCent, report::Align::right, -6)};
  return t;
}

std::string formatTravellerLine(const TournamentHeader& h, const TravellerLine& l) {
  static const report::Table layout = travellerLayout();
  std::string out;
  for (const TravellerRow& row : travellerRows(h, l)) {
    std::vector<std::string> cells = {row.namesNs ? sideText(h, l, kNS) : "",
                                      row.namesEw ? sideText(h, l, kEW) : ""};
    cells.insert(cells.end(), row.figures.begin(), row.figures.end());
    out += report::textRow(layout, cells);
    out += kEol;
  }
  return out;
}

std::string formatTraveller(const Tournament& t, int board) {
  const BoardSlot& slot = t.slot(board);
  const std::string eol(kEol);
  std::string out = printable(t.header.name) + eol;
  out += "Board No" + rightInt(board, 3) + rightText("Average =", 13) +
         rightInt(slot.datum * 10L, 5) + rightText("100% =", 34) +
         rightInt(boardTop(slot.resultCount), 4) + eol;
  const std::string rule(77, '=');
  out += rule + eol;
  for (const std::string& heading : report::textHeadings(travellerLayout()))
    out += report::withoutTrailingBlanks(heading) + eol;
  out += rule + eol;
  for (int s = 1; s <= t.sections(); ++s)
    for (const TravellerLine& l : t.traveller(board, s).lines)
      out += formatTravellerLine(t.header, l);
  out += eol + eol;
  return out;
}

}  // namespace turnaj
