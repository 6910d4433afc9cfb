#include "deals/deal_file.h"

#include <algorithm>
#include <cctype>

#include "deals/pbn.h"
#include "platform/text_file.h"

namespace turnaj {

namespace {

constexpr std::size_t kLastReadPosition = 79;  // nothing after column 79 is part of a deal
constexpr std::size_t kLineLimit = 255;

// Position p (from 1) of the line; beyond its end every position reads as ";".
char at(const std::string& line, std::size_t p) {
  return p >= 1 && p <= line.size() && p <= kLastReadPosition ? line[p - 1] : ';';
}

// The hands of the line in their order: North, South, West, East.
constexpr std::array<Seat, 4> kLineSeats = {Seat::north, Seat::south, Seat::west, Seat::east};

}  // namespace

DealRecord parseDealLine(const std::string& line) {
  DealRecord r;
  r.numberText = {at(line, 1), at(line, 2)};
  r.vulnerability = at(line, 4);
  r.dealer = at(line, 6);
  HandTexts hands;
  for (std::size_t hand = 0; hand < 4; ++hand) {
    const Seat seat = kLineSeats[hand];
    std::size_t p = 18 * (hand + 1) - 10;
    bool cut = false;
    for (int suit = 0; suit < 4; ++suit) {
      std::string& cards = hands[static_cast<std::size_t>(seat)][static_cast<std::size_t>(suit)];
      for (char c = at(line, p); c != ';'; c = at(line, ++p)) cards += c;
      ++p;  // the ";"
      // After an overlong suit the diagram leaves the rest of the hand unread ("-").
      std::string& field = r.suitText[suitTextIndex(seat, suit)];
      if (cut)
        fillSuitField(field, "");
      else
        cut = fillSuitField(field, cards);
    }
  }
  r.cards = dealCards(hands);
  return r;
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

bool isPbnFileName(const std::string& name) {
  static constexpr std::string_view kExtension = ".PBN";
  if (name.size() < kExtension.size()) return false;
  return std::equal(
      kExtension.begin(), kExtension.end(), name.end() - kExtension.size(),
      [](char e, char c) { return e == std::toupper(static_cast<unsigned char>(c)); });
}

bool DealFileReader::open(Files& files, const std::string& dealFileNameSetting, int round,
                          const std::string& tournamentFile) {
  close();
  if (dealFileNameSetting.empty()) return false;
  name_ = findInputFile(files, dealFileNameFor(dealFileNameSetting, round), tournamentFile);
  std::optional<TextFile> file = readTextFile(files, name_);
  if (!file) return false;
  // Positions count characters: a UTF-8 file is read in the reports' own character set.
  std::vector<std::string> lines = file->cp437Lines();
  pbn_ = isPbnFileName(name_);
  if (pbn_) {
    std::string text;
    for (const std::string& l : lines) text.append(l).append("\n");
    pbnBoards_ = parsePbnDeals(text);
  } else {
    lines_ = std::move(lines);
    for (auto& l : lines_)
      if (l.size() > kLineLimit) l.resize(kLineLimit);
  }
  open_ = true;
  position_ = 1;
  return true;
}

std::vector<DealRecord> DealFileReader::read(Files& files, const std::string& dealFileNameSetting,
                                             int round, const std::string& tournamentFile,
                                             int board, int count) {
  if (position_ == 0 && !open(files, dealFileNameSetting, round, tournamentFile)) return {};
  std::vector<DealRecord> records;
  if (pbn_) {
    for (int b = board; b < board + count; ++b) {
      auto found = pbnBoards_.find(b);
      if (found == pbnBoards_.end()) return {};
      records.push_back(found->second);
    }
    return records;
  }
  if (board < position_) {
    position_ = 1;
    ++rewinds_;
  }
  while (position_ < board && !atEnd()) {
    ++position_;
    ++linesVisited_;
  }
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

std::optional<DealRecord> DealFileReader::peek(int board) const {
  if (!open_ || board < 1) return std::nullopt;
  if (pbn_) {
    auto found = pbnBoards_.find(board);
    if (found == pbnBoards_.end()) return std::nullopt;
    return found->second;
  }
  if (static_cast<std::size_t>(board) > lines_.size()) return std::nullopt;
  return parseDealLine(lines_[static_cast<std::size_t>(board - 1)]);
}

}  // namespace turnaj
