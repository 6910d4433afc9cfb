#include "movement/movement_parser.h"

#include <optional>

#include "core/text_fields.h"
#include "platform/number_parse.h"

namespace turnaj {

using text::isBlank;

namespace {

constexpr const char* kNumberError = "Chyba pri cteni cisla hrace : ";
constexpr const char* kRangeError = "hodnota mimo interval <1,500>";
constexpr const char* kRelayError = "Chyba pri cteni paralelniho hrani: ";
constexpr long kMaxLineup = 99;  // two columns

// Columns from..to (1-based, inclusive) of a line; shorter when the line ends earlier.
std::string columns(const std::string& line, std::size_t from, std::size_t to) {
  if (line.size() < from) return "";
  return line.substr(from - 1, to - from + 1);
}

class BlockReader {
 public:
  BlockReader(const std::vector<std::string>& lines, const MovementSetup& setup, MovementParse& out)
      : lines_(lines), setup_(setup), out_(out) {}

  bool atEnd() const { return next_ >= lines_.size(); }

  // Reads the first line; false when it is not the separator line.
  bool readHeadSeparator() {
    if (atEnd() || lines_[next_] != kMovementSeparator) return false;
    ++next_;
    return true;
  }

  // One block; true when it ended with a separator line. A false return with out_.error empty
  // and the file not at its end means a row the tournament's kind cannot take.
  bool readBlock() {
    int section = 0;
    int board = 0;
    if (!readBlockHead(section, board)) return false;
    out_.boards.insert(board);
    int row = 1;
    bool firstRow = true;
    while (!atEnd()) {
      const std::string& line = lines_[next_++];
      if (line == kMovementSeparator) {
        out_.closedBlocks.emplace_back(board, section);
        return true;
      }
      MovementRow r;
      r.board = board;
      r.section = section;
      const bool pairStyle = columns(line, 1, 3).find_first_not_of(' ') == std::string::npos;
      const RowRead read =
          pairStyle ? readPairRow(line, row, r) : readCompactRow(line, row, firstRow, r);
      if (read == RowRead::failed) return false;
      if (read == RowRead::skipped) {
        ++out_.skippedRows;
        continue;
      }
      r.line = row++;
      out_.rows.push_back(r);
    }
    return false;  // the end of the file ends the last block
  }

  // A row refused without a message of its own (a compact row in a pairs-type tournament).
  bool unreadable() const { return unreadable_; }

 private:
  // The board number: blanks and empty lines before it skipped, it ends at the next blank or
  // the line's end; the rest of its line is ignored. Nullopt when it is not an integer.
  std::optional<long> readBoardNumber() {
    while (!atEnd()) {
      const std::string& line = lines_[next_++];
      std::size_t start = 0;
      while (start < line.size() && isBlank(line[start])) ++start;
      if (start == line.size()) continue;
      std::size_t end = start;
      while (end < line.size() && !isBlank(line[end])) ++end;
      long value = 0;
      if (!parseInteger(line.substr(start, end - start), value)) return std::nullopt;
      return value;
    }
    return std::nullopt;
  }

  enum class RowRead { seated, skipped, failed };

  // The block's first line, its section letter, and the board number after it.
  bool readBlockHead(int& section, int& board) {
    const std::string& sectionLine = lines_[next_++];
    section = sectionLine.empty() ? -64 : static_cast<unsigned char>(sectionLine[0]) - 64;
    if (section < 1 || section > setup_.sections) {
      out_.error = "Nespravne oznaceni sekce ve stridani : " + sectionLine.substr(0, 1);
      return false;
    }
    std::optional<long> number = readBoardNumber();
    if (!number || *number < 1 || *number > setup_.boards) {
      out_.error = "Chyba v cisle krabice";
      return false;
    }
    board = static_cast<int>(*number);
    return true;
  }

