#pragma once
// The table plan of the current round: per section and table, the rounds in the order they are
// played, each with its boards, the pairs (or players) seated and whether its boards are shared
// with another table; a round in which a table stands empty holds who sits out there. Pure: the
// round's travellers (who sits on each line of each board) and, when at hand, the movement file
// they were loaded from (where and when each line is played) in, the plan out. The table and
// guide cards are made from it, and so is what a table entering its results from a phone sees:
// its boards in the order they are played.
//
// How it is read, section by section:
// - The movement is taken for a section when it seats rows there and every row holds the
//   numbers its traveller line holds now (so it is the file the round was loaded from);
//   otherwise the section is read from its travellers alone. Lines no row of a taken movement
//   names (left over from an earlier movement) are not part of the plan.
// - Tables: when every row of the section carries its table (columns 4-9, as the movements the
//   program writes do) and no table stands twice in a block, a line's table is its row's;
//   otherwise table N is traveller line N.
// - Rounds: when every row of the section carries a line-up number (columns 45-46), the rounds
//   are the section's line-ups in ascending order, round 1 the lowest; a table's boards of one
//   line-up are one round there. Otherwise each table takes its boards by board number, the
//   boards with the same opponents forming one round, and its k-th such group is its round k;
//   then rounds of different tables are not known to be played at the same time.
// - Relays: in line-up order, two tables that play a board in the same round share its set;
//   in board order, the one other table whose relay line holds the same boards. A line marked
//   as a relay with no table to share with is a relay all the same.
// - Sit-outs (line-up order only): in a round, a table that plays in other rounds but not in
//   this one stands empty, and the contestants of the section that play nowhere in this round
//   sit out. With one empty table they all sit out there; otherwise each at the empty table
//   where it sits most often in the other rounds. They take the seat they most often have there.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/tournament.h"
#include "movement/movement_parser.h"
#include "platform/files.h"

namespace turnaj {

// Seats of a round at a table, as on a traveller line: North (the NS pair), South, East (the
// EW pair), West; South and West only in an individual tournament. 0 is an empty seat.
using TableSeats = std::array<int, 4>;

struct PlannedRound {
  int round = 0;            // 1.. in the section's order of play
  TableSeats seats{};       // those who play here; in a sit-out those who sit out here
  std::vector<int> boards;  // ascending; empty when the table stands empty this round
  std::vector<int> lines;   // the traveller line of each board, in the same order
  bool relay = false;       // the set is shared with another table this round
  int sharedWith = 0;       // that table; 0 when it is not known

  bool sitOut() const { return boards.empty(); }
};

struct TablePlan {
  int table = 0;
  std::vector<PlannedRound> rounds;  // by round; two of one round only from a faulty movement
};

enum class RoundOrder {
  lineups,  // the movement's line-up numbers: the rounds of all tables are played together
  boards,   // by board number at each table
};

struct SectionPlan {
  int section = 0;
  int rounds = 0;  // the section's rounds: its line-ups, or the most any table plays
  RoundOrder order = RoundOrder::boards;
  bool fromMovement = false;        // the movement file was taken for this section
  bool tablesFromMovement = false;  // the tables are the rows' tables, not the traveller lines
  std::vector<TablePlan> tables;    // ascending by table
  std::vector<int> contestants;     // every number seated in the section, ascending
};

struct RoundPlan {
  bool individual = false;
  std::vector<SectionPlan> sections;  // ascending; only sections with someone seated
};

// The plan of t's current round; movement is the parse of the file the round was loaded from,
// or null when there is none.
RoundPlan planTables(const Tournament& t, const MovementParse* movement = nullptr);

// The movement file read as the loader reads it for t (its setup, the file found in any letter
// case); nullopt when it cannot be read or does not start with the separator line.
std::optional<MovementParse> readMovementFile(Files& files, const Tournament& t,
                                              const std::string& name);

// The movement file of t's current round for planTables: the one loaded in this run, else the
// tournament's own (SOUTEZ.PNU for SOUTEZ.LIS, the name the movement dialogue offers), when
// it can be read. planTables takes it only where it seats the travellers as they are now.
std::optional<MovementParse> roundMovementFile(Files& files, const Tournament& t);

// Lookups into a plan; null when it has no such section or table.
const SectionPlan* findSection(const RoundPlan& plan, int section);
const TablePlan* findTable(const SectionPlan& section, int table);

// One board of a table, as the table plays them.
struct TableBoard {
  int board = 0;
  int round = 0;
  int line = 0;  // its traveller line
  TableSeats seats{};
};
// The boards of a table in the order they are played, round by round, each round's by number.
std::vector<TableBoard> boardsInOrder(const TablePlan& table);

}  // namespace turnaj
