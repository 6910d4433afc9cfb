#pragma once
// The results listing and the corrections listing.
#include "screens/report_env.h"

namespace turnaj {

void printResultsListing(ReportEnv& env);      // "Vysledky", after a successful scoring run
void printCorrectionsListing(ReportEnv& env);  // "Korekce"

}  // namespace turnaj
