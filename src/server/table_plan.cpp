/*
 * Derives each table's boards from the travellers and puts them in the order of play. planTables
 * collects the seated lines by section and table, sorts them and numbers the rounds.
 * movementLineups supplies the order for that sort, or an empty map, which leaves the boards in
 * number order.
 */
#include "server/table_plan.h"

#include <algorithm>

#include "movement/movement_parser.h"
#include "platform/text_file.h"

namespace turnaj::server {

// The pointer leads into the plan, so it holds only while the plan lives and its tables are not
// changed.
const std::vector<PlannedBoard>* TablePlan::boards(int section, int table) const {
  const auto it = tables.find({section, table});
  return it == tables.end() ? nullptr : &it->second;
}

const PlannedBoard* TablePlan::board(int section, int table, int board) const {
  const std::vector<PlannedBoard>* all = boards(section, table);
  if (all == nullptr) return nullptr;
  const auto it = std::ranges::find(*all, board, &PlannedBoard::board);
  return it == all->end() ? nullptr : &*it;
}

std::string sectionLetter(int section) {
  // Sections count from 1, so 3 gives "C".
  return std::string(1, static_cast<char>('A' + section - 1));
}

std::optional<int> sectionNumber(const Tournament& t, std::string_view letter) {
  if (letter.size() != 1) return std::nullopt;
  const int s = letter[0] - 'A' + 1;
  if (s < 1 || s > t.sections()) return std::nullopt;
  return s;
}

namespace {

bool seated(const TravellerLine& line) { return line.numbers[0] != 0 && line.numbers[2] != 0; }

}  // namespace

bool hasSeatedPairs(const Tournament& t) {
  return std::ranges::any_of(
      t.travellers, [](const Traveller& tr) { return std::ranges::any_of(tr.lines, seated); });
}

TablePlan planTables(const Tournament& t, const LineupOrder& lineups) {
  TablePlan plan;
  for (int s = 1; s <= t.sections(); ++s) {
    int tables = 0;
    for (int b = 1; b <= t.boards(); ++b) {
      for (int k = 1; k <= kLinesPerTraveller; ++k) {
        const TravellerLine& line = t.traveller(b, s).line(k);
        if (!seated(line)) continue;
        plan.tables[{s, k}].push_back({b, 0, line.numbers[0], line.numbers[2]});
        tables = std::max(tables, k);
      }
    }
    if (tables > 0) plan.sections.push_back({sectionLetter(s), tables});
  }
  for (auto& [key, boards] : plan.tables) {
    const int section = key.first, table = key.second;
    const auto lineup = [&](const PlannedBoard& b) {
      const auto it = lineups.find({section, b.board, table});
      // A board without a line-up number sorts as 0. With no line-ups at all every key ties there
      // and the board number decides.
      return it == lineups.end() ? 0 : it->second;
    };
    std::ranges::stable_sort(boards, [&](const PlannedBoard& a, const PlannedBoard& b) {
      return std::pair(lineup(a), a.board) < std::pair(lineup(b), b.board);
    });
    int round = 0;
    const PlannedBoard* previous = nullptr;
    for (PlannedBoard& b : boards) {
      // Opponents, not line-up numbers, mark a round: boards against 5, 5 and 6 get rounds 1, 1
      // and 2. Meeting 5 again after 6 would start round 3.
      if (previous == nullptr || previous->ns != b.ns || previous->ew != b.ew) ++round;
      b.round = round;
      previous = &b;
    }
  }
  return plan;
}

LineupOrder movementLineups(Files& files, const Tournament& t) {
  const std::string name = resolveNameCase(files, tournamentBaseName(t.fileName) + ".PNU");
  const std::optional<TextFile> file = readTextFile(files, name);
  if (!file) return {};
  const MovementParse parse = parseMovement(
      file->cp437Lines(),
      {t.header.isIndividual(), t.sections(), t.boards(), t.header.skipFirstLineup != 0});
  LineupOrder order;
  // One row that does not fit discards the whole order, since a partial one would mix real line-up
  // numbers with the 0 that planTables gives to missing ones.
  for (const MovementRow& row : parse.rows) {
    const TravellerLine& line = t.traveller(row.board, row.section).line(row.line);
    // A file changed since it was loaded, or one without line-ups, orders nothing.
    if (row.lineup == 0 || line.numbers[0] != row.numbers[0] || line.numbers[2] != row.numbers[2])
      return {};
    order[{row.section, row.board, row.line}] = row.lineup;
  }
  return order;
}

}  // namespace turnaj::server
