// Session totals per contestant of the current round, rebuilt from scratch on every run.
#include "scoring/session_totals.h"

#include <algorithm>

#include "scoring/average_plus.h"

namespace turnaj {
namespace {

ContestantTotal* recordOf(ContestantTotals& totals, int number) {
  if (number < 0 || number > kMaxContestant) return nullptr;  // no record beyond 500
  return &totals[static_cast<std::size_t>(number)];
}

void addMatchpoints(ContestantTotals& totals, int number, const TravellerLine& l, int side,
                    int seat) {
  ContestantTotal* c = recordOf(totals, number);
  if (c == nullptr) return;
  c->matchpointTotal += l.matchpoints[side];
  c->percentResult += l.percent[side];
  ++c->seatCount[static_cast<std::size_t>(seat)];
  ++c->boardsPlayed;
}

void addImps(ContestantTotals& totals, int number, const TravellerLine& l, int side, int seat) {
  ContestantTotal* c = recordOf(totals, number);
  if (c == nullptr) return;
  c->impTotal += l.imps[side];
  ++c->seatCount[static_cast<std::size_t>(seat)];
  ++c->boardsPlayed;
  c->impAverage = static_cast<double>(c->impTotal) / c->boardsPlayed;
}

// The line's scored sides added to the totals of the contestants who played them.
void addLine(ContestantTotals& totals, TournamentKind kind, const TravellerLine& l) {
  const bool ns = l.scoreKind[kNS] != ScoreKind::none;
  const bool ew = l.scoreKind[kEW] != ScoreKind::none;
  switch (kind) {
    case TournamentKind::individual:
      if (ns) {
        addMatchpoints(totals, l.numbers[0], l, kNS, 0);
        addMatchpoints(totals, l.numbers[1], l, kNS, 1);
      }
      if (ew) {
        addMatchpoints(totals, l.numbers[2], l, kEW, 2);
        addMatchpoints(totals, l.numbers[3], l, kEW, 3);
      }
      break;
    case TournamentKind::skupinovka:
    case TournamentKind::instant:
      if (ns) addImps(totals, l.numbers[0], l, kNS, 0);
      if (ew) addImps(totals, l.numbers[2], l, kEW, 2);
      break;
    default:  // pairs
      if (ns) addMatchpoints(totals, l.numbers[0], l, kNS, 0);
      if (ew) addMatchpoints(totals, l.numbers[2], l, kEW, 2);
      break;
  }
}

}  // namespace

void sumBoardResults(const Tournament& t, ContestantTotals& totals) {
  totals.fill(ContestantTotal{});
  const int boards = std::min<int>(t.boards(), kMaxBoards);
  const int sections = std::min<int>(t.sections(), kMaxSections);
  const TournamentKind kind = t.header.tournamentKind();
  for (int b = 1; b <= boards; ++b) {
    for (int s = 1; s <= sections; ++s) {
      for (const TravellerLine& l : t.traveller(b, s).lines) addLine(totals, kind, l);
    }
  }
}

void finishTotals(const Tournament& t, ContestantTotals& totals, const Corrections& c) {
  const auto r = static_cast<std::size_t>(t.currentRound);
  if (r < c.lists.size()) {
    for (const Correction& corr : c.lists[r]) {
      ContestantTotal* rec = recordOf(totals, corr.contestant);
      if (rec == nullptr) continue;
      if (corr.adjustPoints > 0) rec->matchpointTotal += corr.adjustPoints;
      rec->impTotal += corr.adjustPoints;
      rec->percentResult += corr.adjustPercent;
    }
  }
  for (int i = 1; i <= kMaxContestant; ++i) {
    ContestantTotal& rec = totals[static_cast<std::size_t>(i)];
    if (rec.boardsPlayed <= 0) continue;
    rec.percentResult /= rec.boardsPlayed;
    rec.impAverage = static_cast<double>(rec.impTotal) / rec.boardsPlayed;
  }
}

SummedTotals sumTotals(Files& files, const Tournament& t, ScoringState& s) {
  SummedTotals out;
  sumBoardResults(t, s.totals);
  out.loaded = loadCorrections(files, s.corrections, t);
  if (applyAveragePlusPure(t, s.totals, s.corrections)) {
    out.correctionsChanged = true;
    s.corrections.unsaved = true;
    out.saved = saveCorrections(files, s.corrections);
  }
  finishTotals(t, s.totals, s.corrections);
  return out;
}

}  // namespace turnaj
