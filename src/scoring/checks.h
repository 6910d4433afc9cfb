#pragma once
// The two traveller checks over one board of the current round, all sections together.
#include <cstdint>
#include <optional>
#include <string>

#include "core/tournament.h"

namespace turnaj {

enum class CheckFaultKind : std::uint8_t {
  duplicatePlayer,  // a number on two places of the board, or twice on one line
  missingResult,    // a line with numbers but without both results
  missingPlayer,    // a result without the numbers of its side
};

struct CheckFault {
  CheckFaultKind kind = CheckFaultKind::duplicatePlayer;
  int section = 0;      // 1..20
  int line = 0;         // 1..19
  std::string message;  // what went wrong in the director's words, CR LF between its lines
};

// The plain scores of the round that no contract can bring at their board's vulnerability
// (likelier typing slips than not): how many, and where the first stands.
struct UnusualScores {
  int count = 0;
  int board = 0, section = 0, line = 0;  // the first, by board, section and line
};
UnusualScores findUnusualScores(const Tournament& t);
// "2 neobvykle vysledky, prvni: krabice 5, radek 3" (the section too where there are several);
// empty for none.
std::string unusualScoresText(const UnusualScores& u, int sections);

// Pure: the first fault, or nothing when the board passes.
std::optional<CheckFault> findDuplicatePlayer(const Tournament& t, int board);
std::optional<CheckFault> findIncompleteLine(const Tournament& t, int board);

}  // namespace turnaj
