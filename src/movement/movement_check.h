#pragma once
// The check every movement passes before the program writes it: every pair plays each board at
// most once and sits at one table a round, no two pairs meet twice (in a Howell every two meet
// exactly once; in a Mitchell the NS pairs stay), each board is played as often as every other,
// and a table shares its boards in a round exactly when its row is marked as a relay.
#include <string>

#include "movement/standard_movement.h"

namespace turnaj {

// Empty when the movement is sound, else its first fault in a few words.
std::string movementFault(const StandardMovement& m);

}  // namespace turnaj
