#pragma once
// Who plays what at which table, read from the travellers of the round: table N of a section is
// line N of that section's travellers, and its boards are the travellers whose line N holds a
// pair. A table's boards come in the order they are played: by the line-up numbers of the
// movement file when it carries them and still matches the travellers, otherwise by board
// number; the boards in a row with the same opponents form one round.
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/tournament.h"
#include "platform/files.h"
#include "server/table_desk.h"

namespace turnaj::server {

struct PlannedBoard {
  int board = 0, round = 0, ns = 0, ew = 0;
  bool operator==(const PlannedBoard&) const = default;
};

// (section, board, line) -> the row's line-up number.
using LineupOrder = std::map<std::tuple<int, int, int>, int>;

struct TablePlan {
  std::vector<SectionTables> sections;  // the sections with a table, in order
  // (section number, table) -> its boards in the order of play.
  std::map<std::pair<int, int>, std::vector<PlannedBoard>> tables;

  const std::vector<PlannedBoard>* boards(int section, int table) const;
  const PlannedBoard* board(int section, int table, int board) const;
};

std::string sectionLetter(int section);
// The section number of a letter ("A" is 1) among the tournament's sections; nothing else.
std::optional<int> sectionNumber(const Tournament& t, std::string_view letter);

// Whether a movement is seated in the round: some line holds a pair.
bool hasSeatedPairs(const Tournament& t);

TablePlan planTables(const Tournament& t, const LineupOrder& lineups = {});

// The line-up numbers of the round's movement file (the tournament's base name with ".PNU", in
// any letter case) when it is there, carries them on every row and seats the pairs the
// travellers hold; empty otherwise.
LineupOrder movementLineups(Files& files, const Tournament& t);

}  // namespace turnaj::server
