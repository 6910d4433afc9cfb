#include "deals/deal_record.h"

#include <cctype>

namespace turnaj {

std::optional<Seat> seatOfLetter(char c) {
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'N':
      return Seat::north;
    case 'E':
      return Seat::east;
    case 'S':
      return Seat::south;
    case 'W':
      return Seat::west;
    default:
      return std::nullopt;
  }
}

int cardRank(char c) {
  static constexpr std::string_view kRanks = "23456789TJQKA";
  auto p = kRanks.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 2;
}

std::optional<DealCards> dealCards(const HandTexts& hands) {
  DealCards deal;
  std::array<std::uint16_t, 4> seen{};  // per suit, every seat's cards so far
  for (std::size_t seat = 0; seat < 4; ++seat) {
    int count = 0;
    for (std::size_t suit = 0; suit < 4; ++suit) {
      for (char c : hands[seat][suit]) {
        int rank = cardRank(c);
        if (rank == 0) return std::nullopt;
        auto bit = static_cast<std::uint16_t>(1U << rank);
        if (seen[suit] & bit) return std::nullopt;  // the same card twice
        seen[suit] = static_cast<std::uint16_t>(seen[suit] | bit);
        deal.holding[seat][suit] = static_cast<std::uint16_t>(deal.holding[seat][suit] | bit);
        ++count;
      }
    }
    if (count != 13) return std::nullopt;
  }
  return deal;
}

bool fillSuitField(std::string& field, const std::string& cards) {
  field = "-" + std::string(kSuitField - 1, ' ');
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (i == kSuitField) {
      field[kSuitField - 1] = '+';
      return true;
    }
    field[i] = cards[i];
  }
  return false;
}

}  // namespace turnaj
