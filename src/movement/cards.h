#pragma once
// The cards of a round's movement, made from its table plan (movement/table_plan.h). A table
// card lies on every table: round by round who sits there, the boards, and where the EW pair
// and the boards go next. A guide card goes to every pair (every player in an individual) of a
// section where someone does not stay at one table in one direction all evening: round by
// round the table, the direction, the boards and the opponents. Pure; the reports print them
// and the publication lays them out on a page.
#include <string>
#include <vector>

#include "movement/table_plan.h"

namespace turnaj {

// Where someone or something goes after a round.
struct NextPlace {
  enum class Kind {
    none,     // the last round, or the rounds of the tables are not known to be played together
    tables,   // to these tables (a shared set goes to both)
    sitsOut,  // a contestant who sits out the next round
    aside,    // boards not played in the next round but later, and on no empty table
  };
  Kind kind = Kind::none;
  std::vector<int> tables;
  bool operator==(const NextPlace&) const = default;
};

struct TableCardRow {
  int round = 0;
  TableSeats seats{};        // as the plan has them; a sit-out's those who sit out
  std::vector<int> boards;   // empty: the table stands empty ("stoji")
  std::vector<int> resting;  // of an empty table: the set that lies on it, unplayed, this round
  bool relay = false;
  int sharedWith = 0;             // the table sharing the set, 0 when not known
  std::vector<NextPlace> ewNext;  // per East-West contestant seated (East, then West)
  NextPlace boardsNext;           // where this round's boards are played next
};

struct TableCard {
  int section = 0, table = 0;
  std::vector<TableCardRow> rows;
};

struct GuideCardRow {
  int round = 0;
  int table = 0;               // 0: sits out with no table known
  int side = kNS;              // kNS or kEW; of a sit-out, the side of the seat it keeps
  std::vector<int> boards;     // empty: sits out ("stoji")
  int partner = 0;             // in an individual
  std::vector<int> opponents;  // the pair, or both players of an individual
};

struct GuideCard {
  int section = 0, contestant = 0;
  std::vector<GuideCardRow> rows;  // one per round of the section
};

struct SectionCards {
  int section = 0;
  RoundOrder order = RoundOrder::boards;
  std::vector<TableCard> tables;
  std::vector<GuideCard> guides;  // empty when everyone stays at one table in one direction
};

struct MovementCards {
  bool individual = false;
  std::vector<SectionCards> sections;
};

MovementCards movementCards(const RoundPlan& plan);

// Whether some contestant of the section plays at more than one table or in both directions.
bool needsGuideCards(const SectionPlan& section);

// Boards as the cards print them: runs of consecutive numbers as ranges, "1-3, 7, 9-10".
std::string boardRanges(const std::vector<int>& boards);

}  // namespace turnaj