  // A row with the pair (or North-South) numbers in columns 10-29 and the relay after them.
  RowRead readPairRow(const std::string& line, int row, MovementRow& r) {
    if (setup_.skipFirstLineup && columns(line, 45, 46) == " 1") return RowRead::skipped;
    if (!checkRowCount(row)) return RowRead::failed;
    if (!readNumber(line, 10, 14, r.numbers[0]) || !readNumber(line, 20, 24, r.numbers[2]))
      return RowRead::failed;
    if (setup_.individual &&
        (!readNumber(line, 15, 19, r.numbers[1]) || !readNumber(line, 25, 29, r.numbers[3])))
      return RowRead::failed;
    if (!readRelay(line, 30, 34, r.relay)) return RowRead::failed;
    r.table = optionalNumber(line, 4, 9, kLinesPerTraveller);
    r.lineup = optionalNumber(line, 45, 46, kMaxLineup);
    return RowRead::seated;
  }

  // A compact row of the four players from column 1, which only individual tournaments take.
  RowRead readCompactRow(const std::string& line, int row, bool& firstRow, MovementRow& r) {
    if (!setup_.individual) {
      unreadable_ = true;
      return RowRead::failed;
    }
    if (setup_.skipFirstLineup && firstRow) {
      firstRow = false;
      return RowRead::skipped;
    }
    if (!checkRowCount(row)) return RowRead::failed;
    if (!readNumber(line, 1, 3, r.numbers[0]) || !readNumber(line, 4, 7, r.numbers[1]) ||
        !readNumber(line, 11, 13, r.numbers[2]) || !readNumber(line, 14, 17, r.numbers[3]) ||
        !readRelay(line, 18, 21, r.relay))
      return RowRead::failed;
    return RowRead::seated;
  }

  // A traveller has 19 lines; a 20th table of a block cannot be seated.
  bool checkRowCount(int row) {
    if (row <= kLinesPerTraveller) return true;
    out_.error = "Prilis mnoho stolu v bloku";
    return false;
  }

  bool readNumber(const std::string& line, std::size_t from, std::size_t to, std::int16_t& out) {
    std::string text = columns(line, from, to);
    long value = 0;
    if (!parseInteger(text, value)) {
      out_.error = kNumberError + text;
      return false;
    }
    if (value < 1 || value > kMaxContestant) {
      out_.error = std::string(kNumberError) + kRangeError;
      return false;
    }
    out = static_cast<std::int16_t>(value);
    return true;
  }

  // A field that only the table plan reads: its value when it is an integer of 1..max, else 0.
  static int optionalNumber(const std::string& line, std::size_t from, std::size_t to, long max) {
    long value = 0;
    if (!parseInteger(columns(line, from, to), value) || value < 1 || value > max) return 0;
    return static_cast<int>(value);
  }

  bool readRelay(const std::string& line, std::size_t from, std::size_t to, std::uint8_t& out) {
    std::string text = columns(line, from, to);
    long value = 0;
    if (!parseInteger(text, value)) {
      out_.error = kRelayError + text;
      return false;
    }
    out = value != 0 ? 1 : 0;
    return true;
  }

  const std::vector<std::string>& lines_;
  const MovementSetup& setup_;
  MovementParse& out_;
  std::size_t next_ = 0;
  bool unreadable_ = false;
};

}  // namespace

MovementSetup movementSetup(const Tournament& t) {
  return {t.header.isIndividual(), t.sections(), t.boards(), t.header.skipFirstLineup != 0};
}

MovementParse parseMovement(const std::vector<std::string>& lines, const MovementSetup& setup) {
  MovementParse out;
  BlockReader reader(lines, setup, out);
  if (!reader.readHeadSeparator()) return out;
  out.formatOk = true;
  // A file ending right after a separator line has simply no further block.
  while (!reader.atEnd() && reader.readBlock()) {
  }
  // A failing last line still completes the load after its message; a row refused without a
  // message never does, or it would be dropped without a word.
  out.complete = reader.atEnd() && !reader.unreadable();
  return out;
}

void applyMovementRows(Tournament& t, const std::vector<MovementRow>& rows, bool individual) {
  for (const MovementRow& r : rows) {
    TravellerLine& line = t.traveller(r.board, r.section).line(r.line);
    line.numbers[0] = r.numbers[0];
    line.numbers[2] = r.numbers[2];
    if (individual) {
      line.numbers[1] = r.numbers[1];
      line.numbers[3] = r.numbers[3];
    }
    line.relay = r.relay;
  }
}

}  // namespace turnaj
