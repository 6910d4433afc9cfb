#pragma once
// What the print menu and its reports work with.
#include <functional>

#include "core/output_channel.h"
#include "core/tournament.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "reports/hand_records.h"
#include "scoring/scoring_run.h"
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
  // "Publikovat" after its scoring run: the publication, which a layer above the reports
  // makes; without it the item stops after the scoring run.
  std::function<void(ReportEnv&)> publish{};
};

// "Tisk": the print menu.
void printMenu(ReportEnv& env);
// F3 of the entry screen: the current board's hand record and traveller.
void printCurrentBoard(ReportEnv& env, int board, int section);

}  // namespace turnaj
