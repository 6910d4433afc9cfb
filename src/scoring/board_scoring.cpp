// Board scoring: every result on the board is compared with every other result on the same
// side of the same board, all sections together.
#include "scoring/board_scoring.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "core/text_fields.h"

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

// The adjusted results: the percentage each stands for (its share of the top) and its IMPs.
struct AdjustedScore {
  ScoreKind kind;
  double percent;
  double BoardSlot::*top;
  int imps;
};
constexpr std::array<AdjustedScore, 3> kAdjustedScores = {{
    {ScoreKind::adjusted60, 60, &BoardSlot::top60, 3},
    {ScoreKind::adjusted50, 50, &BoardSlot::top50, 0},
    {ScoreKind::adjusted40, 40, &BoardSlot::top40, -3},
}};

const AdjustedScore* adjustedScore(ScoreKind kind) {
  for (const AdjustedScore& a : kAdjustedScores)
    if (a.kind == kind) return &a;
  return nullptr;
}

// Every line of the board, all sections together.
template <typename TournamentT, typename Visit>
void forEachLine(TournamentT& t, int board, Visit visit) {
  const int sections = std::min<int>(t.sections(), kMaxSections);
  for (int s = 1; s <= sections; ++s)
    for (auto& l : t.traveller(board, s).lines) visit(l);
}

// Matchpoints of a score against the other points scores of its side: 2 for every score
// beaten, 1 for every one equalled, the score itself aside. Scores lie close together, so they
// are counted in a table over their range; a side spread too wide for that is sorted instead.
class MatchpointTable {
 public:
  explicit MatchpointTable(std::vector<int>& scores) {
    if (scores.empty()) return;
    const auto [lo, hi] = std::minmax_element(scores.begin(), scores.end());
    low_ = *lo;
    const long long range = static_cast<long long>(*hi) - *lo + 1;
    if (range > 4 * static_cast<long long>(scores.size()) + 64) {
      std::sort(scores.begin(), scores.end());
      sorted_ = &scores;
      return;
    }
    // below_[i]: how many scores lie below low_ + i.
    below_.assign(static_cast<std::size_t>(range) + 1, 0);
    for (int v : scores) ++below_[static_cast<std::size_t>(v - low_) + 1];
    for (std::size_t i = 1; i < below_.size(); ++i) below_[i] += below_[i - 1];
  }
  // score is one of the side's scores.
  int operator()(int score) const {
    if (sorted_ != nullptr) {
      const auto below = std::lower_bound(sorted_->begin(), sorted_->end(), score);
      const auto notAbove = std::upper_bound(sorted_->begin(), sorted_->end(), score);
      return static_cast<int>((below - sorted_->begin()) + (notAbove - sorted_->begin()) - 1);
    }
    const auto i = static_cast<std::size_t>(score - low_);
    return below_[i] + below_[i + 1] - 1;
  }

 private:
  int low_ = 0;
  std::vector<int> below_;
  const std::vector<int>* sorted_ = nullptr;
};

// A lone table has nothing to be compared with: its sides score the average (an adjusted side
// its own percentage), never whatever an earlier scoring left in the line.
void scoreLoneTable(Tournament& t, int board) {
  forEachLine(t, board, [](TravellerLine& l) {
    for (int k = 0; k < 2; ++k) {
      if (l.scoreKind[k] == ScoreKind::points) l.percent[k] = 50;
      if (const AdjustedScore* a = adjustedScore(l.scoreKind[k])) l.percent[k] = a->percent;
    }
  });
}

