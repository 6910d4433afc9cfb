#pragma once
// What the print menu, its reports and the entry screen's print key work with.
#include "core/output_channel.h"
#include "core/tournament.h"
#include "deals/deal_file.h"
#include "deals/double_dummy.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "scoring/session_totals.h"
#include "ui/ui.h"

namespace turnaj {

struct ReportEnv {
  Ui& ui;
  Files& files;
  const Clock& clock;
  Tournament& tournament;
  ScoringState& scoring;
  OutputChannel& output;
  DealFileReader& deals;
  DealAnalyzer& analyzer;  // the analyses of the run, kept by the deal's cards
};

// "Tisk": the print menu.
void printMenu(ReportEnv& env);
// F3 of the entry screen: the current board's hand record and traveller.
void printCurrentBoard(ReportEnv& env, int board, int section);

}  // namespace turnaj
