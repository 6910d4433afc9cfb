#pragma once
// The corrections listing: the heading of the corrections file and the current round's lines.
#include <string>

#include "scoring/corrections.h"

namespace turnaj {

std::string correctionsListing(const Corrections& c, int round);

}  // namespace turnaj