// Side k of a line against the other results of its side on the board.
void scoreSide(TravellerLine& l, std::size_t k, const BoardSlot& slot,
               const MatchpointTable& matchpoints, bool instant) {
  if (l.scoreKind[k] == ScoreKind::points) {
    // Every adjusted result on the side counts as a tie.
    l.matchpoints[k] = matchpoints(l.score[k]) + slot.adjustedCount[k];
    l.percent[k] = 100.0 * l.matchpoints[k] / (2 * slot.top50);
    if (instant) {
      l.imps[k] = instantPoints(l.score[k]);
    } else {
      l.imps[k] = k == kNS ? impsFor(l.score[0] - slot.datum) : impsFor(l.score[1] + slot.datum);
    }
  } else if (const AdjustedScore* a = adjustedScore(l.scoreKind[k])) {
    l.percent[k] = a->percent;
    l.matchpoints[k] = static_cast<int>(text::roundHalfAway(slot.*a->top));
    l.imps[k] = a->imps;
  }
}

// Writes the scores of a board with an even number of sides from its count (whose scores it
// may sort): the slot's figures, then every side with a result. Matchpoints and IMPs start at 0.
void scoreCountedBoard(Tournament& t, int board, BoardCount& count) {
  BoardSlot& slot = t.slot(board);
  slot.adjustedCount = count.adjustedCount;
  slot.datum = computeDatum(std::move(count.datumEntries));
  const int tables = count.tables();
  slot.resultCount = tables;
  if (tables < 2) {
    scoreLoneTable(t, board);
    return;
  }

  for (const AdjustedScore& a : kAdjustedScores) slot.*a.top = a.percent / 100 * 2 * (tables - 1);
  const std::array<MatchpointTable, 2> matchpoints = {MatchpointTable(count.pointsScores[0]),
                                                      MatchpointTable(count.pointsScores[1])};
  const bool instant = t.header.tournamentKind() == TournamentKind::instant;
  forEachLine(t, board, [&](TravellerLine& l) {
    for (std::size_t k = 0; k < 2; ++k) scoreSide(l, k, slot, matchpoints[k], instant);
  });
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
  // k tables (2k entries) are left out at each end: 15% of the n / 2 tables, rounded down.
  // Only the sum of the middle counts, so a selection of its two ends does, not a sort.
  const std::size_t k = 3 * n / 40;
  const auto low = entries.begin() + static_cast<std::ptrdiff_t>(2 * k);
  const auto high = entries.end() - static_cast<std::ptrdiff_t>(2 * k);
  if (k > 0) {
    std::nth_element(entries.begin(), low, entries.end());
    std::nth_element(low, high, entries.end());
  }
  long long sum = 0;
  for (auto it = low; it != high; ++it) sum += *it;
  const long long count = static_cast<long long>(n - 4 * k);
  // Mean of the absolute sum rounded half away from zero, then the sign.
  const long long rounded = (2 * std::llabs(sum) + count) / (2 * count);
  return static_cast<int>(sum < 0 ? -rounded : rounded);
}

BoardCount countBoard(const Tournament& t, int board) {
  BoardCount c;
  const auto lines =
      static_cast<std::size_t>(std::min<int>(t.sections(), kMaxSections) * kLinesPerTraveller);
  c.datumEntries.reserve(2 * lines);
  for (auto& v : c.pointsScores) v.reserve(lines);
  forEachLine(t, board, [&c](const TravellerLine& l) {
    for (int k = 0; k < 2; ++k) {
      if (l.scoreKind[k] == ScoreKind::points) {
        c.datumEntries.push_back(k == kNS ? l.score[0] : -l.score[1]);
        c.pointsScores[static_cast<std::size_t>(k)].push_back(l.score[k]);
        ++c.sides;
      } else if (adjustedScore(l.scoreKind[k]) != nullptr) {
        ++c.adjustedCount[static_cast<std::size_t>(k)];
        ++c.sides;
      }
    }
  });
  return c;
}

ScoreOutcome scoreBoardInPlace(Tournament& t, int board) {
  BoardCount count = countBoard(t, board);
  forEachLine(t, board, [](TravellerLine& l) {
    l.matchpoints = {0, 0};
    l.imps = {0, 0};
  });
  if (count.sides % 2 != 0) return ScoreOutcome::oddSides;
  scoreCountedBoard(t, board, count);
  return ScoreOutcome::scored;
}

}  // namespace turnaj
