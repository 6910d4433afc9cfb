// The double-dummy analysis of a 40-board PBN file written by a dealing program: the program's
// whole path (reading the file's text, solving the tables together, the par of each board) side
// by side with the solver's own batch call and par over the same deals, on all cores and at the
// program's bound (kSolverMaxThreads threads in kSolverMaxMemoryMB). The goal: the program
// within twice the library's time at the same bound.
#include <benchmark/benchmark.h>
#include <dds/dll.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "deals/double_dummy.h"
#include "deals/pbn.h"

namespace turnaj {
namespace {

std::string dealerFile() {
  std::ifstream in(std::string(TURNAJ_TESTDATA) + "/deals/dealer40.pbn", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void programAnalysis(benchmark::State& state) {
  const std::string text = dealerFile();
  for (auto _ : state) {
    DealAnalyzer analyzer;  // a new run each time: nothing cached
    std::vector<DealRecord> records;
    for (auto& [board, record] : parsePbnDeals(text)) records.push_back(record);
    auto analyses = analyzer.analyse(records);
    benchmark::DoNotOptimize(analyses.data());
    if (analyses.size() != 40 || analyses[39].status != AnalysisStatus::analysed)
      state.SkipWithError("the 40 deals were not analysed");
  }
}

// The library's call over all cores (bounded false: as many threads as it likes), or within the
// program's bound.
void libraryBatchCall(benchmark::State& state, bool bounded) {
  // The deals and their dealers and vulnerabilities as the library takes them, prepared
  // outside the measured loop.
  auto deals = std::make_unique<ddTableDealsPBN>();
  std::vector<std::pair<int, int>> dealerAndVulnerability;
  const std::string vulnerabilities[] = {"None", "All", "NS", "EW"};
  for (const PbnGame& game : parsePbnGames(dealerFile())) {
    std::strncpy(deals->deals[deals->noOfTables++].cards, game.tag("Deal")->c_str(), 79);
    int dealer = static_cast<int>(std::string("NESW").find(game.tag("Dealer")->at(0)));
    int vulnerability = 0;
    while (vulnerabilities[vulnerability] != *game.tag("Vulnerable")) ++vulnerability;
    dealerAndVulnerability.emplace_back(dealer, vulnerability);
  }
  if (bounded) {
    SetResources(kSolverMaxMemoryMB, kSolverMaxThreads);
  } else {
    SetMaxThreads(0);
  }
  auto results = std::make_unique<ddTablesRes>();
  auto pars = std::make_unique<allParResults>();
  int everyStrain[DDS_STRAINS] = {0, 0, 0, 0, 0};
  for (auto _ : state) {
    if (CalcAllTablesPBN(deals.get(), -1, everyStrain, results.get(), pars.get()) !=
        RETURN_NO_FAULT)
      state.SkipWithError("the library refused the batch");
    for (int i = 0; i < deals->noOfTables; ++i) {
      parResultsMaster par{};
      DealerParBin(&results->results[i], &par, dealerAndVulnerability[i].first,
                   dealerAndVulnerability[i].second);
      benchmark::DoNotOptimize(par.score);
    }
  }
}

// Wall time: the work runs in the library's threads, not in the measuring one.
BENCHMARK_CAPTURE(libraryBatchCall, allCores, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(libraryBatchCall, bounded, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
// The program at its own bound, set when it loads the solver.
BENCHMARK(programAnalysis)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace turnaj
