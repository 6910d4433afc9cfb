#include "scoring/contract_score.h"

#include <algorithm>
#include <array>

#include "core/tournament.h"
#include "scoring/possible_scores.h"

namespace turnaj {

namespace {

constexpr int kBookTricks = 6;
constexpr int kGame = 100;

bool isMinor(Strain s) { return s == Strain::clubs || s == Strain::diamonds; }

int contractTrickScore(const Contract& c) {
  const int perTrick = isMinor(c.strain) ? 20 : 30;
  const int undoubled = perTrick * c.level + (c.strain == Strain::notrump ? 10 : 0);
  return undoubled << static_cast<int>(c.doubling);
}

int madePoints(const Contract& c, int overtricks, bool vul) {
  const int trickScore = contractTrickScore(c);
  int points = trickScore + (trickScore >= kGame ? (vul ? 500 : 300) : 50);
  if (c.level == 6) points += vul ? 750 : 500;
  if (c.level == 7) points += vul ? 1500 : 1000;
  const int doubling = static_cast<int>(c.doubling);
  points += 50 * doubling;  // for the insult
  const int overtrick = c.doubling == Doubling::undoubled ? (isMinor(c.strain) ? 20 : 30)
                                                          : (vul ? 100 : 50) << doubling;
  return points + overtricks * overtrick;
}

int undertrickPenalty(Doubling doubling, int down, bool vul) {
  if (doubling == Doubling::undoubled) return down * (vul ? 100 : 50);
  // Doubled: vulnerable 200 for the first, 300 for each further one; not vulnerable 100, then
  // 200 for the second and third, then 300.
  int penalty = vul ? 200 + 300 * (down - 1)
                    : 100 + 200 * std::min(down - 1, 2) + 300 * std::max(down - 3, 0);
  return doubling == Doubling::redoubled ? 2 * penalty : penalty;
}

}  // namespace

std::optional<Contract> parseContract(std::string_view contract, std::string_view doubled) {
  static constexpr std::array<std::string_view, 3> kDoubling{"", "X", "XX"};
  std::optional<Doubling> doubling;
  for (std::size_t i = 0; i < kDoubling.size(); ++i)
    if (doubled == kDoubling[i]) doubling = static_cast<Doubling>(i);
  if (!doubling) return std::nullopt;
  if (contract == "pass") {
    if (*doubling != Doubling::undoubled) return std::nullopt;
    return Contract{};
  }
  static constexpr std::string_view kStrains = "CDHSN";
  if (contract.size() != 2 || contract[0] < '1' || contract[0] > '7') return std::nullopt;
  const std::size_t strain = kStrains.find(contract[1]);
  if (strain == std::string_view::npos) return std::nullopt;
  return Contract{contract[0] - '0', static_cast<Strain>(strain), *doubling};
}

std::optional<Seat> parseSeat(std::string_view seat) {
  static constexpr std::string_view kSeats = "NESW";
  if (seat.size() != 1) return std::nullopt;
  const std::size_t at = kSeats.find(seat[0]);
  if (at == std::string_view::npos) return std::nullopt;
  return static_cast<Seat>(at);
}

std::optional<std::string> parseLead(std::string_view lead) {
  static constexpr std::string_view kSuits = "SHDC", kRanks = "AKQJT98765432";
  static constexpr std::array<std::string_view, 4> kTens{"ST", "HT", "DT", "CT"};
  if (lead.empty() || kSuits.find(lead[0]) == std::string_view::npos) return std::nullopt;
  const std::size_t suit = kSuits.find(lead[0]);
  if (lead.substr(1) == "10") return std::string(kTens[suit]);
  if (lead.size() != 2 || kRanks.find(lead[1]) == std::string_view::npos) return std::nullopt;
  return std::string(lead);
}

int declarerPoints(const Contract& c, int tricks, bool vulnerable) {
  if (c.passedOut()) return 0;
  const int over = tricks - kBookTricks - c.level;
  return over >= 0 ? madePoints(c, over, vulnerable)
                   : -undertrickPenalty(c.doubling, -over, vulnerable);
}

std::optional<int> nsScoreTens(const Contract& c, Seat declarer, int tricks, int board) {
  if (c.passedOut()) return 0;
  if (tricks < 0 || tricks > 13) return std::nullopt;
  const int side = declarer == Seat::north || declarer == Seat::south ? kNS : kEW;
  const int points = declarerPoints(c, tricks, isVulnerable(boardVulnerability(board), side));
  return (side == kNS ? points : -points) / 10;
}

}  // namespace turnaj
