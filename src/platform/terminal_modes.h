#pragma once
// The terminal's modes (termios): those it had kept, the raw ones the program reads keys in,
// and the way back.
namespace turnaj::terminal_modes {

// Keeps the modes standard input has now, for restore.
void save();
// Keys are the program's: no signals, no flow control, no translation of CR or 8-bit bytes.
// A line feed sent moves the cursor straight down, as the painter counts on.
void makeRaw();
// The kept modes back, when there are any; safe in a signal handler.
void restore();
// Nothing kept any more.
void forget();

}  // namespace turnaj::terminal_modes
