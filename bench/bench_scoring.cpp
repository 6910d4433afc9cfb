// Scoring speed on the largest round the tournament file holds: 40 boards of 20 sections of
// 19 tables, every table with a result.
#include <benchmark/benchmark.h>

#include <random>

#include "core/output_channel.h"
#include "platform/clock.h"
#include "platform/memory_files.h"
#include "platform/scripted_console.h"
#include "platform/text_screen.h"
#include "scoring/average_plus.h"
#include "scoring/board_scoring.h"
#include "scoring/checks.h"
#include "scoring/results_file.h"
#include "scoring/session_totals.h"
#include "screens/scoring_screen.h"
#include "ui/ui.h"

namespace turnaj {
namespace {

Tournament fullRound() {
  Tournament t;
  t.fileName = "BENCH.LIS";
  t.header.name = "Bench";
  t.header.sectionCount = kMaxSections;
  t.header.boardCount = kMaxBoards;
  t.header.roundCount = 1;
  t.header.kind = static_cast<std::uint8_t>(TournamentKind::pairs);
  t.travellers.assign(static_cast<std::size_t>(kMaxSections * kMaxBoards), Traveller{});
  std::mt19937 rng(1);
  std::uniform_int_distribution<int> score(-150, 150);
  for (int b = 1; b <= kMaxBoards; ++b) {
    for (int s = 1; s <= kMaxSections; ++s) {
      for (int j = 1; j <= kLinesPerTraveller; ++j) {
        TravellerLine& l = t.traveller(b, s).line(j);
        const int base = (s - 1) * 2 * kLinesPerTraveller;
        l.numbers = {static_cast<std::int16_t>(base + j), 0,
                     static_cast<std::int16_t>(base + kLinesPerTraveller + j), 0};
        const int v = score(rng) * 5;
        l.score = {static_cast<std::int16_t>(v), static_cast<std::int16_t>(-v)};
        l.scoreKind = {ScoreKind::points, ScoreKind::points};
        if (j == 7 && b % 5 == 0) l.scoreKind = {ScoreKind::adjusted60, ScoreKind::adjusted40};
      }
    }
  }
  return t;
}

void BM_ScoreFullBoard(benchmark::State& state) {
  Tournament t = fullRound();
  for (auto _ : state) {
    benchmark::DoNotOptimize(scoreBoardInPlace(t, 1));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ScoreFullBoard);

void BM_ChecksFullBoard(benchmark::State& state) {
  Tournament t = fullRound();
  for (auto _ : state) {
    benchmark::DoNotOptimize(findDuplicatePlayer(t, 1));
    benchmark::DoNotOptimize(findIncompleteLine(t, 1));
  }
}
BENCHMARK(BM_ChecksFullBoard);

// The pure half of a whole scoring run: both checks over every board, scoring, summing, the
// average-plus rule, the corrections and both results files' text.
void BM_ScoringRunFullRound(benchmark::State& state) {
  Tournament t = fullRound();
  const DateTime when{22, 12, 2026, 17, 0};
  for (auto _ : state) {
    for (int b = 1; b <= t.boards(); ++b) {
      if (findDuplicatePlayer(t, b)) state.SkipWithError("duplicate");
    }
    for (int b = 1; b <= t.boards(); ++b) {
      if (findIncompleteLine(t, b)) state.SkipWithError("incomplete");
    }
    for (int b = 1; b <= t.boards(); ++b) scoreBoardInPlace(t, b);
    ContestantTotals totals{};
    Corrections corrections;
    parseCorrectionsFile("", t.header.roundCount, corrections);
    sumBoardResults(t, totals);
    applyAveragePlusPure(t, totals, corrections);
    finishTotals(t, totals, corrections);
    benchmark::DoNotOptimize(formatMatchpointFile(t, totals, when));
    benchmark::DoNotOptimize(formatImpFile(t, totals, when));
    benchmark::DoNotOptimize(formatCorrectionsFile(corrections));
  }
}
BENCHMARK(BM_ScoringRunFullRound)->Unit(benchmark::kMillisecond);

// The whole run as the print menu starts it: progress on the screen, the corrections and
// both results files written through the file layer (in memory here).
void BM_ScoringRunThroughScreenAndFiles(benchmark::State& state) {
  Tournament t = fullRound();
  TextScreen screen;
  ScriptedConsole console;
  Ui ui{screen, console};
  MemoryFiles files;
  FixedClock clock{DateTime{22, 12, 2026, 17, 0}};
  ScoringState scoring;
  class NoPrinter : public Printer {
   public:
    bool print(const std::string& /*text*/) override { return false; }
  } printer;
  OutputChannel output{files, printer};
  DealFileReader deals;
  DealAnalyzer analyzer;
  ReportEnv env{ui, files, clock, t, scoring, output, deals, analyzer};
  resetCorrections(scoring.corrections, files, t);
  for (auto _ : state) {
    screen.setWindow(2, 6, 78, 23);
    screen.clearWindow();
    if (!scoringRun(env)) state.SkipWithError("run failed");
  }
}
BENCHMARK(BM_ScoringRunThroughScreenAndFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace turnaj
