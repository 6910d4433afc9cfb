#include "movement/cards.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

namespace turnaj {

namespace {

int sideOfSeat(std::size_t seat) { return seat < 2 ? kNS : kEW; }

// Where a contestant is in a round: the table, its round there and the seat.
struct Place {
  const TablePlan* table = nullptr;
  const PlannedRound* round = nullptr;
  std::size_t seat = 0;
};

std::vector<Place> placesOf(const SectionPlan& p, int contestant) {
  std::vector<Place> out;
  for (const TablePlan& tp : p.tables)
    for (const PlannedRound& r : tp.rounds)
      for (std::size_t seat = 0; seat < r.seats.size(); ++seat)
        if (r.seats[seat] == contestant) out.push_back({&tp, &r, seat});
  return out;
}

// Only in line-up order are the tables' rounds played together, so only there does "next"
// mean anything.
bool hasNextRound(const SectionPlan& p, int round) {
  return p.order == RoundOrder::lineups && round < p.rounds;
}

NextPlace contestantNext(const SectionPlan& p, int contestant, int round) {
  if (!hasNextRound(p, round)) return {};
  for (const Place& at : placesOf(p, contestant))
    if (at.round->round == round + 1 && !at.round->sitOut())
      return {NextPlace::Kind::tables, {at.table->table}};
  return {NextPlace::Kind::sitsOut, {}};
}

bool sharesABoard(const std::vector<int>& a, const std::vector<int>& b) {
  return std::ranges::any_of(a, [&](int board) { return std::ranges::binary_search(b, board); });
}

// The set that lies unplayed on an empty table in a round. It is known when only one table
// stands empty and the boards played nowhere in the round are one set, as some table plays
// them together: in a Mitchell the set of the missing pair's table waits there for a round.
struct RestingSet {
  int table = 0;  // 0: none known
  std::vector<int> boards;
};

RestingSet restingSet(const SectionPlan& p, int round) {
  std::set<int> all, played;
  std::vector<int> empty;
  for (const TablePlan& tp : p.tables)
    for (const PlannedRound& r : tp.rounds) {
      all.insert(r.boards.begin(), r.boards.end());
      if (r.round != round) continue;
      played.insert(r.boards.begin(), r.boards.end());
      if (r.sitOut()) empty.push_back(tp.table);
    }
  std::vector<int> resting;
  std::ranges::set_difference(all, played, std::back_inserter(resting));
  if (empty.size() != 1 || resting.empty()) return {};
  const bool oneSet = std::ranges::any_of(p.tables, [&](const TablePlan& tp) {
    return std::ranges::any_of(tp.rounds,
                               [&](const PlannedRound& r) { return r.boards == resting; });
  });
  return oneSet ? RestingSet{empty.front(), resting} : RestingSet{};
}

// Where a set on the table in a round goes for the next one: the tables that play it then, or
// the empty table it lies on then, or aside when it is played later still.
NextPlace setNext(const SectionPlan& p, const std::vector<int>& boards, int round) {
  if (boards.empty() || !hasNextRound(p, round)) return {};
  std::set<int> next;
  bool later = false;
  for (const TablePlan& tp : p.tables)
    for (const PlannedRound& other : tp.rounds) {
      if (other.round <= round || !sharesABoard(boards, other.boards)) continue;
      if (other.round == round + 1) next.insert(tp.table);
      later = true;
    }
  if (!next.empty()) return {NextPlace::Kind::tables, {next.begin(), next.end()}};
  if (!later) return {};
  const RestingSet resting = restingSet(p, round + 1);
  if (resting.table != 0 && resting.boards == boards)
    return {NextPlace::Kind::tables, {resting.table}};
  return {NextPlace::Kind::aside, {}};
}

TableCard tableCard(const SectionPlan& p, const TablePlan& tp) {
  TableCard card{p.section, tp.table, {}};
  for (const PlannedRound& r : tp.rounds) {
    TableCardRow row{r.round, r.seats, r.boards, {}, r.relay, r.sharedWith, {}, {}};
    if (r.sitOut()) {
      if (const RestingSet resting = restingSet(p, r.round); resting.table == tp.table)
        row.resting = resting.boards;
    } else {
      for (std::size_t seat : {2, 3})
        if (r.seats[seat] != 0) row.ewNext.push_back(contestantNext(p, r.seats[seat], r.round));
    }
    row.boardsNext = setNext(p, r.sitOut() ? row.resting : r.boards, r.round);
    card.rows.push_back(std::move(row));
  }
  return card;
}

GuideCardRow guideRow(const Place& at, bool individual) {
  const PlannedRound& r = *at.round;
  GuideCardRow row;
  row.round = r.round;
  row.table = at.table->table;
  row.side = sideOfSeat(at.seat);
  row.boards = r.boards;
  if (r.sitOut()) return row;
  const std::size_t own = row.side == kNS ? 0 : 2, other = row.side == kNS ? 2 : 0;
  if (individual) row.partner = r.seats[at.seat == own ? own + 1 : own];
  for (std::size_t seat : {other, other + 1})
    if (r.seats[seat] != 0) row.opponents.push_back(r.seats[seat]);
  return row;
}

// Round by round in line-up order, a sit-out with no table where the contestant is nowhere;
// in board order the contestant's rounds as they come by board number, numbered on.
GuideCard guideCard(const SectionPlan& p, int contestant, bool individual) {
  GuideCard card{p.section, contestant, {}};
  std::vector<Place> places = placesOf(p, contestant);
  std::ranges::stable_sort(places, [](const Place& a, const Place& b) {
    const int boardA = a.round->sitOut() ? 0 : a.round->boards.front();
    const int boardB = b.round->sitOut() ? 0 : b.round->boards.front();
    return std::pair(a.round->round, boardA) < std::pair(b.round->round, boardB);
  });
  if (p.order == RoundOrder::boards) {
    std::ranges::stable_sort(places, [](const Place& a, const Place& b) {
      return a.round->boards.front() < b.round->boards.front();
    });
    for (const Place& at : places) {
      card.rows.push_back(guideRow(at, individual));
      card.rows.back().round = static_cast<int>(card.rows.size());
    }
    return card;
  }
  auto at = places.begin();
  for (int k = 1; k <= p.rounds; ++k) {
    if (at == places.end() || at->round->round != k) {
      card.rows.push_back({k, 0, kNS, {}, 0, {}});
      continue;
    }
    for (; at != places.end() && at->round->round == k; ++at)
      card.rows.push_back(guideRow(*at, individual));
  }
  return card;
}

}  // namespace

bool needsGuideCards(const SectionPlan& section) {
  std::map<int, std::set<std::pair<int, int>>> placesOfContestant;  // -> (table, side)
  for (const TablePlan& tp : section.tables)
    for (const PlannedRound& r : tp.rounds) {
      if (r.sitOut()) continue;
      for (std::size_t seat = 0; seat < r.seats.size(); ++seat)
        if (r.seats[seat] != 0)
          placesOfContestant[r.seats[seat]].insert({tp.table, sideOfSeat(seat)});
    }
  return std::ranges::any_of(placesOfContestant, [](const auto& e) { return e.second.size() > 1; });
}

MovementCards movementCards(const RoundPlan& plan) {
  MovementCards cards;
  cards.individual = plan.individual;
  for (const SectionPlan& p : plan.sections) {
    SectionCards s;
    s.section = p.section;
    s.order = p.order;
    for (const TablePlan& tp : p.tables) s.tables.push_back(tableCard(p, tp));
    if (needsGuideCards(p))
      for (int c : p.contestants) s.guides.push_back(guideCard(p, c, plan.individual));
    cards.sections.push_back(std::move(s));
  }
  return cards;
}

std::string boardRanges(const std::vector<int>& boards) {
  std::string out;
  for (std::size_t i = 0; i < boards.size();) {
    std::size_t j = i;
    while (j + 1 < boards.size() && boards[j + 1] == boards[j] + 1) ++j;
    if (!out.empty()) out += ", ";
    out += std::to_string(boards[i]);
    if (j > i) out += "-" + std::to_string(boards[j]);
    i = j + 1;
  }
  return out;
}

}  // namespace turnaj
