#pragma once
// Text fields and numbers as every file, report and message writes them: texts right-aligned
// in a width, padded or cut, and, from platform/number_text.h in the same namespace, blanks,
// integers and reals in fixed point with one rounding rule. A field longer than its width is
// written whole, never cut, unless cut says so.
#include <string>
#include <string_view>
#include <vector>

#include "platform/number_text.h"
#include "platform/text_encoding.h"

namespace turnaj::text {

// The width a text takes in a field, and its first `width` characters. These two are the only
// places that know how long a character is: one byte in code page 437, the program's own text;
// one letter in UTF-8 text from a file (a name from the names file), never cut inside a letter.
int textWidth(std::string_view text, TextEncoding encoding = TextEncoding::cp437);
std::string cutText(std::string_view text, int width, TextEncoding encoding = TextEncoding::cp437);

// Padded on the left, or on the right, to width characters of the text's encoding.
std::string rightText(std::string_view text, int width,
                      TextEncoding encoding = TextEncoding::cp437);
std::string leftText(std::string_view text, int width, TextEncoding encoding = TextEncoding::cp437);
// Right-aligned in exactly width characters of code page 437, for a column on the screen: a
// text wider than that is cut and ends in the mark "\xAF" (a double angle), so it never runs
// into the next column. Where the whole value matters, a file keeps it.
std::string fitText(std::string_view text, int width);

// Text taken from data (a name, a title, a reason, a deal line) as a report line may hold it:
// a control character (below 32, and 127) becomes "?", so data never starts a new line or a
// control sequence in a print file or a printer job. Every other byte stays as it is: the
// letters and box drawing of code page 437, and UTF-8, whose sequences are all bytes of 128
// and above.
std::string printable(std::string_view text);

// Blanks between the words of the text files read: a space or a tab.
bool isBlank(char c);
std::string_view trimBlanks(std::string_view text);
// The words of a line, between its blanks.
std::vector<std::string_view> words(std::string_view line);

}  // namespace turnaj::text
