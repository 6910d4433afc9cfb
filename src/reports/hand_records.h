#pragma once
// Hand records from the deal file (.ROZ, "#" replaced by the round), one text line per board,
// read in one pass for ascending boards.
#include <string>
#include <vector>

namespace turnaj {

class DealFileReader {
 public:
  // Marks the deal file closed; the next read opens it anew.
  void close() {
    open_ = false;
    lines_.clear();
    position_ = 0;
  }
  bool isOpen() const { return open_; }

 private:
  friend struct DealFileAccess;
  bool open_ = false;
  std::string name_;
  std::vector<std::string> lines_;
  std::size_t position_ = 0;
};

}  // namespace turnaj
