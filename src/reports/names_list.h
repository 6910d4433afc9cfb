#pragma once
// "Jmena soutezicich": the names file JMENA.TXT printed as it is.
#include <string>

#include "platform/text_file.h"

namespace turnaj {

// Every line of the file, cut to 255 characters, with CR LF; blank lines stay. The text is in
// the file's own encoding.
std::string formatNamesList(const TextFile& file);

}  // namespace turnaj
