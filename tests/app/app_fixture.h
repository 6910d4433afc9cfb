#pragma once
// The whole program on in-memory files and a scripted keyboard.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/tournament_file.h"
#include "platform/memory_files.h"
#include "platform/scripted_console.h"
#include "support/recording_console.h"
#include "support/screen_rows.h"
#include "support/tournaments.h"

namespace turnaj::testing {

class NullPrinter : public Printer {
 public:
  bool print(const std::string& /*text*/) override { return true; }
};

struct AppFixture {
  RecordingConsole console;
  MemoryFiles files;
  FixedClock clock{DateTime{}};
  NullPrinter printer;
  App app{console, files, clock, printer};
  int exitCode = -1;
  bool ranOut = false;

  // Runs the program until it ends or the keys run out.
  void run(const std::vector<std::string>& args, const std::string& keys) {
    console.type(keys);
    try {
      exitCode = app.run(args);
    } catch (const ScriptExhausted&) {
      ranOut = true;
    }
  }

  std::string row(int y) const { return trimmed(app.screen.rowText(y)); }
  // The text of the common message box (columns 10-70, rows 10-12) in every screen that
  // waited for a key, in order; screens without the box are left out.
  std::vector<std::string> boxTexts() const {
    std::vector<std::string> out;
    for (const TextScreen& s : console.seen) {
      if (hasBox(s, 10, 10, 70, 12)) {
        std::string t = trimmed(s.rowText(11, 11, 69));
        if (out.empty() || out.back() != t) out.push_back(t);
      }
    }
    return out;
  }
  // Some screen that waited for a key read text in row y, columns x1 to x2 (the main frame's
  // inner columns unless told), blanks at the end not counted.
  bool saw(int y, const std::string& text, int x1 = 2, int x2 = 78) const {
    return std::ranges::any_of(
        console.seen, [&](const TextScreen& s) { return trimmed(s.rowText(y, x1, x2)) == text; });
  }

  // A tournament file made the way the program makes it.
  void makeTournament(const std::string& name, int rounds, int sections, int kind,
                      const std::string& title = "Turnaj") {
    Tournament t = testing::makeTournament({.sections = sections,
                                            .boards = 40,
                                            .kind = static_cast<TournamentKind>(kind),
                                            .rounds = rounds,
                                            .fileName = name,
                                            .name = title});
    applySettingsDefaults(t.header);
    if (!allocateTravellers(t).ok() || !createTournamentFile(files, t).ok())
      throw std::runtime_error("the tournament file could not be made");
  }
  std::uint8_t fileByte(const std::string& name, std::size_t at) const {
    return static_cast<std::uint8_t>(files.data.at(name).at(at));
  }
};

}  // namespace turnaj::testing
