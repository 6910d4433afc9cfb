#pragma once
// The standard movements the program makes itself, so that the director need not type a
// movement file: Mitchell and Howell for a count of pairs and boards per round. Pure: a request
// in, the movement round by round (or why there is none) out. Every movement made here passes
// movementFault (movement/movement_check.h) before anything is written from it.
#include <string>
#include <vector>

namespace turnaj {

enum class MovementKind { mitchell, howell };
// How a Mitchell with an even number of tables keeps the EW pairs off boards they have played.
enum class EvenTables { skip, share };

struct MovementRequest {
  MovementKind kind = MovementKind::mitchell;
  EvenTables evenTables = EvenTables::skip;  // read only for a Mitchell of an even table count
  int pairs = 0;                             // in each section
  int boardsPerRound = 0;
  int sections = 1;
  int firstNumber = 1;  // of section 1; section s goes on from where section s - 1 ended
};

inline constexpr int kMitchellMinTables = 3, kMitchellMaxTables = 19;
inline constexpr int kHowellMinTables = 3, kHowellMaxTables = 10;

// An odd count plays the movement of the next even count; the pair that is missing sits out.
inline int tablesFor(int pairs) { return (pairs + 1) / 2; }
// The movement asks whether to skip or share: a Mitchell of an even number of tables.
bool asksEvenTables(MovementKind kind, int pairs);

// One table in one round. Pairs are numbered within the section, 1 to 2 x tables; in a Mitchell
// NS pairs 1..T stay at tables 1..T and EW pairs T+1..2T move.
struct TableRound {
  int ns = 0, ew = 0;
  int set = 0;         // the board set on the table, 1..sets
  bool relay = false;  // the set is shared with another table in this round
};

struct StandardMovement {
  MovementKind kind = MovementKind::mitchell;
  EvenTables evenTables = EvenTables::skip;
  int pairs = 0;  // pairs that play; with an odd count pair 2 x tables is the missing one
  int tables = 0;
  int sets = 0;
  int boardsPerSet = 0;
  std::vector<std::vector<TableRound>> rounds;  // [round][table - 1]

  int roundCount() const { return static_cast<int>(rounds.size()); }
  int boards() const { return sets * boardsPerSet; }
  // Whether a number of the movement belongs to a pair that plays.
  bool plays(int pair) const { return pair >= 1 && pair <= pairs; }
  // Boards 1 to boards(): set k holds boardsPerSet of them from (k - 1) x boardsPerSet + 1.
  int firstBoard(int set) const { return (set - 1) * boardsPerSet + 1; }
};

struct MovementPlan {
  StandardMovement movement;
  // Why there is no movement, as the director is told it (without the key to press); empty
  // when the movement was made and passed the check.
  std::string refusal;

  bool ok() const { return refusal.empty(); }
};

// Empty when the kind has a movement for that many pairs, else which counts it has.
std::string pairsRefusal(MovementKind kind, int pairs);
// The fewest and the most pairs the kind has a movement for.
struct PairsRange {
  int low, high;
};
PairsRange pairsRange(MovementKind kind);
// Makes the movement and checks it; maxBoards is the tournament's board count.
MovementPlan planMovement(const MovementRequest& request, int maxBoards);

// The kind as the director reads it: "Mitchell", "Mitchell s preskokem", ...
std::string movementLabel(const StandardMovement& m);
// The numbers the sections use: first..lastNumber(request).
int lastNumber(const MovementRequest& request);

}  // namespace turnaj
