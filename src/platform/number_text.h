#pragma once
// Numbers as every file, report, message and field writes them: integers right-aligned in a
// width and reals in fixed point with one rounding rule. A number is digits, a sign and a
// point, one cell each, so widths here count bytes; the text fields of the tournament core
// (core/text_fields.h) build on these, and the field editors below the core use them as well.
// A number wider than its field is written whole.
#include <string>

namespace turnaj::text {

std::string blanks(int n);  // n blanks; none when n <= 0

// An integer in decimal, right-aligned in width.
std::string rightInt(long long value, int width);
// rightInt appended to out, for files of many numbers: no string of its own per number.
void appendRightInt(std::string& out, long long value, int width);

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
void appendRightReal(std::string& out, double value, int width, int decimals,
                     ZeroSign zeroSign = ZeroSign::dropped);

// Rounded to the nearest integer, halves away from zero.
long long roundHalfAway(double value);

}  // namespace turnaj::text
