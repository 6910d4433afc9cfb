#pragma once
// The reports of the print menu other than the results and corrections listings.
#include "screens/report_env.h"

namespace turnaj {

void printNamesList(ReportEnv& env);     // "Jmena soutezicich"
void printTravellers(ReportEnv& env);    // "Zapisove listky"
void printFrequencies(ReportEnv& env);   // "Frekvence"
void printDenseListing(ReportEnv& env);  // "Husty opis"
void printScoreCards(ReportEnv& env);    // "Soukrome vysledky", after a successful scoring run
void printTableCards(ReportEnv& env);    // "Karty stolu": table cards, guide cards or both

}  // namespace turnaj
