#pragma once
// The tournament of the core's tests on a screen with a recording keyboard, for the screens
// that show what storage came to.
#include <string>

#include "core/core_fixture.h"
#include "platform/text_screen.h"
#include "support/recording_console.h"
#include "support/screen_rows.h"
#include "ui/ui.h"

namespace turnaj::testing {

struct ScreenFixture : CoreFixture {
  explicit ScreenFixture(int rounds = 2, int sections = 1) : CoreFixture(rounds, sections) {
    screen.setWindow(2, 6, 78, 23);
  }

  // The text of the common message box (columns 10-70, rows 10-12) as last shown.
  std::string boxText() const { return trimmed(console.lastPresented.rowText(11, 11, 69)); }
  std::string row(int y) const { return trimmed(screen.rowText(y)); }

  TextScreen screen;
  RecordingConsole console;
  Ui ui{screen, console};
};

}  // namespace turnaj::testing
