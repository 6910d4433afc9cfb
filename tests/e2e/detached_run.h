#pragma once
// The program under test run as a script runs it (testing::runDetached).
#include <string>
#include <vector>

#include "support/process.h"

namespace turnaj::e2e {

using testing::Ran;
using testing::runDetached;

// The program under test with args.
inline Ran runTurnaj(const std::string& dir, const std::vector<std::string>& args) {
  std::vector<std::string> command{TURNAJ_BINARY};
  command.insert(command.end(), args.begin(), args.end());
  return runDetached(dir, command);
}

}  // namespace turnaj::e2e
