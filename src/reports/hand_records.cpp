#include "reports/hand_records.h"

#include <algorithm>

#include "core/output_channel.h"
#include "core/text_fields.h"
#include "core/tournament.h"

namespace turnaj {

using text::blanks;

namespace {

constexpr std::size_t kLastReadPosition = 79;  // nothing after column 79 is part of a deal
constexpr std::size_t kSuitWidth = 9;
constexpr std::size_t kLineLimit = 255;

// Position p (from 1) of the line; beyond its end every position reads as ";".
char at(const std::string& line, std::size_t p) {
  return p >= 1 && p <= line.size() && p <= kLastReadPosition ? line[p - 1] : ';';
}

std::string vulnerabilityText(char v) {
  switch (v) {
    case 'N':
      return "NS ";
    case 'E':
      return "EW ";
    case '-':
      return "-- ";
    case 'B':
      return "ALL";
    default:
      return "???";
  }
}

}  // namespace

DealRecord parseDealLine(const std::string& line) {
  DealRecord r;
  r.numberText = {at(line, 1), at(line, 2)};
  r.vulnerability = at(line, 4);
  r.dealer = at(line, 6);
  for (auto& s : r.suitText) s = text::leftText("-", static_cast<int>(kSuitWidth));
  for (int hand = 0; hand < 4; ++hand) {
    std::size_t p = static_cast<std::size_t>(18 * (hand + 1) - 10);
    for (int suit = 0; suit < 4; ++suit) {
      std::string& field = r.suitText[static_cast<std::size_t>(hand * 4 + suit)];
      std::size_t cards = 0;
      bool overlong = false;
      for (char c = at(line, p); c != ';'; c = at(line, ++p)) {
        if (cards == kSuitWidth) {
          // A tenth card: mark the cut and leave the rest of this hand unread.
          field[kSuitWidth - 1] = '+';
          overlong = true;
          break;
        }
        field[cards++] = c;
      }
      if (overlong) break;
      ++p;  // the ";"
    }
  }
  return r;
}

namespace {

// The diagram's rows with the deal's text as the file has it.
std::array<std::string, kDiagramHeight> diagramRows(const DealRecord& r) {
  const auto& s = r.suitText;
  auto n = [&](int i) { return s[static_cast<std::size_t>(i - 1)]; };
  auto so = [&](int i) { return s[static_cast<std::size_t>(3 + i)]; };
  auto w = [&](int i) { return s[static_cast<std::size_t>(7 + i)]; };
  auto e = [&](int i) { return s[static_cast<std::size_t>(11 + i)]; };
  return {
      "+" + std::string(33, '-') + "+",
      "| DEAL" + r.numberText + blanks(5) + n(1) + blanks(7) + r.dealer + "/" +
          vulnerabilityText(r.vulnerability) + "|",
      "|" + blanks(12) + n(2) + blanks(12) + "|",
      "|" + blanks(1) + w(1) + blanks(2) + n(3) + blanks(2) + e(1) + blanks(1) + "|",
      "|" + blanks(1) + w(2) + blanks(2) + n(4) + blanks(2) + e(2) + blanks(1) + "|",
      "|" + blanks(1) + w(3) + blanks(2) + blanks(9) + blanks(2) + e(3) + blanks(1) + "|",
      "|" + blanks(1) + w(4) + blanks(2) + so(1) + blanks(2) + e(4) + blanks(1) + "|",
      "|" + blanks(12) + so(2) + blanks(12) + "|",
      "|  N " + blanks(8) + so(3) + blanks(12) + "|",
      "| W+E" + blanks(8) + so(4) + blanks(12) + "|",
      "+--S" + std::string(30, '-') + "+",
  };
}

}  // namespace

std::array<std::string, kDiagramHeight> formatDealDiagram(const DealRecord& r) {
  std::array<std::string, kDiagramHeight> rows = diagramRows(r);
  for (std::string& row : rows) row = text::printable(row);
  return rows;
}

std::string formatHandRecords(const std::vector<DealRecord>& records, int blockWidth) {
  if (records.empty()) return {};
  blockWidth = std::max(blockWidth, kDiagramWidth);
  int spare = blockWidth - kDiagramWidth;
  std::vector<std::array<std::string, kDiagramHeight>> diagrams;
  for (const auto& r : records) diagrams.push_back(formatDealDiagram(r));
  std::string out;
  for (std::size_t row = 0; row < kDiagramHeight; ++row) {
    out += blanks(spare / 2);
    for (const auto& d : diagrams) out += d[row];
    out += blanks(spare - spare / 2);
    out += "\r\n";
  }
  return out;
}

std::string dealFileNameFor(const std::string& setting, int round) {
  std::string out;
  std::string number = std::to_string(round);
  for (char c : setting) {
    if (c == '#')
      out += number;
    else
      out += c;
  }
  return out;
}

bool DealFileReader::open(Files& files, const std::string& dealFileNameSetting, int round) {
  close();
  if (dealFileNameSetting.empty()) return false;
  name_ = resolveNameCase(files, dealFileNameFor(dealFileNameSetting, round));
  auto text = files.readText(name_);
  if (!text) return false;
  lines_ = splitLines(*text);
  for (auto& l : lines_)
    if (l.size() > kLineLimit) l.resize(kLineLimit);
  open_ = true;
  position_ = 1;
  return true;
}

std::vector<DealRecord> DealFileReader::read(Files& files, const std::string& dealFileNameSetting,
                                             int round, int board, int count) {
  if (position_ == 0 && !open(files, dealFileNameSetting, round)) return {};
  if (board < position_) {
    position_ = 1;
    ++rewinds_;
  }
  while (position_ < board && !atEnd()) {
    ++position_;
    ++linesVisited_;
  }
  std::vector<DealRecord> records;
  if (position_ != board) return records;
  for (int i = 0; i < count; ++i) {
    if (atEnd()) {
      position_ = 1000;  // the next request rewinds
      return {};
    }
    records.push_back(parseDealLine(lines_[static_cast<std::size_t>(position_ - 1)]));
    ++position_;
    ++linesVisited_;
  }
  return records;
}

void printHandRecords(OutputChannel& out, DealFileReader& deals, Files& files, const Tournament& t,
                      int board, int count, int blockWidth) {
  count = std::clamp(count, 1, 16);
  auto records = deals.read(files, t.header.dealFileName, t.currentRound, board, count);
  if (!records.empty()) out.write(formatHandRecords(records, blockWidth));
}

}  // namespace turnaj
