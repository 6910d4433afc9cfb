#pragma once
// "Zapisove listky": the scored traveller of each board, all sections in one block.
#include <string>

#include "core/tournament.h"

namespace turnaj {

struct ReportEnv;

// The 7-character side text: "nnn/nnn" of the two players in an individual tournament,
// otherwise the pair number between blanks.
std::string sideText(const TournamentHeader& h, const TravellerLine& l, int side);
// The rows of one traveller line (none when its NS kind is none), CR LF after each.
std::string formatTravellerLine(const TournamentHeader& h, const TravellerLine& l);
// printTraveller's text for a scored board: name, heading, rows, two empty lines.
std::string formatTraveller(const Tournament& t, int board);

// printTraveller: checks (player twice, then completeness), scores and prints one board to the
// open channel; prints nothing after a failed check. False when a check failed.
bool printTraveller(ReportEnv& env, int board);

}  // namespace turnaj
