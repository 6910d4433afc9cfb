#pragma once
// The box-drawing characters of code page 437 the screens are built from.
#include <cstdint>

namespace turnaj::glyph {

// Double lines: the frames of windows, menus and message boxes.
inline constexpr std::uint8_t kDoubleTopLeft = 201;
inline constexpr std::uint8_t kDoubleTopRight = 187;
inline constexpr std::uint8_t kDoubleBottomLeft = 200;
inline constexpr std::uint8_t kDoubleBottomRight = 188;
inline constexpr std::uint8_t kDoubleHorizontal = 205;
inline constexpr std::uint8_t kDoubleVertical = 186;

// Single lines: the table of the entry screen.
inline constexpr std::uint8_t kTopLeft = 218;
inline constexpr std::uint8_t kTopTee = 194;
inline constexpr std::uint8_t kTopRight = 191;
inline constexpr std::uint8_t kLeftTee = 195;
inline constexpr std::uint8_t kCross = 197;
inline constexpr std::uint8_t kRightTee = 180;
inline constexpr std::uint8_t kBottomLeft = 192;
inline constexpr std::uint8_t kBottomTee = 193;
inline constexpr std::uint8_t kBottomRight = 217;
inline constexpr std::uint8_t kHorizontal = 196;
inline constexpr std::uint8_t kVertical = 179;

}  // namespace turnaj::glyph
