#include <stdexcept>

#include "reports/report_env.h"

namespace turnaj {
void printMenu(ReportEnv&) { throw std::logic_error("pending: print menu"); }
}  // namespace turnaj

#include "reports/results_reports.h"

namespace turnaj {
void printResultsListing(ReportEnv&) { throw std::logic_error("pending: results listing"); }
void printCorrectionsListing(ReportEnv&) { throw std::logic_error("pending: corrections listing"); }
}  // namespace turnaj
