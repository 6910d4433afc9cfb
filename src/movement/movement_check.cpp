#include "movement/movement_check.h"

#include <cstddef>
#include <vector>

#include "core/tournament.h"

namespace turnaj {

namespace {

std::string n(int value) { return std::to_string(value); }

// Counters indexed 0..rows by 0..columns.
class Counts {
 public:
  Counts(int rows, int columns)
      : columns_(static_cast<std::size_t>(columns) + 1),
        cells_((static_cast<std::size_t>(rows) + 1) * columns_, 0) {}
  int& at(int row, int column) {
    return cells_[static_cast<std::size_t>(row) * columns_ + static_cast<std::size_t>(column)];
  }

 private:
  std::size_t columns_;
  std::vector<int> cells_;
};

class Checker {
 public:
  explicit Checker(const StandardMovement& m)
      : m_(m), numbers_(2 * m.tables), playedSet_(numbers_, m.sets), met_(numbers_, numbers_) {}

  std::string fault() {
    if (m_.tables < 1 || m_.tables > kLinesPerTraveller || m_.sets < 1 || m_.boardsPerSet < 1 ||
        m_.rounds.empty())
      return "stridani nema stoly, kola nebo krabice";
    for (int r = 0; r < m_.roundCount(); ++r) {
      if (std::string f = checkRound(r); !f.empty()) return f;
    }
    if (std::string f = checkMeetings(); !f.empty()) return f;
    return checkPlays();
  }

 private:
  int& setCell(int pair, int set) { return playedSet_.at(pair, set); }
  int& metCell(int a, int b) { return met_.at(a, b); }

  std::string checkRound(int r) {
    const std::vector<TableRound>& round = m_.rounds[static_cast<std::size_t>(r)];
    const std::string where = " v kole " + n(r + 1);
    if (static_cast<int>(round.size()) != m_.tables)
      return "kolo " + n(r + 1) + " nema vsechny stoly";
    std::vector<int> seatedAt(static_cast<std::size_t>(numbers_ + 1), 0);
    std::vector<int> tablesWithSet(static_cast<std::size_t>(m_.sets + 1), 0);
    for (int t = 1; t <= m_.tables; ++t) {
      const TableRound& tr = round[static_cast<std::size_t>(t - 1)];
      if (tr.ns < 1 || tr.ns > numbers_ || tr.ew < 1 || tr.ew > numbers_ || tr.set < 1 ||
          tr.set > m_.sets)
        return "stul " + n(t) + where + " ma cislo mimo stridani";
      if (m_.kind == MovementKind::mitchell && tr.ns != t)
        return "NS par stolu " + n(t) + where + " neni " + n(t);
      for (int pair : {tr.ns, tr.ew}) {
        if (seatedAt[static_cast<std::size_t>(pair)]++ != 0)
          return "par " + n(pair) + where + " sedi dvakrat";
        if (setCell(pair, tr.set)++ != 0)
          return "par " + n(pair) + " hraje krabici " + n(m_.firstBoard(tr.set)) + " dvakrat";
      }
      ++metCell(tr.ns, tr.ew);
      ++metCell(tr.ew, tr.ns);
      ++tablesWithSet[static_cast<std::size_t>(tr.set)];
    }
    for (int t = 1; t <= m_.tables; ++t) {
      const TableRound& tr = round[static_cast<std::size_t>(t - 1)];
      const bool shared = tablesWithSet[static_cast<std::size_t>(tr.set)] > 1;
      if (shared != tr.relay)
        return "stul " + n(t) + where +
               (shared ? " sdili krabice bez rele" : " ma rele bez sdileni");
    }
    return "";
  }

  std::string checkMeetings() {
    for (int a = 1; a <= numbers_; ++a)
      for (int b = a + 1; b <= numbers_; ++b) {
        const int times = metCell(a, b);
        if (times > 1) return "pary " + n(a) + " a " + n(b) + " se potkaji dvakrat";
        if (times == 0 && m_.kind == MovementKind::howell)
          return "pary " + n(a) + " a " + n(b) + " se nepotkaji";
      }
    return "";
  }

  // Only tables where both pairs play count: the missing pair's tables have no row.
  std::string checkPlays() {
    std::vector<int> plays(static_cast<std::size_t>(m_.sets + 1), 0);
    for (const std::vector<TableRound>& round : m_.rounds)
      for (const TableRound& tr : round)
        if (m_.plays(tr.ns) && m_.plays(tr.ew)) ++plays[static_cast<std::size_t>(tr.set)];
    for (int s = 1; s <= m_.sets; ++s) {
      const int times = plays[static_cast<std::size_t>(s)];
      if (times > kLinesPerTraveller)
        return "krabice " + n(m_.firstBoard(s)) + " se hraje vic nez 19krat";
      if (times != plays[1])
        return "krabice " + n(m_.firstBoard(s)) + " se hraje " + n(times) + "krat, krabice 1 " +
               n(plays[1]) + "krat";
    }
    return "";
  }

  const StandardMovement& m_;
  int numbers_;
  Counts playedSet_;  // [pair][set]: how often the pair has played the set
  Counts met_;        // [pair][pair]: how often the two have met
};

}  // namespace

std::string movementFault(const StandardMovement& m) { return Checker(m).fault(); }

}  // namespace turnaj
