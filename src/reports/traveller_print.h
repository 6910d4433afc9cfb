#pragma once
// "Zapisove listky": the scored traveller of each board, all sections in one block.
#include <array>
#include <string>
#include <vector>

#include "core/tournament.h"
#include "reports/report_table.h"

namespace turnaj {

// The 7-character side text: "nnn/nnn" of the two players in an individual tournament,
// otherwise the pair number between blanks.
std::string sideText(const TournamentHeader& h, const TravellerLine& l, int side);

// One printed row of a traveller line: which sides it names and its six figures, each as the
// print shows it without its padding, empty where the print leaves the column blank.
struct TravellerRow {
  enum Figure { nsResult, ewResult, nsPoints, ewPoints, nsPercent, ewPercent };
  bool namesNs = false, namesEw = false;
  std::array<std::string, 6> figures{};
};
// The rows of one traveller line: one for a plain result, two (NS, then EW) for a split or
// adjusted one, none when its NS kind is none.
std::vector<TravellerRow> travellerRows(const TournamentHeader& h, const TravellerLine& l);
// The traveller's columns, without rows: the two sides, then the six figures of a
// TravellerRow in its order. Their cells: sideText (empty for a side the row does not name),
// then the figures.
report::Table travellerLayout();
// The same rows as text, CR LF after each.
std::string formatTravellerLine(const TournamentHeader& h, const TravellerLine& l);
// The printed traveller of a scored board: name, heading, rows, two empty lines.
std::string formatTraveller(const Tournament& t, int board);

}  // namespace turnaj
