// The ranking rules of the results listings: who is listed, in what order, and the rank and
// figures each row shows.
#include "reports/ranking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <utility>

#include "core/text_fields.h"

namespace turnaj {

using namespace text;

std::string rankText(const std::vector<RankedRow>& rows, std::size_t p) {
  if (p > 0 && (rows[p].tiesAbove || rows[p].result == rows[p - 1].result)) return "";
  return std::to_string(p + 1) + ".";
}

std::vector<std::string> rankedFigures(TournamentKind kind, const RankedRow& row) {
  switch (kind) {
    case TournamentKind::skupinovka:
      return {std::to_string(row.total), fixedPoint(row.result, 3)};
    case TournamentKind::instant:
      return {std::to_string(row.total)};
    default:
      return {fixedPoint(row.result, 2)};
  }
}

std::vector<std::string> combinedFigures(const RankedRow& row) {
  std::vector<std::string> out;
  for (double r : row.sessionResults) out.push_back(fixedPoint(r, 2));
  out.push_back(fixedPoint(row.result, 2));
  return out;
}

bool listedInCombined(TournamentKind kind, const RankedRow& row) {
  return !(isPercentKind(kind) && !(row.result > 0) && row.boards == 0);
}

bool playsInDirection(const std::array<int, 4>& seats, long boards, int pass) {
  // At least five sixths of the boards in the pass's direction, in whole numbers.
  return 6L * seats[static_cast<std::size_t>(pass - 1)] >= 5L * boards;
}

std::vector<RankedRow> rankSingleRound(const ResultsFileData& file, int pass) {
  std::vector<RankedRow> rows;
  for (const ResultsFileLine& line : file.lines) {
    if (line.boards <= 0) continue;
    if (pass >= 1 && pass <= 4 && !playsInDirection(line.seats, line.boards, pass)) continue;
    rows.push_back(RankedRow{line.number, line.total, line.result, {}, line.boards});
  }
  // Descending, and among equal results the one read later first, as if each row were put in
  // before the first row not better than it, but in n log n: a results file of a hundred
  // thousand lines is listed at once. A result that is not a number stands last.
  std::reverse(rows.begin(), rows.end());
  std::stable_sort(rows.begin(), rows.end(), [](const RankedRow& a, const RankedRow& b) {
    if (std::isnan(a.result)) return false;
    return std::isnan(b.result) || a.result > b.result;
  });
  return rows;
}

namespace {

// A total of a results file is whatever the file holds: added up, it stops at the end of long.
long addedTotal(long sum, long more) {
  long out = 0;
  if (!__builtin_add_overflow(sum, more, &out)) return out;
  return more > 0 ? std::numeric_limits<long>::max() : std::numeric_limits<long>::min();
}

// One row per contestant of any session, in order of first appearance, with its result and
// boards in every session (0 where it did not play).
void collectSessions(const std::vector<CombinedSession>& sessions, std::vector<RankedRow>& rows,
                     std::vector<std::vector<int>>& boards) {
  const std::size_t s = sessions.size();
  std::map<int, std::size_t> rowOf;
  for (std::size_t k = 0; k < s; ++k) {
    if (!sessions[k].file) continue;
    for (const ResultsFileLine& line : sessions[k].file->lines) {
      if (line.number <= 0) continue;
      auto [it, added] = rowOf.emplace(line.number, rows.size());
      if (added) {
        rows.push_back(RankedRow{line.number, 0, 0, std::vector<double>(s, 0.0)});
        boards.emplace_back(s, 0);
      }
      rows[it->second].sessionResults[k] = line.result;
      rows[it->second].total = addedTotal(rows[it->second].total, line.total);
      rows[it->second].boards += line.boards;
      boards[it->second][k] = line.boards;
    }
  }
}

// The mean of the row's session results, weighted by the boards played when asked.
double combinedResult(const RankedRow& row, const std::vector<int>& boards, bool weightByBoards) {
  const std::size_t s = row.sessionResults.size();
  double sum = 0;
  long boardSum = 0;
  for (std::size_t k = 0; k < s; ++k) {
    if (weightByBoards) {
      sum += row.sessionResults[k] * boards[k];
      boardSum += boards[k];
    } else {
      sum += row.sessionResults[k];
    }
  }
  if (weightByBoards) return boardSum > 0 ? sum / static_cast<double>(boardSum) : 0.0;
  return s > 0 ? sum / static_cast<double>(s) : 0.0;
}

// A zero result of a contestant who played no board takes the last row into its place; the
// moved row is looked at in turn, and the last row itself is never looked at (it is left out
// when printing instead). One who played and scored nothing stays.
void dropZeroResults(std::vector<RankedRow>& rows) {
  std::size_t i = 0;
  while (i + 1 < rows.size()) {
    if (rows[i].result == 0 && rows[i].boards == 0) {
      rows[i] = rows.back();
      rows.pop_back();
    } else {
      ++i;
    }
  }
}

// A results file keeps a result to four decimals: read back it may be off by half a unit of
// the fourth, and a combined result by as much for each session that went into it.
constexpr double kResultsFileRounding = 0.00005;

// Descending results. Results that differ by less than the rounding are one result: they
// stand together in their order (of first appearance, as equal results do) and share a rank.
std::vector<RankedRow> sortTyingRounding(std::vector<RankedRow> rows, double rounding) {
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return rows[a].result > rows[b].result; });
  std::vector<RankedRow> sorted;
  sorted.reserve(rows.size());
  for (auto first = order.begin(); first != order.end();) {
    const double best = rows[*first].result;
    auto end = std::find_if(first, order.end(),
                            [&](std::size_t i) { return !(best - rows[i].result < rounding); });
    if (end == first) ++end;  // a result that is not a number stands alone
    std::sort(first, end);
    for (auto i = first; i != end; ++i) {
      sorted.push_back(std::move(rows[*i]));
      sorted.back().tiesAbove = i != first;
    }
    first = end;
  }
  return sorted;
}

}  // namespace

std::vector<RankedRow> rankCombined(TournamentKind kind,
                                    const std::vector<CombinedSession>& sessions,
                                    bool weightByBoards) {
  std::vector<RankedRow> rows;
  std::vector<std::vector<int>> boards;
  collectSessions(sessions, rows, boards);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].result = combinedResult(rows[i], boards[i], weightByBoards);
  }
  if (isPercentKind(kind)) dropZeroResults(rows);
  return sortTyingRounding(std::move(rows),
                           kResultsFileRounding * static_cast<double>(sessions.size()));
}

}  // namespace turnaj
