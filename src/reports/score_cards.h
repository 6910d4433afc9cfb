#pragma once
// "Soukrome vysledky": a 25-character card per pair or player for the round, several cards
// side by side.
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "core/tournament.h"
#include "reports/report_table.h"
#include "scoring/corrections.h"
#include "scoring/totals.h"

namespace turnaj {

constexpr int kCardWidth = 25;
constexpr int kMaxCardsPerGroup = 10;

// The contestants from first to last (1..500) with a board played, in number order.
std::vector<int> cardContestants(const ContestantTotals& totals, int first, int last);
// Where a contestant sat on a board and what the card shows for it, without the padding.
struct CardEntry {
  int board = 0;
  int section = 0, line = 0;  // the traveller line it comes from
  int other = 0;              // the opponents' pair, or in an individual the partner
  int side = kNS;             // the side the contestant sat on
  std::string result;         // the score from NS's point of view, empty for an adjusted one
  std::string figure;         // the side's percentage, or its IMPs (instant points)
};
// The first line of the board on which the contestant stands; nothing when he did not play it.
std::optional<CardEntry> cardEntry(const Tournament& t, int contestant, int board);
// The card's columns for the boards, without rows: board, opponents (partner), direction,
// result, in the percentage kinds the matchpoints (on the pages only), and the figure.
report::Table cardLayout(TournamentKind kind);
// A board's cells in those columns; the matchpoints as the traveller shows them.
std::vector<std::string> cardCells(const Tournament& t, const CardEntry& e,
                                   const std::string& matchpoints);
// The board cell of contestant c on board b (25 characters).
std::string cardBoardCell(const Tournament& t, int contestant, int board);

// The figures of a card's last three rows, without the padding: the round's corrections, the
// total and the session result.
struct CardSummary {
  int boardsPlayed = 0;
  std::string correction, total, result;
};
CardSummary cardSummary(TournamentKind kind, const ContestantTotal& total,
                        const std::list<Correction>& roundCorrections, int contestant);
// All cards of the range, perGroup (1..10) side by side; the corrections are those of the
// current round. Empty when no contestant of the range played a board.
std::string formatScoreCards(const Tournament& t, const ContestantTotals& totals,
                             const std::list<Correction>& roundCorrections, int first, int last,
                             int perGroup);

}  // namespace turnaj
