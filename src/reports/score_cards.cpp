#include "reports/score_cards.h"

#include <algorithm>

#include "core/text_fields.h"
#include "reports/board_text.h"

namespace turnaj {

using namespace boardtext;
using namespace text;

namespace {

constexpr int kCardCells = kCardWidth - 3;  // the cells of a card row, before its " | "

std::string cardRow(const report::Table& layout, const std::vector<std::string>& cells) {
  return leftText(report::textRow(layout, cells), kCardCells) + " | ";
}

}  // namespace

report::Table cardLayout(TournamentKind kind) {
  report::Table t;
  // The text's headings stand a column to the right of the figures under them.
  auto keyed = [](report::Column c, report::Key key) {
    c.key = key;
    return c;
  };
  auto shifted = [&keyed](const char* heading, int width, report::Align align, report::Key key) {
    report::Column c = keyed({heading, width}, key);
    c.headingAlign = align;
    c.headingShift = 1;
    return c;
  };
  t.columns = {keyed({"Bd", 2}, report::Key::board),
               keyed({kind == TournamentKind::individual ? "Pnr" : "Opp", 4}, report::Key::others),
               shifted("Dir", 3, report::Align::right, report::Key::direction),
               shifted("ResNS", 6, report::Align::right, report::Key::score)};
  if (isPercentKind(kind)) {
    report::Column matchpoints = keyed({"MP", 4}, report::Key::matchpoints);
    matchpoints.printed = false;  // the printed card has no room for them
    t.columns.push_back(matchpoints);
  }
  const char* figure = kind == TournamentKind::skupinovka ? "IMP"
                       : kind == TournamentKind::instant  ? "Inst"
                                                          : "%";
  t.columns.push_back(shifted(figure, 7, report::Align::centre, report::Key::none));
  return t;
}

std::vector<std::string> cardCells(const Tournament& t, const CardEntry& e,
                                   const std::string& matchpoints) {
  std::vector<std::string> cells = {std::to_string(e.board), std::to_string(e.other),
                                    e.side == kNS ? "NS" : "EW", e.result};
  if (isPercentKind(t.header.tournamentKind())) cells.push_back(matchpoints);
  cells.push_back(e.figure);
  return cells;
}

std::vector<int> cardContestants(const ContestantTotals& totals, int first, int last) {
  std::vector<int> out;
  for (int c = std::max(first, 1); c <= std::min(last, kMaxContestant); ++c)
    if (totals[static_cast<std::size_t>(c)].boardsPlayed > 0) out.push_back(c);
  return out;
}

namespace {

// The side the contestant sits on in the line (NS tried first), or -1 when he is not on it.
int sideOf(const TravellerLine& l, int contestant) {
  if (l.numbers[0] == contestant || l.numbers[1] == contestant) return kNS;
  if (l.numbers[2] == contestant || l.numbers[3] == contestant) return kEW;
  return -1;
}

CardEntry entryOf(const Tournament& t, const TravellerLine& l, int contestant, int side) {
  CardEntry e;
  e.side = side;
  if (t.header.isIndividual()) {
    const std::size_t a = side == kNS ? 0 : 2;
    e.other = l.numbers[a] == contestant ? l.numbers[a + 1] : l.numbers[a];
  } else {
    e.other = side == kNS ? l.numbers[2] : l.numbers[0];
  }
  if (l.scoreKind[side] == ScoreKind::points)
    e.result = std::to_string((side == kNS ? l.score[kNS] : -l.score[kEW]) * 10L);
  e.figure = isPercentKind(t.header.tournamentKind()) ? fixedPoint(l.percent[side], 2)
                                                      : std::to_string(l.imps[side]);
  return e;
}

}  // namespace

std::optional<CardEntry> cardEntry(const Tournament& t, int contestant, int board) {
  for (int s = 1; s <= t.sections(); ++s) {
    for (int k = 1; k <= kLinesPerTraveller; ++k) {
      const TravellerLine& l = t.traveller(board, s).line(k);
      const int side = sideOf(l, contestant);
      if (side < 0) continue;
      CardEntry e = entryOf(t, l, contestant, side);
      e.board = board;
      e.section = s;
      e.line = k;
      return e;
    }
  }
  return std::nullopt;
}

namespace {

std::string boardCell(const report::Table& layout, const Tournament& t, int contestant, int board) {
  const std::optional<CardEntry> e = cardEntry(t, contestant, board);
  if (!e) return cardRow(layout, {std::to_string(board)});
  return cardRow(layout, cardCells(t, *e, ""));
}

}  // namespace

std::string cardBoardCell(const Tournament& t, int contestant, int board) {
  return boardCell(cardLayout(t.header.tournamentKind()), t, contestant, board);
}

CardSummary cardSummary(TournamentKind kind, const ContestantTotal& total,
                        const std::list<Correction>& roundCorrections, int contestant) {
  double percent = 0;
  long pointsSum = 0;
  for (const Correction& k : roundCorrections) {
    if (k.contestant != contestant) continue;
    percent += k.adjustPercent;
    pointsSum += k.adjustPoints;
  }
  CardSummary s;
  s.boardsPlayed = total.boardsPlayed;
  if (isPercentKind(kind)) {
    s.correction = fixedPoint(percent, 2);
    // The sum of the board percentages, corrections included.
    s.total = fixedPoint(total.boardsPlayed * total.percentResult, 2);
  } else {
    s.correction = std::to_string(pointsSum);
    s.total = std::to_string(total.impTotal);
  }
  s.result = kind == TournamentKind::skupinovka ? fixedPoint(total.impAverage, 2)
             : kind == TournamentKind::instant  ? std::to_string(total.impTotal)
                                                : fixedPoint(total.percentResult, 2);
  return s;
}

std::string formatScoreCards(const Tournament& t, const ContestantTotals& totals,
                             const std::list<Correction>& roundCorrections, int first, int last,
                             int perGroup) {
  perGroup = std::clamp(perGroup, 1, kMaxCardsPerGroup);
  const TournamentKind kind = t.header.tournamentKind();
  const std::vector<int> all = cardContestants(totals, first, last);
  const std::string name = cutText(printable(t.header.name), 22);
  const report::Table layout = cardLayout(kind);
  std::string out;
  for (std::size_t g = 0; g < all.size(); g += static_cast<std::size_t>(perGroup)) {
    std::vector<int> group(all.begin() + static_cast<std::ptrdiff_t>(g),
                           all.begin() + static_cast<std::ptrdiff_t>(std::min(
                                             all.size(), g + static_cast<std::size_t>(perGroup))));
    auto row = [&](auto cellOf) {
      for (int c : group) out += cellOf(c);
      out += kEol;
    };
    row([&](int) { return rightText(name, 22) + " | "; });
    row([&](int c) {
      return "Sess. " + std::to_string(t.currentRound) + rightText("Pair ", 12) + rightInt(c, 3) +
             " | ";
    });
    const std::string heading = leftText(report::textHeadings(layout).back(), kCardCells) + " | ";
    row([&](int) -> const std::string& { return heading; });
    for (int b = 1; b <= std::min(t.boards(), kMaxBoards); ++b) {
      if (t.slot(b).resultCount == 0) continue;
      row([&](int c) { return boardCell(layout, t, c, b); });
    }
    // The last three rows come from the totals and the round's corrections.
    auto summary = [&](int c) {
      return cardSummary(kind, totals[static_cast<std::size_t>(c)], roundCorrections, c);
    };
    row([&](int c) { return "Correction" + rightText(summary(c).correction, 12) + " | "; });
    row([&](int c) {
      const CardSummary s = summary(c);
      return "Total (" + rightInt(s.boardsPlayed, 2) + " bds) " + rightText(s.total, 7) + " | ";
    });
    row([&](int c) { return "Result" + rightText(summary(c).result, 16) + " | "; });
    out += kEol;
    out += kEol;
  }
  return out;
}

}  // namespace turnaj
