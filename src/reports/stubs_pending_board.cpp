#include <stdexcept>

#include "reports/report_env.h"

namespace turnaj {
void printCurrentBoard(ReportEnv&, int, int) { throw std::logic_error("pending: board print"); }
}  // namespace turnaj
