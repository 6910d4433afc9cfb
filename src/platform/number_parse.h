#pragma once
// Reading numbers typed by the director or found in input files: an optional sign and decimal
// digits, leading blanks skipped, anything else (a trailing blank too) fails. Shared by the
// field editors, the entry screen and the file readers, so it knows nothing of the screen.
#include <string>
#include <string_view>

namespace turnaj {

bool parseInteger(const std::string& text, long& value);
// Digits with at most one decimal point; no exponent, and a decimal comma never counts.
bool parseReal(const std::string& text, double& value);

// A whole word of the results and names files, as they have always been read: an optional
// "+", then a number as std::from_chars reads it (a "-" of its own, no exponent for a real).
bool parseWordInteger(std::string_view word, long& value);
bool parseWordReal(std::string_view word, double& value);

}  // namespace turnaj
