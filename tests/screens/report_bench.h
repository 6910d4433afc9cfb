#pragma once
// What the screens work with, in memory (ScreenRig), and a report's surroundings for the tests
// of the report dialogues (ReportBench), with the small scored rounds of the report tests.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/output_channel.h"
#include "platform/clock.h"
#include "platform/memory_files.h"
#include "reports/board_reports_fixture.h"
#include "screens/report_env.h"
#include "support/recording_console.h"
#include "support/recording_printer.h"
#include "support/screen_rows.h"

namespace turnaj::reporttest {

// A tournament with everything a ReportEnv holds: the screen with scripted keys (the screen
// kept as it stood before every key read), files in memory, a printer that keeps every job.
struct ScreenRig {
  explicit ScreenRig(Tournament tournament = {}) : t(std::move(tournament)) {}

  Tournament t;
  TextScreen screen;
  testing::RecordingConsole console;
  Ui ui{screen, console};
  MemoryFiles files;
  FixedClock clock{DateTime{}};
  testing::RecordingPrinter printer;
  OutputChannel output{files, printer};
  ScoringState scoring;
  DealFileReader deals;
  DealAnalyzer analyzer;
  ReportEnv env{ui, files, clock, t, scoring, output, deals, analyzer};
};

// A report's surroundings: the print menu's report window and the printer as the output target
// (each report one job).
struct ReportBench : ScreenRig {
  explicit ReportBench(Tournament tournament) : ScreenRig(std::move(tournament)) {
    t.header.outputTarget = OutputTarget::printer;
    screen.setWindow(2, 6, 78, 23);
  }
  // The one job printed, without the empty line the printer starts with.
  std::string printed() const {
    EXPECT_EQ(printer.jobs.size(), 1u);
    if (printer.jobs.empty()) return "";
    EXPECT_EQ(printer.jobs[0].substr(0, 2), "\r\n");
    return printer.jobs[0].substr(2);
  }
  // Row y (1..18) of the report window.
  std::string windowRow(int y) const { return testing::trimmed(screen.rowText(5 + y, 2, 78)); }
};

}  // namespace turnaj::reporttest
