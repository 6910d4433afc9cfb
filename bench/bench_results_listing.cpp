// The results listing of a huge results file: a hundred thousand data lines, many of them
// with equal results, parsed, ranked and listed.
#include <benchmark/benchmark.h>

#include <string>

#include "core/text_fields.h"
#include "reports/results_listing.h"

namespace turnaj {
namespace {

std::string hugeResultsFile(int lines) {
  std::string text =
      "Velky turnaj\r\n24.12.2026    21:30\r\n  1   sekci\r\n  1   kol  \r\n"
      "  1.   kolo  \r\n 40   rozdani\r\n"
      "Cislo    TPSbody     TPSProc  rozd.  N   E   S   W\r\n";
  for (int i = 1; i <= lines; ++i) {
    const int points = (i * 7919) % 1000;
    text += text::rightInt(i, 5) + text::rightInt(points, 8) +
            text::rightReal(points / 10.0, 15, 4) + text::rightInt(24, 6) + "  12  12   0   0\r\n";
  }
  return text;
}

void BM_RankHugeResultsFile(benchmark::State& state) {
  const ResultsFileData file = parseResultsFile(hugeResultsFile(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(rankSingleRound(file, 0));
}
BENCHMARK(BM_RankHugeResultsFile)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ListHugeResultsFile(benchmark::State& state) {
  const std::string text = hugeResultsFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        singleRoundListing(TournamentKind::pairs, parseResultsFile(text), 1, 2, NamesFile()));
  }
}
BENCHMARK(BM_ListHugeResultsFile)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace turnaj
