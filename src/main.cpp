// Hands the arguments to the App's start; everything else is the App's.
#include <string>
#include <vector>

#include "app/program.h"

int main(int argc, char** argv) {
  return turnaj::runProgram(std::vector<std::string>(argv + 1, argv + argc));
}
