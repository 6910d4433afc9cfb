#pragma once
// The traveller entry screen: one board of one section at a time, 19 lines.
#include <cstdint>

#include "screens/report_env.h"

namespace turnaj {

// F3 prints the current board's hand record and traveller, unless the screen was opened from
// a report that holds the output channel open (the print opens the channel itself).
enum class PrintKey : std::uint8_t { prints, off };

// Runs the screen at board, section and line (0: the first empty line) until Esc or F10.
void enterResults(ReportEnv& env, int board, int section, int line,
                  PrintKey printKey = PrintKey::prints);
// The same over the screen showing, which comes back whole, frames, window and colours, once
// the director leaves it: for a fault found by a check, to be mended on the spot.
void enterResultsOver(ReportEnv& env, int board, int section, int line, PrintKey printKey);

}  // namespace turnaj
