#pragma once
// "Karty stolu": the table cards and the guide cards of the round's movement as a report, one
// card after the other with a blank line and a separator between them, every line at most 77
// characters. Pure: the plan's cards and the names in, the report's text out, for the print
// menu to hand to the output channel.
#include <string>
#include <vector>

#include "core/tournament.h"
#include "movement/cards.h"
#include "movement/movement_parser.h"
#include "platform/text_encoding.h"
#include "reports/results_listing.h"

namespace turnaj {

// Which cards the director asks for.
enum class CardChoice { tables, guides, both };

struct CardsReport {
  std::string text;  // CR LF line ends; empty when there is no card to print
  TextEncoding encoding = TextEncoding::cp437;  // the names file's: UTF-8 names make it UTF-8
  int cards = 0;
};

bool includesTableCards(CardChoice which);
bool includesGuideCards(CardChoice which);

// What a card shows in each column of a row, without the padding, shared by the report and the
// page: "stoji" for a table that stands empty or a contestant who sits out, "sdilene s 4" for
// a set shared with table 4, "stranou" for boards not played in the next round.
struct TableCardCells {
  std::string round, ns, ew, boards, note, ewNext, boardsNext;
};
TableCardCells tableCardCells(const TableCardRow& row);
struct GuideCardCells {
  std::string round, table, side, boards, partner, opponents;
};
GuideCardCells guideCardCells(const GuideCardRow& row);
std::string nextPlaceText(const NextPlace& next);
// "Karta stolu   Sekce A   Stul 3", "Karta paru   Sekce A   Par 5" ("Karta hrace ... Hrac 5").
std::string tableCardTitle(const TableCard& card);
std::string guideCardTitle(const GuideCard& card, bool individual);
// Everyone a card names, ascending: those seated at the table, or the contestant, his partners
// and his opponents.
std::vector<int> contestantsOn(const TableCard& card);
std::vector<int> contestantsOn(const GuideCard& card);

// The cards chosen, table cards (section by section) before guide cards. A contestant the
// names file names is named under each card it is on.
CardsReport formatMovementCards(const std::string& tournamentName, const MovementCards& cards,
                                CardChoice which, const NamesFile& names);

// The cards of t's current round formatted: its plan (from the movement file it was loaded
// from, when at hand), its cards.
CardsReport movementCardsReport(const Tournament& t, const MovementParse* movement,
                                CardChoice which, const NamesFile& names);

}  // namespace turnaj
