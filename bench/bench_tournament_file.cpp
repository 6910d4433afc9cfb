// Creating the largest tournament (255 rounds, 20 sections: about 121 MB) on the disk, with the
// progress lines drawn as the director sees them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/tournament_file.h"
#include "platform/scripted_console.h"
#include "screens/storage_screen.h"

namespace {

void createLargest(benchmark::State& state) {
  using namespace turnaj;
  char dirTemplate[] = "/tmp/turnaj-bench-XXXXXX";
  const char* dir = mkdtemp(dirTemplate);
  if (!dir) {
    state.SkipWithError("no temporary directory");
    return;
  }
  TextScreen screen;
  ScriptedConsole console;
  Ui ui(screen, console);
  DiskFiles files;
  Tournament t;
  t.fileName = std::string(dir) + "/BIG.LIS";
  t.header.roundCount = 255;
  t.header.sectionCount = 20;
  t.header.boardCount = 40;
  applySettingsDefaults(t.header);
  for (auto _ : state) {
    if (!allocateTravellers(t, boardCounter(ui)).ok() ||
        !createTournamentFile(files, t, creationCounter(ui)).ok()) {
      state.SkipWithError("create failed");
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kRecordSize) * (1 + 255 * 40 * 20));
  state.counters["presents"] = console.presentCount;
  std::remove(t.fileName.c_str());
  std::remove(dir);
}

}  // namespace

BENCHMARK(createLargest)->Unit(benchmark::kMillisecond)->Iterations(3);
