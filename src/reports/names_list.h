#pragma once
// "Jmena soutezicich": the names file JMENA.TXT printed as it is.
#include <string>

namespace turnaj {

inline constexpr const char* kNamesFileName = "JMENA.TXT";

// Every line of the file, cut to 255 characters, with CR LF; blank lines stay.
std::string formatNamesList(const std::string& fileText);

}  // namespace turnaj
