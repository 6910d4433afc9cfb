#pragma once
// Laying out a message in its box: lines broken between words, and a file name shortened
// from the left when the whole message would not fit otherwise. Pure.
#include <string>
#include <string_view>
#include <vector>

namespace turnaj {

// The lines of a message in an area `width` characters wide. CR LF (or a CR or LF alone) ends
// a line; a longer line breaks at its last blank that fits, the blanks there dropped; a word
// longer than the width breaks at the edge.
std::vector<std::string> messageLines(std::string_view text, int width);

// The text with fileName, where it stands in it, shortened from the left behind "..." as
// little as makes the text take at most `rows` lines of `width`, so the end of the name (the
// file's own name) stays. A text that fits, or that does not hold the name, is returned as it
// is.
std::string fitFileName(const std::string& text, std::string_view fileName, int width, int rows);

}  // namespace turnaj
