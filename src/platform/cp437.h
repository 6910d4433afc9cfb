#pragma once
// Code page 437, the PC character set the program's data and screens are written in, and the
// Unicode glyph each byte is drawn with on the terminal.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace turnaj {

// The glyph drawn for a byte. Bytes below 32 and 127 have glyphs of their own (smileys,
// arrows, the house), so no data byte is ever sent to the terminal as a control code; byte 0
// is drawn as a blank.
char32_t cp437Glyph(std::uint8_t byte);

// The byte a typed Unicode character stands for, when the character set has one and it is a
// printable character (32 to 126 or 128 to 255); nullopt otherwise.
std::optional<std::uint8_t> cp437FromUnicode(char32_t c);

// Text of the character set as UTF-8, for programs that read UTF-8 (the print spooler): bytes
// below 128 stay as they are (CR and LF end the lines), the others become their glyphs.
std::string cp437ToUtf8(std::string_view text);

}  // namespace turnaj
