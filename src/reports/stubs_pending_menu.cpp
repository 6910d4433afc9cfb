#include <stdexcept>

#include "reports/report_env.h"

namespace turnaj {
void printMenu(ReportEnv&) { throw std::logic_error("pending: print menu"); }
}  // namespace turnaj
