#pragma once
// Deal files under testdata/deals/.
#include <fstream>
#include <sstream>
#include <string>

namespace turnaj::dealtest {

inline std::string dealFile(const std::string& name) {
  std::ifstream in(std::string(TURNAJ_TESTDATA) + "/deals/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace turnaj::dealtest
