#include "movement/standard_movement.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "core/tournament.h"
#include "movement/movement_check.h"

namespace turnaj {

namespace {

int mod(int value, int n) { return ((value % n) + n) % n; }

// NS pairs 1..T stay; EW pair T + e starts at table e and moves up one table a round, the boards
// move down one. With an even T the EW pairs would meet the boards they have played after half
// the rounds: either they skip a table then (and T - 1 rounds are played, as the T-th would
// bring them back to their first opponents), or the middle tables T/2 and T/2 + 1 share one set
// and a set rests on a stand between tables 1 and T, so that the sets go round T places.
StandardMovement mitchell(int tables, EvenTables evenTables) {
  StandardMovement m;
  m.kind = MovementKind::mitchell;
  m.evenTables = evenTables;
  m.tables = tables;
  m.sets = tables;
  const bool even = tables % 2 == 0;
  const bool skip = even && evenTables == EvenTables::skip;
  const bool share = even && evenTables == EvenTables::share;
  const int middle = tables / 2;
  // The place of a table in the sets' round: the two middle tables are one place, the stand
  // is place 0.
  auto place = [&](int table) {
    if (!share || table <= middle) return table;
    return table - 1;
  };
  const int rounds = skip ? tables - 1 : tables;
  for (int r = 0; r < rounds; ++r) {
    std::vector<TableRound> round(static_cast<std::size_t>(tables));
    const int moved = skip && r >= middle ? r + 1 : r;
    for (int t = 1; t <= tables; ++t) {
      TableRound& tr = round[static_cast<std::size_t>(t - 1)];
      tr.ns = t;
      tr.ew = tables + mod(t - 1 - moved, tables) + 1;
      tr.set = mod(place(t) - 1 + r, tables) + 1;
      tr.relay = share && (t == middle || t == middle + 1);
    }
    m.rounds.push_back(std::move(round));
  }
  return m;
}

// A Howell of T tables, 1-rotational: pair 2T stays at table 1; the other pairs stand at the
// places 0..2T-2 of a ring and each moves back one place a round, so that pair p sits at place
// (p - 1 - r) mod (2T - 1) in round r. Table 1 seats pair 2T against the pair at place 0, table
// i + 1 the pairs at the places of its base pair; as the base pairs hold every distance in the
// ring once, every pair meets every other once. The set at table i + 1 in round r is
// (r + offset[i]) mod (2T - 1) + 1; the offsets are chosen so that every pair meets every set
// once, and they are all different, so no two tables hold the same set, except with three
// tables, where none such exist and the three tables share the set of the round.
struct HowellBase {
  int tables;
  std::array<std::pair<int, int>, 9> places;  // NS and EW place of tables 2..T
  std::array<int, 10> offsets;                // of tables 1..T
};

// Found by search over the base pairs and offsets; movementFault checks each one in full.
constexpr HowellBase kHowellBases[] = {
    {3, {{{1, 4}, {2, 3}}}, {0, 0, 0}},
    {4, {{{1, 3}, {2, 6}, {4, 5}}}, {0, 2, 4, 1}},
    {5, {{{1, 2}, {3, 7}, {4, 6}, {5, 8}}}, {0, 5, 4, 2, 7}},
    {6, {{{1, 2}, {3, 6}, {4, 8}, {5, 10}, {7, 9}}}, {0, 3, 9, 1, 4, 5}},
    {7, {{{1, 2}, {3, 6}, {4, 9}, {5, 12}, {7, 11}, {8, 10}}}, {0, 3, 11, 2, 9, 10, 4}},
    {8,
     {{{1, 2}, {3, 5}, {4, 10}, {6, 14}, {7, 11}, {8, 13}, {9, 12}}},
     {0, 3, 10, 7, 12, 6, 2, 5}},
    {9,
     {{{1, 2}, {3, 5}, {4, 9}, {6, 12}, {7, 14}, {8, 16}, {10, 13}, {11, 15}}},
     {0, 3, 8, 2, 1, 11, 15, 4, 7}},
    {10,
     {{{1, 2}, {3, 5}, {4, 8}, {6, 13}, {7, 15}, {9, 18}, {10, 16}, {11, 14}, {12, 17}}},
     {0, 3, 1, 13, 17, 10, 15, 9, 2, 6}},
};

StandardMovement howell(int tables) {
  StandardMovement m;
  m.kind = MovementKind::howell;
  m.tables = tables;
  const int ring = 2 * tables - 1;
  m.sets = ring;
  const HowellBase& base = kHowellBases[tables - kHowellMinTables];
  auto pairAt = [ring](int place, int r) { return mod(place + r, ring) + 1; };
  for (int r = 0; r < ring; ++r) {
    std::vector<TableRound> round(static_cast<std::size_t>(tables));
    for (int t = 1; t <= tables; ++t) {
      TableRound& tr = round[static_cast<std::size_t>(t - 1)];
      if (t == 1) {
        tr.ns = 2 * tables;
        tr.ew = pairAt(0, r);
      } else {
        const auto [ns, ew] = base.places[static_cast<std::size_t>(t - 2)];
        tr.ns = pairAt(ns, r);
        tr.ew = pairAt(ew, r);
      }
      const int offset = base.offsets[static_cast<std::size_t>(t - 1)];
      tr.set = mod(r + offset, ring) + 1;
      tr.relay = std::count(base.offsets.begin(), base.offsets.begin() + tables, offset) > 1;
    }
    m.rounds.push_back(std::move(round));
  }
  return m;
}

}  // namespace

bool asksEvenTables(MovementKind kind, int pairs) {
  return kind == MovementKind::mitchell && tablesFor(pairs) % 2 == 0;
}

PairsRange pairsRange(MovementKind kind) {
  const bool howell = kind == MovementKind::howell;
  const int low = howell ? kHowellMinTables : kMitchellMinTables;
  const int high = howell ? kHowellMaxTables : kMitchellMaxTables;
  return {2 * low - 1, 2 * high};
}

std::string pairsRefusal(MovementKind kind, int pairs) {
  const PairsRange range = pairsRange(kind);
  if (pairs >= range.low && pairs <= range.high) return "";
  return std::string(kind == MovementKind::howell ? "Howell" : "Mitchell") + " je pro " +
         std::to_string(range.low) + " az " + std::to_string(range.high) + " paru";
}

int lastNumber(const MovementRequest& request) {
  return request.firstNumber + request.sections * request.pairs - 1;
}

MovementPlan planMovement(const MovementRequest& request, int maxBoards) {
  MovementPlan plan;
  plan.refusal = pairsRefusal(request.kind, request.pairs);
  if (!plan.ok()) return plan;
  const int tables = tablesFor(request.pairs);
  if (asksEvenTables(request.kind, request.pairs) && request.evenTables == EvenTables::skip &&
      request.pairs % 2 != 0) {
    // The missing pair would leave the one set it never meets played once more than the rest.
    plan.refusal = "Pri lichem poctu paru jen sdileni";
    return plan;
  }
  if (request.sections < 1 || request.sections > kMaxSections) {
    plan.refusal = "Pocet sekci je 1 az " + std::to_string(kMaxSections);
    return plan;
  }
  if (request.firstNumber < 1) {
    plan.refusal = "Cisla paru zacinaji nejmene od 1";
    return plan;
  }
  if (lastNumber(request) > kMaxContestant) {
    plan.refusal = "Cisla paru az do " + std::to_string(lastNumber(request)) + ", nejvice " +
                   std::to_string(kMaxContestant);
    return plan;
  }
  if (request.boardsPerRound < 1) {
    plan.refusal = "Na kolo je nejmene 1 krabice";
    return plan;
  }
  StandardMovement& m = plan.movement;
  m = request.kind == MovementKind::howell ? howell(tables) : mitchell(tables, request.evenTables);
  m.pairs = request.pairs;
  m.boardsPerSet = request.boardsPerRound;
  if (m.boards() > maxBoards) {
    plan.refusal = "Stridani potrebuje " + std::to_string(m.boards()) + " krabic, nejvice " +
                   std::to_string(maxBoards);
    return plan;
  }
  const std::string fault = movementFault(m);
  if (!fault.empty()) plan.refusal = "Chybne stridani: " + fault;
  return plan;
}

std::string movementLabel(const StandardMovement& m) {
  if (m.kind == MovementKind::howell) return "Howell";
  if (m.tables % 2 != 0) return "Mitchell";
  return m.evenTables == EvenTables::skip ? "Mitchell s preskokem" : "Mitchell se sdilenim";
}

}  // namespace turnaj
