#pragma once
// Loading a movement file (.PNU) into the current round: reading it, seating its rows and
// storing the travellers, with the outcome of every step for the caller to show.
#include <functional>
#include <string>

#include "core/storage_outcome.h"
#include "core/tournament.h"
#include "platform/files.h"

namespace turnaj {

// What a load came to, in the order the director is told of it; each step after a failed
// opening or a bad format only when the one before let the load go on.
// What a load read and seated: the boards of its blocks, the sections with a row seated, the
// tables of each section (its longest block) added up, and the rows of the first line-up it
// passed over.
struct MovementSummary {
  int boards = 0, sections = 0, tables = 0, skippedRows = 0;
  bool operator==(const MovementSummary&) const = default;
};

struct MovementLoad {
  StorageOutcome opening{};     // cannotOpen: nothing was loaded
  bool formatOk = false;        // the first line is the separator line; else nothing was loaded
  StorageOutcome blockStore{};  // a traveller stored as its block closed could not be
  std::string rowError{};       // what stopped the reading at a row; empty when nothing did
  bool complete = false;        // read to its end, so the whole round was stored then
  StorageOutcome roundStore{};  // how storing the whole round went
  MovementSummary summary{};    // of the rows seated, once the format was right
};

// Loads the file of that name (found in any letter case) into t's travellers. onBlocksRead
// gets the number of blocks read once the rows are seated, when any block was closed.
MovementLoad loadMovementFile(Files& files, Tournament& t, const std::string& name,
                              const std::function<void(int blocks)>& onBlocksRead = {});

}  // namespace turnaj
