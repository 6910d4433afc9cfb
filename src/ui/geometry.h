#pragma once
// The fixed places of the screens: the windows and message boxes more than one screen uses.
// A rectangle has the form of a window: absolute columns and rows, both corners included.
#include "platform/text_screen.h"

namespace turnaj {

using Rect = Window;

inline constexpr Rect kWholeScreen{1, 1, kScreenWidth, kScreenHeight};
// Every row but the last: the window the menus leave behind, and the corrections editor's.
inline constexpr Rect kAllButLastRow{1, 1, kScreenWidth, kScreenHeight - 1};
// The inner area of the main frame, below the menu bar: the window in which the screens of
// the main menu's items write their dialogue.
inline constexpr Rect kMainWindow{2, 6, 78, 23};

// Message boxes, border included.
// One line of up to 59 characters: a file that cannot be opened, read or written, and the
// questions about a file.
inline constexpr Rect kFileMessageBox{10, 10, 70, 12};
// Two lines below the middle: the printer's failure and the settings' refusals.
inline constexpr Rect kLowerMessageBox{10, 13, 70, 16};
// Two lines near the top: too little memory, and the faults the traveller checks find.
inline constexpr Rect kUpperMessageBox{10, 5, 70, 8};
// A screen asked for while no tournament is open.
inline constexpr Rect kNotLoadedBox{10, 10, 40, 12};

}  // namespace turnaj
