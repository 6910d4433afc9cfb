#pragma once
// A screen, a scripted keyboard and the toolkit over them, for the toolkit's tests.
#include <string_view>

#include "platform/scripted_console.h"
#include "platform/text_screen.h"
#include "ui/ui.h"

namespace turnaj {

struct UiRig {
  explicit UiRig(std::string_view script = "") : console(script) {}
  TextScreen screen;
  ScriptedConsole console;
  Ui ui{screen, console};
};

// Fills the screen with a pattern of characters and attributes, so a restored area shows.
inline void fillPattern(TextScreen& screen) {
  for (int y = 1; y <= kScreenHeight; ++y)
    for (int x = 1; x <= kScreenWidth; ++x)
      screen.setCell(x, y,
                     Cell{static_cast<std::uint8_t>('a' + (x + y) % 26),
                          static_cast<std::uint8_t>((x * 7 + y) % 128)});
}

}  // namespace turnaj
