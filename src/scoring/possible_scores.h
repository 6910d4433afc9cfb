#pragma once
// Which scores a contract can bring on a board: every level and strain, undoubled, doubled or
// redoubled, made with any overtricks or gone down by any number of tricks, at the board's
// vulnerability, from the duplicate scoring table. Pure.
#include <cstdint>
#include <set>

namespace turnaj {

enum class Vulnerability : std::uint8_t { none, ns, ew, both };

// The standard cycle of 16 boards: 1 none, 2 NS, 3 EW, 4 both, 5 NS, ...
Vulnerability boardVulnerability(int board);
bool isVulnerable(Vulnerability v, int side);  // side: kNS or kEW

// The declarer's scores, in points: made contracts positive, undertricks negative.
const std::set<int>& declarerScores(bool vulnerable);

// Whether North-South can score nsPoints on the board: as declarer, or with East-West
// declaring, or 0 when the board is passed out.
bool isPossibleScore(int nsPoints, int board);

}  // namespace turnaj
