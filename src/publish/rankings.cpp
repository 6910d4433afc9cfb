#include "publish/rankings.h"

#include <algorithm>
#include <array>
#include <limits>

namespace turnaj {

namespace {

// The passes of a ranking by direction, as the listing by lines makes them.
std::vector<int> directionPasses(const PublishedRound& r) {
  if (r.tournament.header.isIndividual()) return {1, 2, 3, 4};
  return {1, 2};
}

// The one seat (results file order N, E, S, W) a contestant sat in, or -1 for none or several.
int onlySeat(const std::array<int, 4>& seats) {
  int seat = -1;
  for (int k = 0; k < 4; ++k) {
    if (seats[static_cast<std::size_t>(k)] == 0) continue;
    if (seat >= 0) return -1;
    seat = k;
  }
  return seat;
}

bool byDirection(const PublishedRound& r, bool everyoneInOneDirection) {
  switch (r.choices.fields) {
    case FieldChoice::byDirection:
      return true;
    case FieldChoice::oneField:
      return false;
    case FieldChoice::automatic:
      break;
  }
  return everyoneInOneDirection;
}

std::vector<RankingField> split(const PublishedRound& r, bool directions,
                                const std::vector<RankedRow>& rows,
                                const std::map<int, std::array<int, 4>>& seats) {
  if (!directions) return {RankingField{0, rows}};
  std::vector<RankingField> out;
  for (int pass : directionPasses(r)) {
    RankingField field{pass, {}};
    // A row ties the one above it in its field only when both are of one tie of the whole.
    int tie = -1, lastTie = -2;
    for (const RankedRow& row : rows) {
      if (!row.tiesAbove) ++tie;
      auto s = seats.find(row.number);
      if (s == seats.end() || !playsInDirection(s->second, row.boards, pass)) continue;
      field.rows.push_back(row);
      field.rows.back().tiesAbove = tie == lastTie;
      lastTie = tie;
    }
    out.push_back(std::move(field));
  }
  return out;
}

// Row k of a ranking shares its place with the row above.
bool tiesAbove(const std::vector<RankedRow>& rows, std::size_t k) {
  return k > 0 && (rows[k].tiesAbove || rows[k].result == rows[k - 1].result);
}

}  // namespace

std::vector<RankingField> sessionRanking(const PublishedRound& r) {
  bool played = false, oneDirection = true;
  for (const ResultsFileLine& line : r.results.lines) {
    if (line.boards <= 0) continue;
    played = true;
    oneDirection = oneDirection && onlySeat(line.seats) >= 0;
  }
  // Each pass ranked as the listing by lines ranks it.
  if (!byDirection(r, played && oneDirection))
    return {RankingField{0, rankSingleRound(r.results, 0)}};
  std::vector<RankingField> out;
  for (int pass : directionPasses(r)) out.push_back({pass, rankSingleRound(r.results, pass)});
  return out;
}

std::vector<RankingField> combinedRanking(const PublishedRound& r) {
  std::map<int, std::array<int, 4>> seats;
  std::map<int, int> seatOf;
  bool oneDirection = true;
  for (const CombinedSession& s : r.sessions) {
    if (!s.file) continue;
    for (const ResultsFileLine& line : s.file->lines) {
      if (line.number <= 0 || line.boards <= 0) continue;
      std::array<int, 4>& sum = seats[line.number];
      // A results file's counts are whatever it holds: added up, they stop at the end of int.
      for (std::size_t k = 0; k < 4; ++k)
        sum[k] = static_cast<int>(std::clamp<long>(static_cast<long>(sum[k]) + line.seats[k],
                                                   std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
      const int seat = onlySeat(line.seats);
      // One direction through every session: the same one each time.
      const auto it = seatOf.emplace(line.number, seat).first;
      oneDirection = oneDirection && seat >= 0 && it->second == seat;
    }
  }
  std::vector<RankedRow> rows =
      rankCombined(r.kind(), r.sessions, r.tournament.header.weightRoundsByBoards != 0);
  std::erase_if(rows, [&r](const RankedRow& row) { return !listedInCombined(r.kind(), row); });
  return split(r, byDirection(r, oneDirection && !seats.empty()), rows, seats);
}

std::string sharedRankText(const std::vector<RankedRow>& rows, std::size_t p) {
  std::size_t last = p;
  while (last + 1 < rows.size() && tiesAbove(rows, last + 1)) ++last;
  const int first = bestPlace(rows, p);
  std::string own = std::to_string(first) + ".";
  if (static_cast<std::size_t>(first) == last + 1) return own;
  return own + "-" + std::to_string(last + 1) + ".";
}

int bestPlace(const std::vector<RankedRow>& rows, std::size_t p) {
  std::size_t first = p;
  while (tiesAbove(rows, first)) --first;
  return static_cast<int>(first + 1);
}

std::string fieldCode(const PublishedRound& r, int pass) {
  static const char* const kPairs[] = {"NS", "EW"};
  static const char* const kSeats[] = {"N", "E", "S", "W"};
  if (pass < 1 || pass > 4) return "";
  if (r.tournament.header.isIndividual()) return kSeats[pass - 1];
  return pass <= 2 ? kPairs[pass - 1] : "";
}

std::string fieldTitle(const PublishedRound& r, int pass) {
  const PageTexts& tx = r.texts();
  if (pass < 1 || pass > 4) return "";
  if (r.tournament.header.isIndividual()) return tx.seatFields[static_cast<std::size_t>(pass - 1)];
  return pass <= 2 ? tx.pairFields[static_cast<std::size_t>(pass - 1)] : "";
}

}  // namespace turnaj
