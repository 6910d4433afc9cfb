#pragma once
// One board's hand record as the deal sources give it: the texts the diagram shows and, when
// the source holds a whole deal, its cards for the double-dummy analysis.
#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace turnaj {

constexpr int kSuitField = 9;  // the diagram's width of one suit

// Seats in the solver's order: clockwise from North.
enum class Seat : std::uint8_t { north, east, south, west };

// A whole deal: holding[seat][suit], suits spades, hearts, diamonds, clubs; bit r stands for the
// card of rank r (2 to 14, the ace 14). Compared card for card, so it keys the analysis cache.
struct DealCards {
  std::array<std::array<std::uint16_t, 4>, 4> holding{};
  auto operator<=>(const DealCards&) const = default;
};

// The four suits of each seat as text, spades first, cards in the source's order.
using HandTexts = std::array<std::array<std::string, 4>, 4>;  // [Seat][suit]

// The seat of a letter N, E, S or W, in either case; nothing for any other character.
std::optional<Seat> seatOfLetter(char c);

// Rank 2 to 14 of a card character (AKQJT98765432, either case), 0 for anything else.
int cardRank(char c);
// The cards of four hands of 13 different cards, 52 in all; nothing otherwise.
std::optional<DealCards> dealCards(const HandTexts& hands);

struct DealRecord {
  // The diagram's suits: North 0-3, South 4-7, West 8-11, East 12-15; each exactly 9 characters,
  // "-" for a void.
  std::array<std::string, 16> suitText;
  std::string numberText;          // two characters, printed as they are
  char vulnerability = ';';        // N, E, "-", B; anything else prints "???"
  char dealer = ';';               // printed as it is
  std::optional<DealCards> cards;  // when the record holds a whole deal
};

// The diagram's field of one suit: "-" and 8 blanks, the cards written over it; a 10th card
// turns the 9th character into "+" and is not shown. True when the suit was cut.
bool fillSuitField(std::string& field, const std::string& cards);

// Index of a suit in DealRecord::suitText (the diagram's order North, South, West, East).
constexpr std::size_t suitTextIndex(Seat seat, int suit) {
  // N, E, S, W in the diagram's order N, S, W, E.
  constexpr std::array<std::size_t, 4> kDiagramHand = {0, 3, 1, 2};
  return kDiagramHand[static_cast<std::size_t>(seat)] * 4 + static_cast<std::size_t>(suit);
}

}  // namespace turnaj
