/*
 * Works out which table plays which boards, against whom and in which round, from the seats on the
 * travellers and, where it fits them, a parsed movement file. For each section planSection reads
 * the seated lines, groups them by table and has roundsOfTable turn them into numbered rounds.
 * With line-ups known, rounds are comparable between tables, so shared sets and sit-outs can be
 * derived; in board order only the relay marks are matched. The remaining functions find the
 * movement file and look things up in the finished plan.
 */
#include "movement/table_plan.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "platform/text_file.h"

namespace turnaj {

namespace {

// A line of the section as the plan reads it: where, when and who.
struct SeatedLine {
  int board = 0, line = 0;
  TableSeats seats{};
  bool relay = false;
  int table = 0;
  int lineup = 0;  // 0 in board order
};

// Pairs use places 0 and 2 only. Places 1 and 3 are zeroed so that whatever a source holds there
// cannot upset the comparison of seats or the grouping by them.
template <typename Numbers>
TableSeats seatsOf(const Numbers& n, bool individual) {
  if (individual) return {n[0], n[1], n[2], n[3]};
  return {n[0], 0, n[2], 0};
}

bool anyoneSeated(const TableSeats& s) {
  return std::ranges::any_of(s, [](int n) { return n != 0; });
}

struct SectionLines {
  std::vector<SeatedLine> lines;  // by board, then line
  bool fromMovement = false, tablesFromMovement = false, lineups = false;
};

// Without a movement that fits, the line number on the traveller stands in for the table and the
// line-up stays 0, which leads to board order.
SectionLines travellerLines(const Tournament& t, int s, bool individual) {
  SectionLines out;
  for (int b = 1; b <= t.boards(); ++b)
    for (int k = 1; k <= kLinesPerTraveller; ++k) {
      const TravellerLine& l = t.traveller(b, s).line(k);
      const TableSeats seats = seatsOf(l.numbers, individual);
      if (anyoneSeated(seats)) out.lines.push_back({b, k, seats, l.relay != 0, k, 0});
    }
  return out;
}

// The rows of section s by (board, line); a line seated twice keeps its last row, as loading
// leaves it.
std::map<std::pair<int, int>, const MovementRow*> rowsOf(const MovementParse& m, int s) {
  // The pointers lead into m.rows, so the parse must outlive the map. The key order also gives
  // readSection its lines by board, then line.
  std::map<std::pair<int, int>, const MovementRow*> rows;
  for (const MovementRow& r : m.rows)
    if (r.section == s) rows[{r.board, r.line}] = &r;
  return rows;
}

// Every row carries a table and no block has one twice.
bool rowsCarryTables(const std::map<std::pair<int, int>, const MovementRow*>& rows) {
  std::set<std::pair<int, int>> seen;  // (board, table)
  for (const auto& [where, r] : rows)
    if (r->table == 0 || !seen.insert({where.first, r->table}).second) return false;
  return true;
}

SectionLines readSection(const Tournament& t, const MovementParse* m, int s, bool individual) {
  if (m == nullptr) return travellerLines(t, s, individual);
  const auto rows = rowsOf(*m, s);
  // The movement counts for a section only if every one of its rows has the seats now on the
  // traveller. A single changed seat sends the whole section back to the travellers, so the two
  // sources are never mixed.
  const bool matches = !rows.empty() && std::ranges::all_of(rows, [&](const auto& entry) {
    const auto& [where, r] = entry;
    return seatsOf(t.traveller(where.first, s).line(where.second).numbers, individual) ==
           seatsOf(r->numbers, individual);
  });
  if (!matches) return travellerLines(t, s, individual);
  SectionLines out;
  out.fromMovement = true;
  out.tablesFromMovement = rowsCarryTables(rows);
  // One row without a line-up puts the whole section in board order, since its round could not be
  // ranked among the others.
  out.lineups = std::ranges::all_of(rows, [](const auto& e) { return e.second->lineup != 0; });
  for (const auto& [where, r] : rows) {
    const auto [board, line] = where;
    const TravellerLine& l = t.traveller(board, s).line(line);
    out.lines.push_back({board, line, seatsOf(l.numbers, individual), l.relay != 0,
                         out.tablesFromMovement ? r->table : line, out.lineups ? r->lineup : 0});
  }
  return out;
}

// A table's lines grouped into its rounds: one per line-up and seats, or per seats in board
// order; numbered by the line-up's rank in the section, or by their place at the table.
std::vector<PlannedRound> roundsOfTable(const std::vector<const SeatedLine*>& lines,
                                        const std::map<int, int>& lineupRank) {
  // In board order each line-up is 0, so all boards with the same seats fall into one round, even
  // if they are not consecutive. The lines arrive by board, which leaves each group's boards
  // ascending; the sort below and shareABoard rely on that.
  std::map<std::pair<int, TableSeats>, PlannedRound> groups;
  for (const SeatedLine* l : lines) {
    PlannedRound& g = groups[{l->lineup, l->seats}];
    g.seats = l->seats;
    g.boards.push_back(l->board);
    g.lines.push_back(l->line);
    g.relay = g.relay || l->relay;
    if (l->lineup != 0) g.round = lineupRank.at(l->lineup);
  }
  std::vector<PlannedRound> rounds;
  rounds.reserve(groups.size());
  for (auto& [key, g] : groups) rounds.push_back(std::move(g));
  std::ranges::sort(rounds, [](const PlannedRound& a, const PlannedRound& b) {
    return std::pair(a.round, a.boards.front()) < std::pair(b.round, b.boards.front());
  });
  // Without line-ups the rounds count from 1 at each table, by lowest board. If one pairing plays
  // boards 1 and 2 and the next 3 and 4, they become rounds 1 and 2, numbers that say nothing
  // about other tables.
  if (lineupRank.empty())
    for (std::size_t i = 0; i < rounds.size(); ++i) rounds[i].round = static_cast<int>(i) + 1;
  return rounds;
}

// One common board is enough. The binary search needs b.boards ascending.
bool shareABoard(const PlannedRound& a, const PlannedRound& b) {
  return std::ranges::any_of(
      a.boards, [&](int board) { return std::ranges::binary_search(b.boards, board); });
}

// Two tables on one set in one round share it.
void markSharedSets(SectionPlan& p) {
  for (TablePlan& a : p.tables)
    for (PlannedRound& ra : a.rounds)
      for (const TablePlan& b : p.tables) {
        // The first partner in table order stays. When tables 1, 2 and 3 hold one set in a round,
        // table 1 names 2, while tables 2 and 3 both name 1.
        if (b.table == a.table || ra.sharedWith != 0) continue;
        for (const PlannedRound& rb : b.rounds)
          if (rb.round == ra.round && shareABoard(ra, rb)) {
            ra.relay = true;
            ra.sharedWith = b.table;
          }
      }
}

// In board order only the relay marks tell: the one other table marked on the same boards.
void matchRelayMarks(SectionPlan& p) {
  for (TablePlan& a : p.tables)
    for (PlannedRound& ra : a.rounds) {
      if (!ra.relay) continue;
      std::set<int> partners;
      // Round numbers are left out of the test because in board order they hold for one table
      // only. The board lists must be equal, and with two or more candidates sharedWith is left as
      // it was.
      for (const TablePlan& b : p.tables)
        for (const PlannedRound& rb : b.rounds)
          if (b.table != a.table && rb.relay && rb.boards == ra.boards) partners.insert(b.table);
      if (partners.size() == 1) ra.sharedWith = *partners.begin();
    }
}

// How often each contestant sits at each table, and in which seat, over the rounds it plays.
struct Whereabouts {
  std::map<std::pair<int, int>, int> atTable;            // (contestant, table) -> rounds
  std::map<std::pair<int, int>, std::array<int, 4>> at;  // (contestant, table) -> per seat
};

Whereabouts whereabouts(const SectionPlan& p) {
  Whereabouts w;
  for (const TablePlan& tp : p.tables)
    for (const PlannedRound& r : tp.rounds)
      for (std::size_t seat = 0; seat < r.seats.size(); ++seat) {
        const int c = r.seats[seat];
        if (c == 0) continue;
        ++w.atTable[{c, tp.table}];
        ++w.at[{c, tp.table}][seat];
      }
  return w;
}

// The seats of an empty table for those who sit out there: each the seat it most often has at
// this table, or the first free one.
TableSeats sitOutSeats(const std::vector<int>& who, int table, const Whereabouts& w,
                       bool individual) {
  TableSeats seats{};
  const std::vector<std::size_t> order =
      individual ? std::vector<std::size_t>{0, 1, 2, 3} : std::vector<std::size_t>{0, 2};
  for (int c : who) {
    std::size_t best = order.front();
    int most = 0;
    if (const auto it = w.at.find({c, table}); it != w.at.end())
      for (std::size_t seat : order)
        if (it->second[seat] > most) {
          most = it->second[seat];
          best = seat;
        }
    if (seats[best] != 0) {
      const auto free = std::ranges::find_if(order, [&](std::size_t s) { return seats[s] == 0; });
      // With more contestants than seats, those left over do not appear at the table.
      if (free == order.end()) continue;
      best = *free;
    }
    seats[best] = c;
  }
  return seats;
}

// The empty table each idle contestant sits out at; 0 when none can be told.
int sitOutTable(int c, const std::vector<int>& emptyTables, const Whereabouts& w) {
  // A single empty table takes everyone idle, even those who never play there. Among several, the
  // one where the contestant plays most rounds wins, the lowest number on a tie; 0 means it plays
  // at none of them.
  if (emptyTables.size() == 1) return emptyTables.front();
  int best = 0, most = 0;
  for (int table : emptyTables)
    if (const auto it = w.atTable.find({c, table}); it != w.atTable.end() && it->second > most) {
      most = it->second;
      best = table;
    }
  return best;
}

// The contestants who play in round k, and the tables that stand empty then.
struct RoundAttendance {
  std::set<int> playing;
  std::vector<int> emptyTables;
};
RoundAttendance attendanceInRound(const SectionPlan& p, int k) {
  RoundAttendance a;
  for (const TablePlan& tp : p.tables) {
    const auto here = std::ranges::find(tp.rounds, k, &PlannedRound::round);
    if (here == tp.rounds.end()) {
      a.emptyTables.push_back(tp.table);
      continue;
    }
    // A table can have several entries for one round, when its boards in a line-up have different
    // seats. The rounds are sorted, so these entries stand together.
    for (auto r = here; r != tp.rounds.end() && r->round == k; ++r)
      for (int c : r->seats)
        if (c != 0) a.playing.insert(c);
  }
  return a;
}

// Gives every table an entry in every round it stands empty, with no boards and perhaps no one
// seated, so boards may be empty from here on. With 9 pairs at 5 tables in a Mitchell, the table
// due to meet missing pair 10 stands empty and its NS pair sits out there at place 0. The
// whereabouts are counted first, from rounds really played.
void addSitOuts(SectionPlan& p, bool individual) {
  const Whereabouts w = whereabouts(p);
  std::vector<std::pair<int, PlannedRound>> added;  // (table, round)
  for (int k = 1; k <= p.rounds; ++k) {
    const RoundAttendance a = attendanceInRound(p, k);
    std::map<int, std::vector<int>> sittingOut;  // table -> contestants
    for (int c : p.contestants) {
      if (a.playing.contains(c)) continue;
      const int table = sitOutTable(c, a.emptyTables, w);
      if (table != 0) sittingOut[table].push_back(c);
    }
    for (int table : a.emptyTables) {
      PlannedRound r;
      r.round = k;
      r.seats = sitOutSeats(sittingOut[table], table, w, individual);
      added.emplace_back(table, std::move(r));
    }
  }
  for (auto& [table, r] : added) {
    auto& rounds = std::ranges::find(p.tables, table, &TablePlan::table)->rounds;
    rounds.insert(std::ranges::upper_bound(rounds, r.round, {}, &PlannedRound::round),
                  std::move(r));
  }
}

SectionPlan planSection(const Tournament& t, const MovementParse* m, int s, bool individual) {
  const SectionLines read = readSection(t, m, s, individual);
  SectionPlan p;
  p.section = s;
  p.order = read.lineups ? RoundOrder::lineups : RoundOrder::boards;
  p.fromMovement = read.fromMovement;
  p.tablesFromMovement = read.tablesFromMovement;
  std::map<int, int> lineupRank;
  std::map<int, std::vector<const SeatedLine*>> byTable;
  std::set<int> contestants;
  for (const SeatedLine& l : read.lines) {
    if (l.lineup != 0) lineupRank[l.lineup] = 0;
    byTable[l.table].push_back(&l);
    for (int c : l.seats)
      if (c != 0) contestants.insert(c);
  }
  int rank = 0;
  // Line-ups become rounds without gaps, in ascending order: 2, 3 and 5 give 1, 2 and 3. A file
  // from formatMovementFile, which starts at line-up 2, thus gets its round 1 back.
  for (auto& [lineup, r] : lineupRank) r = ++rank;
  p.contestants.assign(contestants.begin(), contestants.end());
  for (const auto& [table, lines] : byTable) {
    p.tables.push_back({table, roundsOfTable(lines, lineupRank)});
    // Both calls of back() hold because a table enters byTable only with a line, which gives it at
    // least one round.
    p.rounds = std::max(p.rounds, p.tables.back().rounds.back().round);
  }
  if (p.order == RoundOrder::lineups) {
    markSharedSets(p);
    addSitOuts(p, individual);
  } else {
    matchRelayMarks(p);
  }
  return p;
}

}  // namespace

RoundPlan planTables(const Tournament& t, const MovementParse* movement) {
  RoundPlan plan;
  plan.individual = t.header.isIndividual();
  for (int s = 1; s <= t.sections(); ++s) {
    SectionPlan p = planSection(t, movement, s, plan.individual);
    // A section with no one seated is left out, so a position in plan.sections is not a section
    // number; findSection searches for it.
    if (!p.tables.empty()) plan.sections.push_back(std::move(p));
  }
  return plan;
}

std::optional<MovementParse> readMovementFile(Files& files, const Tournament& t,
                                              const std::string& name) {
  const std::optional<TextFile> file = readTextFile(files, name);
  if (!file) return std::nullopt;
  MovementParse parse = parseMovement(file->cp437Lines(), movementSetup(t));
  if (!parse.formatOk) return std::nullopt;
  return parse;
}

// The file named in the tournament goes first, then the one with its base name; an unreadable or
// malformed file passes the turn on. Whether the rows fit the seating is judged later, in
// readSection.
std::optional<MovementParse> roundMovementFile(Files& files, const Tournament& t) {
  for (const std::string& name : {t.movementFile, tournamentBaseName(t.fileName) + ".PNU"}) {
    if (name.empty()) continue;
    if (std::optional<MovementParse> parse = readMovementFile(files, t, name)) return parse;
  }
  return std::nullopt;
}

// The pointer leads into the plan passed in, so it holds only while that plan lives and its
// sections are not changed.
const SectionPlan* findSection(const RoundPlan& plan, int section) {
  const auto it = std::ranges::find(plan.sections, section, &SectionPlan::section);
  return it == plan.sections.end() ? nullptr : &*it;
}

const TablePlan* findTable(const SectionPlan& section, int table) {
  const auto it = std::ranges::find(section.tables, table, &TablePlan::table);
  return it == section.tables.end() ? nullptr : &*it;
}

std::vector<TableBoard> boardsInOrder(const TablePlan& table) {
  std::vector<TableBoard> out;
  for (const PlannedRound& r : table.rounds)
    for (std::size_t i = 0; i < r.boards.size(); ++i)
      out.push_back({r.boards[i], r.round, r.lines[i], r.seats});
  return out;
}

}  // namespace turnaj
