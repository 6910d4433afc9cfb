#pragma once
// Text fields and numbers as every file, report and message writes them: texts and integers
// right-aligned in a width, texts padded or cut, blanks, and reals in fixed point with one
// rounding rule. A field longer than its width is written whole, never cut, unless cut says so.
#include <string>
#include <string_view>

namespace turnaj::text {

// The width a text takes in a field, and its first `width` characters. These two are the only
// places that know how long a character is: today one byte (code page 437).
int textWidth(std::string_view text);
std::string cutText(std::string_view text, int width);

std::string blanks(int n);                                // n blanks; none when n <= 0
std::string rightText(std::string_view text, int width);  // padded on the left
std::string leftText(std::string_view text, int width);   // padded on the right

// An integer in decimal, right-aligned in width.
std::string rightInt(long long value, int width);

// What a negative figure that rounds to zero prints as: "0.00" (dropped), or "-0.00" (kept)
// in the results and corrections files, which have always written it so.
enum class ZeroSign { dropped, kept };

// A real in fixed point with the given decimals. The value is first taken to six decimals
// more, which settles the binary noise of a figure that stands for a decimal (55.205 read back
// from a results file, the mean of two such); an exact half of the last decimal then rounds
// away from zero: 3.125 prints 3.13, -3.125 prints -3.13. A value that is not finite prints
// as 0.
std::string fixedPoint(double value, int decimals, ZeroSign zeroSign = ZeroSign::dropped);
std::string rightReal(double value, int width, int decimals, ZeroSign zeroSign = ZeroSign::dropped);

// Rounded to the nearest integer, halves away from zero.
long long roundHalfAway(double value);

// Text taken from data (a name, a title, a reason, a deal line) as a report line may hold it:
// a control character (below 32, and 127) becomes "?", so data never starts a new line or a
// control sequence in a print file or a printer job. Every other byte stays as it is: the
// letters and box drawing of code page 437, and UTF-8, whose sequences are all bytes of 128
// and above.
std::string printable(std::string_view text);

// Blanks between the words of the text files read: a space or a tab.
bool isBlank(char c);
std::string_view trimBlanks(std::string_view text);

}  // namespace turnaj::text
