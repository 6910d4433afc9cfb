#include "movement/movement_loader.h"

#include <algorithm>
#include <map>
#include <optional>

#include "core/text_fields.h"
#include "core/tournament_file.h"
#include "movement/movement_parser.h"
#include "platform/text_file.h"

namespace turnaj {

namespace {

MovementSummary summarize(const MovementParse& parse) {
  std::map<int, int> tablesOfSection;  // the highest line seated in the section
  for (const MovementRow& r : parse.rows) {
    int& tables = tablesOfSection[r.section];
    tables = std::max(tables, r.line);
  }
  MovementSummary s;
  s.boards = static_cast<int>(parse.boards.size());
  s.sections = static_cast<int>(tablesOfSection.size());
  for (const auto& [section, tables] : tablesOfSection) s.tables += tables;
  s.skippedRows = parse.skippedRows;
  return s;
}

}  // namespace

MovementLoad loadMovementFile(Files& files, Tournament& t, const std::string& name,
                              const std::function<void(int blocks)>& onBlocksRead) {
  MovementLoad load;
  std::optional<TextFile> file = readTextFile(files, name);
  if (!file) {
    load.opening = systemFailure(StorageFailure::cannotOpen, name);
    return load;
  }
  const MovementSetup setup = movementSetup(t);
  // Columns count characters, so a UTF-8 file is read in the program's own character set.
  MovementParse parse = parseMovement(file->cp437Lines(), setup);
  load.formatOk = parse.formatOk;
  if (!parse.formatOk) return load;

  applyMovementRows(t, parse.rows, setup.individual);
  load.summary = summarize(parse);
  if (!parse.closedBlocks.empty() && onBlocksRead) {
    onBlocksRead(static_cast<int>(parse.closedBlocks.size()) + 1);
  }
  // A traveller already waiting to be stored is stored when its block closes.
  for (const auto& [board, section] : parse.closedBlocks) {
    if (t.traveller(board, section).saved != 0) continue;
    load.blockStore = writeBackTraveller(files, t, board, section);
    if (!load.blockStore.ok()) break;
  }
  load.rowError = parse.error;
  load.complete = parse.complete;
  if (!parse.complete) return load;
  t.movementFile = resolveNameCase(files, name);

  // A complete load rewrites every traveller of the round, in one pass with one flush; after a
  // failure they all stay marked unsaved, so the next store tries again.
  for (Traveller& tr : t.travellers) tr.saved = 0;
  load.roundStore = writeBackAllUnsaved(files, t);
  return load;
}

}  // namespace turnaj
