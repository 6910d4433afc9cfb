#pragma once
// What every file of the publication makes of text from data (names, the tournament's name,
// reasons): UTF-8 whose characters are all to be seen. A control character (Unicode's Cc class,
// C1 included), the line and paragraph separators and a byte that is no character become "?",
// so no name can break a line of the PBN file, a row of the federation's file or a page.
#include <string>
#include <string_view>

#include "platform/text_encoding.h"

namespace turnaj {

std::string visibleText(std::string_view text, TextEncoding encoding);

}  // namespace turnaj
