#pragma once
// Hand records from the deal file (.ROZ, "#" replaced by the round), one text line per board,
// read in one pass for ascending boards.
#include <array>
#include <string>
#include <vector>

#include "platform/files.h"

namespace turnaj {

class OutputChannel;
struct Tournament;

constexpr int kDiagramWidth = 35;
constexpr int kDiagramHeight = 11;

// One parsed line of the deal file.
struct DealRecord {
  // North 0-3, South 4-7, West 8-11, East 12-15; each exactly 9 characters.
  std::array<std::string, 16> suitText;
  std::string numberText;  // positions 1-2, printed as they are
  char vulnerability = ';';
  char dealer = ';';
};

// Positions beyond the end of the line (and after 79) read as ";", so a short line gives voids.
DealRecord parseDealLine(const std::string& line);
// The 11 lines of 35 characters of one framed diagram.
std::array<std::string, kDiagramHeight> formatDealDiagram(const DealRecord& r);
// The diagrams side by side, centred in blockWidth (at least 35) columns; CR LF line ends.
std::string formatHandRecords(const std::vector<DealRecord>& records, int blockWidth);
// The deal file name of a round: every "#" of the setting replaced by the round number.
std::string dealFileNameFor(const std::string& setting, int round);

// The deal file's read position. The file is read whole when opened and then walked line by
// line, so ascending boards cost one pass and a lower board rewinds to the start.
class DealFileReader {
 public:
  // openDealFile: (re)opens the round's file; false (and closed) when the setting is empty or
  // the file cannot be read.
  bool open(Files& files, const std::string& dealFileNameSetting, int round);
  // closeDealFile: the next read opens the file anew, so a changed file or round is seen.
  void close() {
    open_ = false;
    lines_.clear();
    position_ = 0;
  }
  bool isOpen() const { return open_; }

  // The records of `count` consecutive boards from `board` on, opening the file when it is
  // closed; empty when it cannot be opened or does not hold them all.
  std::vector<DealRecord> read(Files& files, const std::string& dealFileNameSetting, int round,
                               int board, int count);

  int position() const { return position_; }  // dealFilePosition: 0 closed, else next line
  const std::string& name() const { return name_; }
  int linesVisited() const { return linesVisited_; }  // lines skipped or read since start
  int rewinds() const { return rewinds_; }

 private:
  bool atEnd() const { return static_cast<std::size_t>(position_ - 1) >= lines_.size(); }

  bool open_ = false;
  std::string name_;
  std::vector<std::string> lines_;
  int position_ = 0;
  int linesVisited_ = 0;
  int rewinds_ = 0;
};

// printHandRecords: the diagrams of `count` boards from `board` to the channel; nothing at all,
// and no message, when the file or its lines are missing.
void printHandRecords(OutputChannel& out, DealFileReader& deals, Files& files, const Tournament& t,
                      int board, int count, int blockWidth);

}  // namespace turnaj
