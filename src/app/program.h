#pragma once
// The start of every run: the command line is read first, and only the director's run at the
// terminal sets the terminal up.
#include <string>
#include <vector>

namespace turnaj {

// The whole run for the arguments after the program's name; returns the exit code.
int runProgram(const std::vector<std::string>& args);

}  // namespace turnaj
