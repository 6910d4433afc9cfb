#include "reports/score_cards.h"

#include <algorithm>

#include "core/output_channel.h"
#include "core/storage_screen.h"
#include "core/text_fields.h"
#include "reports/board_reports.h"
#include "reports/board_text.h"

namespace turnaj {

using namespace boardtext;
using namespace text;

namespace {

std::string headingCell(TournamentKind kind) {
  switch (kind) {
    case TournamentKind::individual:
      return "Bd Pnr Dir ResNS   %   | ";
    case TournamentKind::skupinovka:
      return "Bd Opp Dir ResNS  IMP  | ";
    case TournamentKind::instant:
      return "Bd Opp Dir ResNS  Inst | ";
    default:
      return "Bd Opp Dir ResNS   %   | ";
  }
}

bool percentKind(TournamentKind kind) {
  return kind == TournamentKind::pairs || kind == TournamentKind::individual;
}

}  // namespace

std::vector<int> cardContestants(const ContestantTotals& totals, int first, int last) {
  std::vector<int> out;
  for (int c = std::max(first, 1); c <= std::min(last, kMaxContestant); ++c)
    if (totals[static_cast<std::size_t>(c)].boardsPlayed > 0) out.push_back(c);
  return out;
}

std::string cardBoardCell(const Tournament& t, int contestant, int board) {
  const bool individual = t.header.isIndividual();
  for (int s = 1; s <= t.sections(); ++s) {
    for (const TravellerLine& l : t.traveller(board, s).lines) {
      int side = -1;
      if (l.numbers[0] == contestant || l.numbers[1] == contestant)
        side = kNS;
      else if (l.numbers[2] == contestant || l.numbers[3] == contestant)
        side = kEW;
      if (side < 0) continue;
      int other;
      if (individual) {
        std::size_t a = side == kNS ? 0 : 2;
        other = l.numbers[a] == contestant ? l.numbers[a + 1] : l.numbers[a];
      } else {
        other = side == kNS ? l.numbers[2] : l.numbers[0];
      }
      std::string cell = rightInt(board, 2) + rightInt(other, 4) + (side == kNS ? " NS" : " EW");
      if (l.scoreKind[side] == ScoreKind::points)
        cell += rightInt((side == kNS ? l.score[kNS] : -l.score[kEW]) * 10L, 6);
      else
        cell += blanks(6);
      cell += percentKind(t.header.tournamentKind()) ? rightReal(l.percent[side], 7, 2)
                                                     : rightInt(l.imps[side], 7);
      return cell + " | ";
    }
  }
  return rightInt(board, 2) + blanks(21) + "| ";
}

std::string formatScoreCards(const Tournament& t, const ContestantTotals& totals,
                             const std::list<Correction>& roundCorrections, int first, int last,
                             int perGroup) {
  perGroup = std::clamp(perGroup, 1, kMaxCardsPerGroup);
  const TournamentKind kind = t.header.tournamentKind();
  const std::vector<int> all = cardContestants(totals, first, last);
  const std::string name = cutText(printable(t.header.name), 22);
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
    row([&](int) { return headingCell(kind); });
    for (int b = 1; b <= std::min(t.boards(), kMaxBoards); ++b) {
      if (t.slot(b).resultCount == 0) continue;
      row([&](int c) { return cardBoardCell(t, c, b); });
    }
    row([&](int c) {
      double percent = 0;
      long pointsSum = 0;
      for (const Correction& k : roundCorrections) {
        if (k.contestant != c) continue;
        percent += k.adjustPercent;
        pointsSum += k.adjustPoints;
      }
      return "Correction" +
             (percentKind(kind) ? rightReal(percent, 12, 2) : rightInt(pointsSum, 12)) + " | ";
    });
    row([&](int c) {
      const ContestantTotal& tot = totals[static_cast<std::size_t>(c)];
      return "Total (" + rightInt(tot.boardsPlayed, 2) + " bds) " +
             (percentKind(kind) ? rightReal(tot.boardsPlayed * tot.percentResult, 7, 2)
                                : rightInt(tot.impTotal, 7)) +
             " | ";
    });
    row([&](int c) {
      const ContestantTotal& tot = totals[static_cast<std::size_t>(c)];
      std::string value = kind == TournamentKind::skupinovka ? rightReal(tot.impAverage, 16, 2)
                          : kind == TournamentKind::instant  ? rightInt(tot.impTotal, 16)
                                                             : rightReal(tot.percentResult, 16, 2);
      return "Result" + value + " | ";
    });
    out += kEol;
    out += kEol;
  }
  return out;
}

}  // namespace turnaj

namespace turnaj {

void printScoreCards(ReportEnv& env) {
  Ui& ui = env.ui;
  Tournament& t = env.tournament;
  ui.screen.writeLine(" Tisk soukromych listku");
  ui.screen.writeLine(" ======================");
  int first = ui.readInteger("Od paru c. : ", 1, kEnterOrEsc);
  if (ui.lastKey == key::kEsc) return;
  if (first <= 0) first = 1;
  if (first > kMaxContestant) return;
  ui.screen.newLine();
  int last = ui.readInteger("Do paru c. : ", 999, kEnterOrEsc);
  if (ui.lastKey == key::kEsc || last <= 0) return;
  if (last > kMaxContestant) last = kMaxContestant;
  if (last < first) return;
  ui.screen.newLine();
  int perGroup = ui.readByte("Pocet vedle sebe : ", 1, kEnterOrEsc);
  if (ui.lastKey == key::kEsc || perGroup == 0) return;
  // The cards come after the questions: the channel opens only for a range to print.
  env.output.open(ui, t.header);
  Corrections& corrections = env.scoring.corrections;
  showStorageOutcome(ui, loadCorrections(env.files, corrections, t));
  static const std::list<Correction> kNoCorrections;
  const auto round = static_cast<std::size_t>(t.currentRound);
  const std::list<Correction>& roundCorrections =
      round < corrections.lists.size() ? corrections.lists[round] : kNoCorrections;
  env.output.write(
      formatScoreCards(t, env.scoring.totals, roundCorrections, first, last, perGroup));
  env.output.close(ui);
}

}  // namespace turnaj
