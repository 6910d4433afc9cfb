#pragma once
// "Publikovat" of the print menu, after a successful scoring run: the folder is asked for, the
// publication written there, and the feedback line says what was written and where.
#include "screens/report_env.h"

namespace turnaj {

void publishRound(ReportEnv& env);

}  // namespace turnaj
