#include "app/movement_command.h"

#include <cerrno>

#include "core/storage_outcome.h"
#include "core/tournament.h"
#include "movement/movement_writer.h"

namespace turnaj {

namespace {

std::string n(int value) { return std::to_string(value); }

// How an even Mitchell runs is said by its kind, and only for an even Mitchell.
std::string evenTablesRefusal(const MovementOptions& o) {
  const MovementRequest& r = o.request;
  if (r.kind != MovementKind::mitchell || !pairsRefusal(r.kind, r.pairs).empty()) return "";
  const int tables = tablesFor(r.pairs);
  if (asksEvenTables(r.kind, r.pairs) && !o.evenTablesGiven)
    return "Mitchell na " + n(tables) + " stolu: mitchell-skip nebo mitchell-share";
  if (!asksEvenTables(r.kind, r.pairs) && o.evenTablesGiven)
    return "Mitchell na " + n(tables) + " stolu nema preskok ani sdileni: mitchell";
  return "";
}

}  // namespace

std::string movementSummary(const std::string& fileName, const StandardMovement& m,
                            const MovementRequest& request) {
  const std::string sections =
      request.sections == 1
          ? "sekce A"
          : std::string("sekce A az ") + static_cast<char>('A' + request.sections - 1);
  return "Zapsano " + fileName + ": " + movementLabel(m) + ", " + n(m.tables) + " stolu, " +
         n(m.roundCount()) + " kol, krabice 1 az " + n(m.boards()) + ", " + sections + ", pary " +
         n(request.firstNumber) + " az " + n(lastNumber(request));
}

int runMovementCommand(Files& files, const MovementOptions& options, std::ostream& out,
                       std::ostream& err) {
  const MovementRequest& request = options.request;
  std::string refusal = evenTablesRefusal(options);
  MovementPlan plan;
  if (refusal.empty()) {
    plan = planMovement(request, kMaxBoards);
    refusal = plan.refusal;
  }
  // A movement file already there may have been typed by hand: it is not written over, in any
  // letter case. Nor is anything else at the name (a link, a FIFO), which the creation itself
  // refuses, so a file appearing after this look is not written over either.
  const std::string exists = "soubor " + options.fileName + " uz existuje";
  if (refusal.empty() && files.exists(resolveNameCase(files, options.fileName))) refusal = exists;
  if (!refusal.empty()) {
    err << "turnaj: " << refusal << "\n";
    return kBadArgumentsExit;
  }
  const std::string text = formatMovementFile(plan.movement, request.sections, request.firstNumber);
  if (!files.createText(options.fileName, text)) {
    if (errno == EEXIST) {
      err << "turnaj: " << exists << "\n";
      return kBadArgumentsExit;
    }
    err << "turnaj: " << plainText(systemFailure(StorageFailure::writeFailed, options.fileName))
        << "\n";
    return 1;
  }
  out << movementSummary(options.fileName, plan.movement, request) << "\n";
  return 0;
}

}  // namespace turnaj
