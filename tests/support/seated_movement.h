#pragma once
// A round seated from a movement file as the loader seats it, with the file's parse kept for
// the table plan; and the program's own standard movements as files. Needs movement.
#include <string>

#include "core/tournament.h"
#include "movement/movement_parser.h"
#include "movement/movement_writer.h"
#include "movement/standard_movement.h"
#include "platform/files.h"
#include "support/tournaments.h"

namespace turnaj::testing {

struct SeatedRound {
  Tournament t;
  MovementParse movement;
};

inline SeatedRound seatMovement(const std::string& file, const TournamentShape& shape) {
  SeatedRound r{makeTournament(shape), {}};
  r.movement = parseMovement(splitLines(file), movementSetup(r.t));
  applyMovementRows(r.t, r.movement.rows, r.t.header.isIndividual());
  return r;
}

// The file the program writes for the request (one section, numbered from 1 unless it says).
inline std::string standardMovementFile(const MovementRequest& request, int maxBoards = 40) {
  const MovementPlan plan = planMovement(request, maxBoards);
  return plan.ok() ? formatMovementFile(plan.movement, request.sections, request.firstNumber) : "";
}

}  // namespace turnaj::testing
