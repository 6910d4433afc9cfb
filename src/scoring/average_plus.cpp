// The average-plus rule: a contestant who did better than 60% (or 3 IMPs) on the boards it
// played would lose by an adjusted 60%; an automatic correction lifts each such board to the
// contestant's own mean. Works on the raw sums, before the corrections are added in.
#include "scoring/average_plus.h"

#include <algorithm>

namespace turnaj {
namespace {

constexpr const char* kReasonPercent = "# Average plus(es) ... result > 60%";
constexpr const char* kReasonImps = "# Average plus(es) ... result > 3 IMP";

bool qualifies(TournamentKind kind, const ContestantTotal& c) {
  if (c.boardsPlayed <= 0) return false;
  switch (kind) {
    case TournamentKind::pairs:
    case TournamentKind::individual:
      return c.percentResult / c.boardsPlayed > 60.0;
    case TournamentKind::skupinovka:
      return c.impAverage >= 3.5;
    default:
      return false;
  }
}

// One more average plus for the contestant, when it qualifies; true when counted.
bool countOne(ContestantTotals& totals, TournamentKind kind, int number) {
  if (number < 1 || number > kMaxContestant) return false;
  ContestantTotal& rec = totals[static_cast<std::size_t>(number)];
  if (!qualifies(kind, rec)) return false;
  ++rec.averagePlusCount;
  return true;
}

// The contestants of the line's sides with an adjusted 60%; true when any was counted. In an
// individual tournament both players of the side received the 60%.
bool countLine(ContestantTotals& totals, TournamentKind kind, const TravellerLine& l) {
  const bool individual = kind == TournamentKind::individual;
  bool counted = false;
  if (l.scoreKind[kNS] == ScoreKind::adjusted60) {
    counted = countOne(totals, kind, l.numbers[0]) || counted;
    if (individual) counted = countOne(totals, kind, l.numbers[1]) || counted;
  }
  if (l.scoreKind[kEW] == ScoreKind::adjusted60) {
    counted = countOne(totals, kind, l.numbers[2]) || counted;
    if (individual) counted = countOne(totals, kind, l.numbers[3]) || counted;
  }
  return counted;
}

// Counts, for every contestant that qualifies, the boards it received an adjusted 60% on;
// true when any was counted.
bool countAveragePluses(const Tournament& t, TournamentKind kind, ContestantTotals& totals) {
  const int boards = std::min<int>(t.boards(), kMaxBoards);
  const int sections = std::min<int>(t.sections(), kMaxSections);
  bool counted = false;
  for (int b = 1; b <= boards; ++b) {
    for (int s = 1; s <= sections; ++s) {
      for (const TravellerLine& l : t.traveller(b, s).lines) {
        counted = countLine(totals, kind, l) || counted;
      }
    }
  }
  return counted;
}

// Adds contestant i's automatic correction for its n average pluses; false when it has none.
bool addAveragePlusCorrection(Corrections& c, int i, int round, TournamentKind kind,
                              const ContestantTotal& rec) {
  const int n = rec.averagePlusCount;
  if (n <= 0) return false;
  if (kind == TournamentKind::skupinovka) {
    // n x (impTotal / boardsPlayed - 3) in integers: in floating point a true half such as
    // 3 x (116 / 24 - 3) = 5.5 can land just below and round the wrong way.
    const long long num = static_cast<long long>(n) * (rec.impTotal - 3LL * rec.boardsPlayed);
    const long long den = rec.boardsPlayed;
    const long long mag = (2 * (num < 0 ? -num : num) + den) / (2 * den);
    const int pts = static_cast<int>(num < 0 ? -mag : mag);
    addCorrection(c, i, round, 0, pts, 0, 0.0, kReasonImps);
  } else {
    // Counted only with a mean above 60, so some board was played without average plus.
    if (rec.boardsPlayed <= n) return false;
    const double ownMean = (rec.percentResult - 60.0 * n) / (rec.boardsPlayed - n);
    addCorrection(c, i, round, 0, 0, 0, n * (ownMean - 60.0), kReasonPercent);
  }
  return true;
}

}  // namespace

bool applyAveragePlusPure(const Tournament& t, ContestantTotals& totals, Corrections& c) {
  const int round = t.currentRound;
  removeAutomaticCorrections(c, round);
  const TournamentKind kind = t.header.tournamentKind();
  if (kind != TournamentKind::pairs && kind != TournamentKind::individual &&
      kind != TournamentKind::skupinovka) {
    return false;
  }
  if (!countAveragePluses(t, kind, totals)) return false;

  bool added = false;
  for (int i = 1; i <= kMaxContestant; ++i) {
    if (addAveragePlusCorrection(c, i, round, kind, totals[static_cast<std::size_t>(i)])) {
      added = true;
    }
  }
  return added;
}

}  // namespace turnaj
