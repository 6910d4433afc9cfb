#pragma once
// A printer that keeps every job it is given, and can be made to refuse them. Needs platform.
#include <string>
#include <vector>

#include "platform/printer.h"

namespace turnaj::testing {

class RecordingPrinter : public Printer {
 public:
  bool print(const std::string& text) override {
    jobs.push_back(text);
    return works;
  }
  std::vector<std::string> jobs;
  bool works = true;
};

}  // namespace turnaj::testing
