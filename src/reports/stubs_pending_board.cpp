#include <stdexcept>

#include "reports/report_env.h"

namespace turnaj {
void printCurrentBoard(ReportEnv&, int, int) { throw std::logic_error("pending: board print"); }
}  // namespace turnaj

#include "reports/board_reports.h"

namespace turnaj {
void printNamesList(ReportEnv&) { throw std::logic_error("pending: names list"); }
void printTravellers(ReportEnv&) { throw std::logic_error("pending: traveller print"); }
void printFrequencies(ReportEnv&) { throw std::logic_error("pending: frequencies"); }
void printDenseListing(ReportEnv&) { throw std::logic_error("pending: dense listing"); }
void printScoreCards(ReportEnv&) { throw std::logic_error("pending: score cards"); }
}  // namespace turnaj
