#include "movement/movement_writer.h"

#include <cstddef>

#include "core/text_fields.h"
#include "movement/movement_parser.h"

namespace turnaj {

namespace {

using text::blanks;
using text::rightInt;

constexpr const char* kLineEnd = "\r\n";

// A pair-style row: columns 1-3 blank, the table in 4-9, NS 10-14, EW 20-24, the relay field
// 30-34, the line-up in 45-46; the fields of the individual's South and West hold 0.
std::string pairRow(int table, int ns, int ew, bool relay, int lineup) {
  return rightInt(table, 9) + rightInt(ns, 5) + rightInt(0, 5) + rightInt(ew, 5) + rightInt(0, 5) +
         rightInt(relay ? 1 : 0, 5) + blanks(10) + rightInt(lineup, 2);
}

}  // namespace

std::string formatMovementFile(const StandardMovement& m, int sections, int firstNumber) {
  std::string out;
  for (int s = 1; s <= sections; ++s) {
    const char letter = static_cast<char>('A' + s - 1);
    const int base = firstNumber + (s - 1) * m.pairs - 1;
    for (int set = 1; set <= m.sets; ++set) {
      std::string rows;
      for (int t = 1; t <= m.tables; ++t)
        for (int r = 1; r <= m.roundCount(); ++r) {
          const TableRound& tr =
              m.rounds[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(t - 1)];
          if (tr.set != set || !m.plays(tr.ns) || !m.plays(tr.ew)) continue;
          rows += pairRow(t, base + tr.ns, base + tr.ew, tr.relay, r + 1) + kLineEnd;
        }
      for (int b = m.firstBoard(set); b < m.firstBoard(set + 1); ++b) {
        // A separator opens the file and stands between blocks; the last block ends the file.
        out += std::string(kMovementSeparator) + kLineEnd;
        out += std::string(1, letter) + "  sekce " + letter + kLineEnd;
        out += std::to_string(b) + kLineEnd;
        out += rows;
      }
    }
  }
  return out;
}

}  // namespace turnaj
