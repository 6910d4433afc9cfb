#include "reports/traveller_print.h"

#include "core/output_channel.h"
#include "core/text_fields.h"
#include "reports/board_dialogue.h"
#include "reports/board_reports.h"
#include "reports/board_text.h"
#include "reports/report_env.h"
#include "scoring/board_scoring.h"
#include "scoring/checks.h"

namespace turnaj {

using namespace boardtext;
using namespace text;

namespace {

// R(x): 20 characters; a positive result in the NS column, a negative one unsigned in the EW.
std::string resultCell(int score) {
  return score >= 0 ? rightInt(score * 10L, 10) + blanks(10) : rightInt(-score * 10L, 20);
}

std::string pointsCell(const TournamentHeader& h, const TravellerLine& l, int side) {
  auto kind = h.tournamentKind();
  bool imps = kind == TournamentKind::skupinovka || kind == TournamentKind::instant;
  return rightInt(imps ? l.imps[side] : l.matchpoints[side], 10);
}

std::string percentCell(const TravellerLine& l, int side) {
  return rightReal(l.percent[side], 9, 2) + " %";
}

std::string markCell(ScoreKind kind) {
  switch (kind) {
    case ScoreKind::adjusted40:
      return rightText("40%", 10);
    case ScoreKind::adjusted50:
      return rightText("50%", 10);
    case ScoreKind::adjusted60:
      return rightText("60%", 10);
    default:
      return rightText("---", 10);
  }
}

}  // namespace

std::string sideText(const TournamentHeader& h, const TravellerLine& l, int side) {
  std::size_t first = side == kNS ? 0 : 2;
  if (h.isIndividual())
    return rightInt(l.numbers[first], 3) + "/" + rightInt(l.numbers[first + 1], 3);
  return "  " + rightInt(l.numbers[first], 3) + "  ";
}

std::string formatTravellerLine(const TournamentHeader& h, const TravellerLine& l) {
  const ScoreKind kNs = l.scoreKind[kNS], kEw = l.scoreKind[kEW];
  if (kNs == ScoreKind::none) return {};
  const std::string eol(kEol);
  if (kNs == ScoreKind::points && kEw == ScoreKind::points && l.score[kEW] == -l.score[kNS])
    return sideText(h, l, kNS) + blanks(1) + sideText(h, l, kEW) + resultCell(l.score[kNS]) +
           pointsCell(h, l, kNS) + pointsCell(h, l, kEW) + percentCell(l, kNS) +
           percentCell(l, kEW) + eol;
  std::string row1 =
      sideText(h, l, kNS) + blanks(8) +
      (kNs == ScoreKind::points ? resultCell(l.score[kNS]) : markCell(kNs) + blanks(10)) +
      pointsCell(h, l, kNS) + blanks(10) + percentCell(l, kNS) + eol;
  std::string row2 =
      blanks(8) + sideText(h, l, kEW) +
      (kEw == ScoreKind::points ? resultCell(l.score[kEW]) : blanks(10) + markCell(kEw)) +
      blanks(10) + pointsCell(h, l, kEW) + blanks(11) + percentCell(l, kEW) + eol;
  return row1 + row2;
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
  out += "    players               results             points           per cent" + eol;
  out += "  N/S     E/W          NS        EW        NS        EW      NS         EW" + eol;
  out += rule + eol;
  for (int s = 1; s <= t.sections(); ++s)
    for (const TravellerLine& l : t.traveller(board, s).lines)
      out += formatTravellerLine(t.header, l);
  out += eol + eol;
  return out;
}

bool printTraveller(ReportEnv& env, int board) {
  int section = 0, line = 0;
  if (!checkDuplicatePlayers(env.ui, env.tournament, board, section, line)) return false;
  if (!checkCompleteness(env.ui, env.tournament, board, section, line)) return false;
  scoreBoard(env.ui, env.files, env.tournament, board);
  env.output.write(formatTraveller(env.tournament, board));
  return true;
}

}  // namespace turnaj

namespace turnaj {

void printTravellers(ReportEnv& env) {
  runBoardReport(env, " Tisk zapisovych listku", " ======================", env.tournament.boards(),
                 70, [&env](int b) {
                   printTraveller(env, b);
                   env.output.writeLine("");
                 });
}

void printCurrentBoard(ReportEnv& env, int board, int /*section*/) {
  env.output.open(env.ui, env.tournament.header);
  printHandRecords(env.output, env.deals, env.files, env.tournament, board, 1, 70);
  env.deals.close();
  printTraveller(env, board);
  env.output.close(env.ui);
}

}  // namespace turnaj
