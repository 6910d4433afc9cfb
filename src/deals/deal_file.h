#pragma once
// The deal file of a round ("#" in the setting replaced by the round): the fixed-column file of
// one text line per board, or, when its name ends in ".PBN", a PBN file whose games name their
// boards. Read in one pass for ascending boards.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "deals/deal_record.h"
#include "platform/files.h"

namespace turnaj {

// One line of the fixed-column file. Positions beyond the end of the line (and after 79) read
// as ";", so a short line gives voids.
DealRecord parseDealLine(const std::string& line);
// The deal file name of a round: every "#" of the setting replaced by the round number.
std::string dealFileNameFor(const std::string& setting, int round);
// A name ending in ".PBN", in any letter case.
bool isPbnFileName(const std::string& name);

// The deal file's read position. The file is read whole when opened; the fixed-column file is
// then walked line by line, so ascending boards cost one pass and a lower board rewinds to the
// start. A PBN file is looked up by board number.
class DealFileReader {
 public:
  // openDealFile: (re)opens the round's file, looked for in the current directory and then
  // beside the tournament file; false (and closed) when the setting is empty or the file cannot
  // be read.
  bool open(Files& files, const std::string& dealFileNameSetting, int round,
            const std::string& tournamentFile);
  // closeDealFile: the next read opens the file anew, so a changed file or round is seen.
  void close() {
    open_ = false;
    lines_.clear();
    pbnBoards_.clear();
    position_ = 0;
  }
  bool isOpen() const { return open_; }

  // The records of `count` consecutive boards from `board` on, opening the file when it is
  // closed; empty when it cannot be opened or does not hold them all.
  std::vector<DealRecord> read(Files& files, const std::string& dealFileNameSetting, int round,
                               const std::string& tournamentFile, int board, int count);
  // The record of a board in the open file, the read position left where it is; nothing when
  // the file is closed or lacks the board.
  std::optional<DealRecord> peek(int board) const;

  int position() const { return position_; }  // dealFilePosition: 0 closed, else next line
  const std::string& name() const { return name_; }
  int linesVisited() const { return linesVisited_; }  // lines skipped or read since start
  int rewinds() const { return rewinds_; }

 private:
  bool atEnd() const { return static_cast<std::size_t>(position_ - 1) >= lines_.size(); }

  bool open_ = false;
  bool pbn_ = false;
  std::string name_;
  std::vector<std::string> lines_;
  std::map<int, DealRecord> pbnBoards_;
  int position_ = 0;
  int linesVisited_ = 0;
  int rewinds_ = 0;
};

}  // namespace turnaj
