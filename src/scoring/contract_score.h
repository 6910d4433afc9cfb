#pragma once
// A played contract and its duplicate score: level and strain (or passed out), doubled or
// redoubled, the declarer's seat and the tricks taken, on a board of the 16-board vulnerability
// cycle. The tables send a contract as text ("4S", "3N", "pass"; "", "X", "XX"; "N"; 10); this
// reads that text and refuses what no table can play. Pure.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace turnaj {

enum class Strain : std::uint8_t { clubs, diamonds, hearts, spades, notrump };
enum class Doubling : std::uint8_t { undoubled, doubled, redoubled };
enum class Seat : std::uint8_t { north, east, south, west };

struct Contract {
  int level = 0;  // 1..7; 0: the board was passed out
  Strain strain = Strain::clubs;
  Doubling doubling = Doubling::undoubled;

  bool passedOut() const { return level == 0; }
  bool operator==(const Contract&) const = default;
};

// "1C".."7N" (strains C D H S N) or "pass", with "", "X" or "XX"; nothing for any other text,
// and for a doubled pass.
std::optional<Contract> parseContract(std::string_view contract, std::string_view doubled);
// "N", "E", "S" or "W".
std::optional<Seat> parseSeat(std::string_view seat);
// An opening lead: a suit letter and a rank, "HK", "D7", "ST" ("S10" is read as "ST"); the
// card in that two-letter form.
std::optional<std::string> parseLead(std::string_view lead);

// The declarer's side's score in points: positive when the contract is made, negative for the
// undertricks. tricks 0..13.
int declarerPoints(const Contract& c, int tricks, bool vulnerable);

// North-South's score in tens of points, as a traveller line holds it, for the contract played
// on the board (1..40: its vulnerability). A passed-out board scores 0 whatever the declarer and
// tricks say; otherwise nothing when the tricks are outside 0..13.
std::optional<int> nsScoreTens(const Contract& c, Seat declarer, int tricks, int board);

}  // namespace turnaj
