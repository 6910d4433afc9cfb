#pragma once
// Code page 437, the PC character set the program's data and screens are written in, and the
// Unicode glyph each byte is drawn with on the terminal.
#include <cstdint>
#include <optional>

namespace turnaj {

// The glyph drawn for a byte. Bytes below 32 and 127 have glyphs of their own (smileys,
// arrows, the house), so no data byte is ever sent to the terminal as a control code; byte 0
// is drawn as a blank.
char32_t cp437Glyph(std::uint8_t byte);

// The byte a typed Unicode character stands for, when the character set has one and it is a
// printable character (32 to 126 or 128 to 255); nullopt otherwise.
std::optional<std::uint8_t> cp437FromUnicode(char32_t c);

}  // namespace turnaj
