// Board scoring: every result on the board is compared with every other result on the same
// side of the same board, all sections together.
#include "scoring/board_scoring.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/storage_screen.h"
#include "core/tournament_file.h"
#include "platform/process.h"
#include "scoring/scoring_text.h"

namespace turnaj {
namespace {

// International IMP scale, in points.
constexpr std::array<int, 24> kImpThresholds = {20,   50,   90,   130,  170,  220,  270,  320,
                                                370,  430,  500,  600,  750,  900,  1100, 1300,
                                                1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};

// Instant scale, in tens of points: the n-th entry is the least score worth n points.
constexpr std::array<int, 50> kInstantThresholds = {
    5,  7,   8,   9,   10,  11,  12,  13,  15,  17,  19,  21,  24,  27,  34,  38, 42,
    44, 46,  48,  50,  53,  56,  58,  61,  64,  66,  68,  71,  75,  79,  85,  90, 94,
    98, 103, 111, 121, 131, 141, 146, 160, 174, 186, 200, 215, 227, 246, 267, 300};

template <std::size_t N>
int thresholdsReached(const std::array<int, N>& table, long long magnitude) {
  return static_cast<int>(std::upper_bound(table.begin(), table.end(), magnitude) - table.begin());
}

int signOf(long long v) { return v < 0 ? -1 : 1; }

// The percentage an adjusted score stands for.
double adjustedPercent(ScoreKind kind) {
  return kind == ScoreKind::adjusted60 ? 60 : kind == ScoreKind::adjusted50 ? 50 : 40;
}

}  // namespace

int impsFor(int difference) {
  const long long points = 10LL * std::llabs(difference);
  return signOf(difference) * thresholdsReached(kImpThresholds, points);
}

int instantPoints(int score) {
  return signOf(score) * thresholdsReached(kInstantThresholds, std::llabs(score));
}

int computeDatum(std::vector<int> entries) {
  const std::size_t n = entries.size();
  if (n == 0) return 0;
  std::sort(entries.begin(), entries.end());
  // k tables (2k entries) are left out at each end: 15% of the n / 2 tables, rounded down.
  const std::size_t k = 3 * n / 40;
  long long sum = 0;
  for (std::size_t i = 2 * k; i < n - 2 * k; ++i) sum += entries[i];
  const long long count = static_cast<long long>(n - 4 * k);
  // Mean of the absolute sum rounded half away from zero, then the sign.
  const long long rounded = (2 * std::llabs(sum) + count) / (2 * count);
  return static_cast<int>(sum < 0 ? -rounded : rounded);
}

ScoreOutcome scoreBoardPure(Tournament& t, int board) {
  BoardSlot& slot = t.slot(board);
  const int sections = std::min<int>(t.sections(), kMaxSections);
  const bool instant = t.header.tournamentKind() == TournamentKind::instant;

  // Count.
  int sides = 0;
  slot.adjustedCount = {0, 0};
  std::vector<int> datumEntries;
  std::array<std::vector<int>, 2> sideScores;  // the points scores of each side, own view
  datumEntries.reserve(static_cast<std::size_t>(2 * sections * kLinesPerTraveller));
  for (int s = 1; s <= sections; ++s) {
    for (TravellerLine& l : t.traveller(board, s).lines) {
      for (int k = 0; k < 2; ++k) {
        l.matchpoints[k] = 0;
        l.imps[k] = 0;
        switch (l.scoreKind[k]) {
          case ScoreKind::points:
            datumEntries.push_back(k == kNS ? l.score[0] : -l.score[1]);
            sideScores[k].push_back(l.score[k]);
            ++sides;
            break;
          case ScoreKind::adjusted60:
          case ScoreKind::adjusted50:
          case ScoreKind::adjusted40:
            ++slot.adjustedCount[k];
            ++sides;
            break;
          default:
            break;
        }
      }
    }
  }
  slot.resultCount = sides;
  if (sides % 2 != 0) return ScoreOutcome::oddSides;

  slot.datum = computeDatum(datumEntries);
  const int tables = sides / 2;
  slot.resultCount = tables;
  if (tables < 2) {
    // A lone table has nothing to be compared with: its sides score the average (an adjusted
    // side its own percentage), never whatever an earlier scoring left in the line.
    for (int s = 1; s <= sections; ++s)
      for (TravellerLine& l : t.traveller(board, s).lines)
        for (int k = 0; k < 2; ++k) {
          if (l.scoreKind[k] == ScoreKind::points) l.percent[k] = 50;
          if (l.scoreKind[k] >= ScoreKind::adjusted60 && l.scoreKind[k] <= ScoreKind::adjusted40)
            l.percent[k] = adjustedPercent(l.scoreKind[k]);
        }
    return ScoreOutcome::scored;
  }

  slot.top60 = 0.6 * 2 * (tables - 1);
  slot.top50 = 0.5 * 2 * (tables - 1);
  slot.top40 = 0.4 * 2 * (tables - 1);
  for (auto& v : sideScores) std::sort(v.begin(), v.end());

  for (int s = 1; s <= sections; ++s) {
    for (TravellerLine& l : t.traveller(board, s).lines) {
      for (int k = 0; k < 2; ++k) {
        switch (l.scoreKind[k]) {
          case ScoreKind::points: {
            const auto& v = sideScores[k];
            // 2 for every score beaten, 1 for every score equalled, the line itself aside;
            // every adjusted result on the side counts as a tie.
            const auto below = std::lower_bound(v.begin(), v.end(), l.score[k]) - v.begin();
            const auto notAbove = std::upper_bound(v.begin(), v.end(), l.score[k]) - v.begin();
            l.matchpoints[k] = static_cast<int>(below + notAbove - 1) + slot.adjustedCount[k];
            l.percent[k] = 100.0 * l.matchpoints[k] / (2 * slot.top50);
            if (instant) {
              l.imps[k] = instantPoints(l.score[k]);
            } else {
              l.imps[k] =
                  k == kNS ? impsFor(l.score[0] - slot.datum) : impsFor(l.score[1] + slot.datum);
            }
            break;
          }
          case ScoreKind::adjusted60:
            l.percent[k] = 60;
            l.matchpoints[k] = static_cast<int>(roundHalfAway(slot.top60));
            l.imps[k] = 3;
            break;
          case ScoreKind::adjusted50:
            l.percent[k] = 50;
            l.matchpoints[k] = static_cast<int>(roundHalfAway(slot.top50));
            l.imps[k] = 0;
            break;
          case ScoreKind::adjusted40:
            l.percent[k] = 40;
            l.matchpoints[k] = static_cast<int>(roundHalfAway(slot.top40));
            l.imps[k] = -3;
            break;
          default:
            break;
        }
      }
    }
  }
  return ScoreOutcome::scored;
}

void scoreBoard(Ui& ui, Files& files, Tournament& t, int board) {
  if (scoreBoardPure(t, board) == ScoreOutcome::scored) return;
  // Whatever was typed and not yet stored reaches the file before the run ends.
  showStorageOutcome(ui, writeBackAllUnsaved(files, t));
  ui.errorBox("Chyba v zapisovych listcich");
  endProgram(0);
}

}  // namespace turnaj
