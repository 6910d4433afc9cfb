#pragma once
// Names and other data bytes are drawn as their glyphs: a control byte in a tournament name
// must never move the cursor or reach the terminal as a control code.
#include <string_view>

#include "platform/text_screen.h"

namespace turnaj {

inline void writeData(TextScreen& screen, std::string_view bytes) {
  for (char c : bytes) screen.putGlyph(static_cast<std::uint8_t>(c));
}

}  // namespace turnaj
