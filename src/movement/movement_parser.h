#pragma once
// Reading a movement file (.PNU): a separator line, then one block per (section, board) of a
// section line, a board line and one row per table, blocks separated by separator lines.
// Pure: the file's lines in, the rows to seat and the first error out.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/tournament.h"

namespace turnaj {

inline constexpr const char* kMovementSeparator = "000000000000000000000000000";

// What of the tournament the reading depends on.
struct MovementSetup {
  bool individual = false;
  int sections = 1;
  int boards = 40;
  bool skipFirstLineup = false;
};
// The setup of t: its kind, its sections and boards, and "Bez 1. sestavy".
MovementSetup movementSetup(const Tournament& t);

// One accepted row: the seats of traveller line `line` of (board, section).
struct MovementRow {
  int board = 0, section = 0, line = 0;
  // North/NS, South, East/EW, West; South and West only in an individual tournament.
  std::array<std::int16_t, 4> numbers{};
  std::uint8_t relay = 0;
  // Where and when a pair-style row is played, for the table plan; loading never reads them.
  // table: columns 4-9, 1..19 (the movements the program writes put the table there); lineup:
  // columns 45-46, 1..99. 0 when the field is blank, not a number or out of range, and always
  // in a compact row.
  int table = 0;
  int lineup = 0;
};

struct MovementParse {
  bool formatOk = false;          // the first line is the separator line
  std::vector<MovementRow> rows;  // the rows accepted, in file order
  // (board, section) of every block that ended with a separator line, in file order.
  std::vector<std::pair<int, int>> closedBlocks;
  std::string error;      // the error box to show, empty when none
  bool complete = false;  // the reading reached the end of the file: the load completes
  int skippedRows = 0;    // rows of the first line-up passed over ("Bez 1. sestavy")
  std::set<int> boards;   // the boards of every block read, its rows seated or not
};

MovementParse parseMovement(const std::vector<std::string>& lines, const MovementSetup& setup);

// Seats the rows in the travellers; the numbers and relay flags only, nothing is marked.
void applyMovementRows(Tournament& t, const std::vector<MovementRow>& rows, bool individual);

}  // namespace turnaj
