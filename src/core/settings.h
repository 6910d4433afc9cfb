#pragma once
// The settings are fields of the tournament header; what the settings dialogue proposes for
// them is worked out here.
#include <string>

#include "core/tournament.h"

namespace turnaj {

// The proposed deal file name when none is set: T1#.ROZ, TURNAJ#.ROZ, T1.ROZ.
std::string proposedDealFileName(const Tournament& t);

}  // namespace turnaj
