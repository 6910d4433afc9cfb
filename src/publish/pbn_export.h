#pragma once
// The round in PBN 2.1, the format other scoring programs, club web sites and federations
// read: one game per board with a result, its deal when the deal file has it and its score
// table; the first game carries the ranking as the total score table. Import format, UTF-8,
// CR LF.
#include <string>

#include "publish/published_round.h"

namespace turnaj {

std::string pbnExport(const PublishedRound& r);

// The [Deal] value of a whole deal, "N:" and the hands clockwise from North.
std::string pbnDealValue(const DealCards& cards);

}  // namespace turnaj
