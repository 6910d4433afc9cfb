#pragma once
// The printer is the system's print spooler: CUPS through its lp command, started without a
// shell with an argument vector; one report is one print job on the default destination,
// handed over on lp's standard input.
#include <string>
#include <vector>

namespace turnaj {

class Printer {
 public:
  virtual ~Printer() = default;
  // Sends one report, in UTF-8; false when the spooler could not be started or refused the job.
  virtual bool print(const std::string& text) = 0;
};

class SpoolerPrinter : public Printer {
 public:
  explicit SpoolerPrinter(std::vector<std::string> command = {"lp", "-s"})
      : command_(std::move(command)) {}
  bool print(const std::string& text) override;

 private:
  std::vector<std::string> command_;
};

}  // namespace turnaj
