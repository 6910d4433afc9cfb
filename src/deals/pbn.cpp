#include "deals/pbn.h"

#include <algorithm>
#include <cctype>

#include "core/text_fields.h"
#include "platform/number_parse.h"

namespace turnaj {

namespace {

// Board numbers beyond two digits would not fit the diagram's number field.
constexpr long kLastBoardNumber = 99;

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\x1a' || c == '\f'; }

// Reads one tag from text[i] == '[' on; i ends after its "]" (or at the line's end when the
// tag is broken, which then counts for nothing).
std::optional<std::pair<std::string, std::string>> readTag(std::string_view text,
                                                           std::size_t& i) {
  ++i;
  auto skipSpaces = [&] {
    while (i < text.size() && isSpace(text[i])) ++i;
  };
  auto skipLine = [&] {
    while (i < text.size() && text[i] != '\n') ++i;
  };
  skipSpaces();
  std::string name;
  while (i < text.size() &&
         (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_'))
    name += text[i++];
  skipSpaces();
  if (name.empty() || i >= text.size() || text[i] != '"') {
    skipLine();
    return std::nullopt;
  }
  ++i;
  std::string value;
  for (; i < text.size() && text[i] != '"' && text[i] != '\n'; ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\'))
      ++i;
    value += text[i];
  }
  if (i >= text.size() || text[i] != '"') {
    skipLine();
    return std::nullopt;
  }
  ++i;
  skipSpaces();
  if (i >= text.size() || text[i] != ']') {
    skipLine();
    return std::nullopt;
  }
  ++i;
  return std::make_pair(std::move(name), std::move(value));
}

int seatIndex(char c) {
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'N':
      return 0;
    case 'E':
      return 1;
    case 'S':
      return 2;
    case 'W':
      return 3;
    default:
      return -1;
  }
}

// The letter the diagram's vulnerability text stands for; "?" prints "???".
char vulnerabilityLetter(std::string_view value) {
  const std::pair<std::string_view, char> kNames[] = {
      {"None", '-'}, {"Love", '-'}, {"-", '-'}, {"NS", 'N'},
      {"EW", 'E'},   {"All", 'B'},  {"Both", 'B'}};
  for (auto [name, letter] : kNames)
    if (sameName(value, name)) return letter;
  return '?';
}

}  // namespace

std::optional<std::string> PbnGame::tag(std::string_view name) const {
  for (const auto& [n, v] : tags)
    if (sameName(n, name)) return v;
  return std::nullopt;
}

std::vector<PbnGame> parsePbnGames(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<PbnGame> games;
  PbnGame game;
  auto endGame = [&] {
    if (!game.tags.empty()) games.push_back(std::move(game));
    game = PbnGame{};
  };
  bool lineStart = true, lineBlank = true;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (lineStart && c == '%') {  // an escape line, for other programs
      while (i < text.size() && text[i] != '\n') ++i;
      lineBlank = false;
      continue;
    }
    lineStart = false;
    if (c == '\n') {
      if (lineBlank) endGame();
      lineStart = lineBlank = true;
      ++i;
    } else if (isSpace(c)) {
      ++i;
    } else if (c == '{') {  // a comment, which may run over several lines
      auto close = text.find('}', i);
      i = close == std::string_view::npos ? text.size() : close + 1;
      lineBlank = false;
    } else if (c == ';') {  // a comment to the line's end
      while (i < text.size() && text[i] != '\n') ++i;
      lineBlank = false;
    } else if (c == '[') {
      lineBlank = false;
      if (auto tag = readTag(text, i)) {
        if (sameName(tag->first, "Board") && game.tag("Board")) endGame();
        game.tags.push_back(std::move(*tag));
      }
    } else {  // the data of a section: calls, cards, table rows
      lineBlank = false;
      ++i;
    }
  }
  endGame();
  return games;
}

std::optional<HandTexts> parsePbnDeal(std::string_view value) {
  value = text::trimBlanks(value);
  if (value.size() < 2 || value[1] != ':') return std::nullopt;
  const int first = seatIndex(value[0]);
  if (first < 0) return std::nullopt;
  value.remove_prefix(2);
  HandTexts hands;
  for (int k = 0; k < 4; ++k) {
    while (!value.empty() && isSpace(value.front())) value.remove_prefix(1);
    std::size_t end = 0;
    while (end < value.size() && !isSpace(value[end])) ++end;
    std::string_view hand = value.substr(0, end);
    value.remove_prefix(end);
    if (hand.empty()) return std::nullopt;
    auto& suits = hands[static_cast<std::size_t>((first + k) % 4)];
    for (int suit = 0; suit < 4; ++suit) {
      std::size_t dot = suit < 3 ? hand.find('.') : hand.size();
      if (dot == std::string_view::npos) return std::nullopt;
      std::string_view cards = hand.substr(0, dot);
      if (cards != "-") suits[static_cast<std::size_t>(suit)] = std::string(cards);
      hand.remove_prefix(suit < 3 ? dot + 1 : dot);
    }
  }
  while (!value.empty() && isSpace(value.front())) value.remove_prefix(1);
  if (!value.empty()) return std::nullopt;  // a fifth hand
  return hands;
}

std::optional<DealRecord> pbnDealRecord(const PbnGame& game, int board) {
  auto deal = game.tag("Deal");
  if (!deal) return std::nullopt;
  auto hands = parsePbnDeal(*deal);
  if (!hands) return std::nullopt;
  DealRecord r;
  r.cards = dealCards(*hands);
  if (!r.cards) return std::nullopt;
  for (std::size_t seat = 0; seat < 4; ++seat)
    for (int suit = 0; suit < 4; ++suit)
      fillSuitField(r.suitText[suitTextIndex(static_cast<Seat>(seat), suit)],
                    (*hands)[seat][static_cast<std::size_t>(suit)]);
  r.numberText = text::rightInt(board, 2);
  r.vulnerability = vulnerabilityLetter(text::trimBlanks(game.tag("Vulnerable").value_or("")));
  std::string dealer(text::trimBlanks(game.tag("Dealer").value_or("")));
  r.dealer = dealer.size() == 1 && seatIndex(dealer[0]) >= 0
                 ? static_cast<char>(std::toupper(static_cast<unsigned char>(dealer[0])))
                 : '?';
  return r;
}

std::map<int, DealRecord> parsePbnDeals(std::string_view text) {
  // The first game of a board with a deal decides, a bad deal too: that board gets no diagram.
  std::map<int, std::optional<DealRecord>> found;
  for (const PbnGame& game : parsePbnGames(text)) {
    auto board = game.tag("Board");
    long number = 0;
    if (!board || !game.tag("Deal") || !parseInteger(std::string(text::trimBlanks(*board)), number))
      continue;
    if (number < 1 || number > kLastBoardNumber) continue;
    const int b = static_cast<int>(number);
    if (!found.count(b)) found.emplace(b, pbnDealRecord(game, b));
  }
  std::map<int, DealRecord> boards;
  for (auto& [b, record] : found)
    if (record) boards.emplace(b, std::move(*record));
  return boards;
}

}  // namespace turnaj
