#pragma once
// "Soukrome vysledky": a 25-character card per pair or player for the round, several cards
// side by side.
#include <list>
#include <string>
#include <vector>

#include "core/tournament.h"
#include "scoring/corrections.h"
#include "scoring/totals.h"

namespace turnaj {

constexpr int kCardWidth = 25;
constexpr int kMaxCardsPerGroup = 10;

// The contestants from first to last (1..500) with a board played, in number order.
std::vector<int> cardContestants(const ContestantTotals& totals, int first, int last);
// The board cell of contestant c on board b (25 characters).
std::string cardBoardCell(const Tournament& t, int contestant, int board);
// All cards of the range, perGroup (1..10) side by side; the corrections are those of the
// current round. Empty when no contestant of the range played a board.
std::string formatScoreCards(const Tournament& t, const ContestantTotals& totals,
                             const std::list<Correction>& roundCorrections, int first, int last,
                             int perGroup);

}  // namespace turnaj
