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
std::optional<std::pair<std::string, std::string>> readTag(std::string_view text, std::size_t& i) {
  ++i;
  auto skipSpaces = [&] {
    while (i < text.size() && isSpace(text[i])) ++i;
  };
  auto skipLine = [&] {
    while (i < text.size() && text[i] != '\n') ++i;
  };
  skipSpaces();
  std::string name;
  while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_'))
    name += text[i++];
  skipSpaces();
  if (name.empty() || i >= text.size() || text[i] != '"') {
    skipLine();
    return std::nullopt;
  }
  ++i;
  std::string value;
  for (; i < text.size() && text[i] != '"' && text[i] != '\n'; ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) ++i;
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

// The letter the diagram's vulnerability text stands for; "?" prints "???".
char vulnerabilityLetter(std::string_view value) {
  const std::pair<std::string_view, char> kNames[] = {{"None", '-'}, {"Love", '-'}, {"-", '-'},
                                                      {"NS", 'N'},   {"EW", 'E'},   {"All", 'B'},
                                                      {"Both", 'B'}};
  for (auto [name, letter] : kNames)
    if (sameName(value, name)) return letter;
  return '?';
}

std::size_t lineEnd(std::string_view text, std::size_t i) {
  auto nl = text.find('\n', i);
  return nl == std::string_view::npos ? text.size() : nl;
}

// The games as their tags come: a second [Board] in a game starts the next one.
struct GameCollector {
  std::vector<PbnGame> games;
  PbnGame game;

  void endGame() {
    if (!game.tags.empty()) games.push_back(std::move(game));
    game = PbnGame{};
  }
  void add(std::pair<std::string, std::string> tag) {
    if (sameName(tag.first, "Board") && game.tag("Board")) endGame();
    game.tags.push_back(std::move(tag));
    game.data.emplace_back();
  }
  // Data before the game's first tag belongs to no tag and is passed over.
  void addData(std::string token) {
    if (!game.data.empty()) game.data.back().push_back(std::move(token));
  }
};

// A token of a tag's data from text[i] on: a string token between double quotes (a quote or a
// backslash in it escaped by a backslash), ending at the line's end at the latest, or a section
// token up to the next blank or comment.
std::string readDataToken(std::string_view text, std::size_t& i) {
  std::string token;
  if (text[i] == '"') {
    for (++i; i < text.size() && text[i] != '"' && text[i] != '\n'; ++i) {
      if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\'))
        ++i;
      token += text[i];
    }
    if (i < text.size() && text[i] == '"') ++i;
    return token;
  }
  while (i < text.size() && text[i] != '\n' && !isSpace(text[i]) && text[i] != ';' &&
         text[i] != '{' && text[i] != '[')
    token += text[i++];
  return token;
}

// A column name of a table's tag: an order mark ("+", "-") before it and a width after a
// backslash are not part of it.
std::string columnName(std::string_view declared) {
  declared = text::trimBlanks(declared);
  if (!declared.empty() && (declared.front() == '+' || declared.front() == '-'))
    declared.remove_prefix(1);
  return std::string(declared.substr(0, declared.find('\\')));
}

// The next word of text, blanks before it skipped; text goes on after it.
std::string_view nextWord(std::string_view& text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  std::size_t end = 0;
  while (end < text.size() && !isSpace(text[end])) ++end;
  std::string_view word = text.substr(0, end);
  text.remove_prefix(end);
  return word;
}

// One hand: four suits separated by ".", "-" for a void.
bool readHand(std::string_view hand, std::array<std::string, 4>& suits) {
  if (hand.empty() || std::count(hand.begin(), hand.end(), '.') != 3) return false;
  for (std::string& suit : suits) {
    const std::size_t dot = std::min(hand.find('.'), hand.size());
    std::string_view cards = hand.substr(0, dot);
    if (cards != "-") suit = std::string(cards);
    hand.remove_prefix(std::min(dot + 1, hand.size()));
  }
  return true;
}

}  // namespace

std::optional<std::string> PbnGame::tag(std::string_view name) const {
  for (const auto& [n, v] : tags)
    if (sameName(n, name)) return v;
  return std::nullopt;
}

std::optional<std::size_t> PbnTable::column(std::string_view name) const {
  for (std::size_t k = 0; k < columns.size(); ++k)
    if (sameName(columns[k], name)) return k;
  return std::nullopt;
}

std::optional<PbnTable> pbnTable(const PbnGame& game, std::string_view tagName) {
  for (std::size_t t = 0; t < game.tags.size(); ++t) {
    if (!sameName(game.tags[t].first, tagName)) continue;
    PbnTable table;
    std::string_view declared = game.tags[t].second;
    while (!declared.empty()) {
      const std::size_t semicolon = std::min(declared.find(';'), declared.size());
      table.columns.push_back(columnName(declared.substr(0, semicolon)));
      declared.remove_prefix(std::min(semicolon + 1, declared.size()));
    }
    const std::vector<std::string>& elements = game.data[t];
    const std::size_t width = table.columns.size();
    for (std::size_t e = 0; width > 0 && e + width <= elements.size(); e += width)
      table.rows.emplace_back(elements.begin() + static_cast<std::ptrdiff_t>(e),
                              elements.begin() + static_cast<std::ptrdiff_t>(e + width));
    return table;
  }
  return std::nullopt;
}

std::vector<PbnGame> parsePbnGames(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  GameCollector games;
  bool lineStart = true, lineBlank = true;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n') {
      if (lineBlank) games.endGame();
      lineStart = lineBlank = true;
      ++i;
      continue;
    }
    const bool escapeLine = lineStart && c == '%';  // a line for other programs
    lineStart = false;
    if (isSpace(c)) {
      ++i;
      continue;
    }
    lineBlank = false;
    if (escapeLine || c == ';') {  // ";": a comment to the line's end
      i = lineEnd(text, i);
    } else if (c == '{') {  // a comment, which may run over several lines
      auto close = text.find('}', i);
      i = close == std::string_view::npos ? text.size() : close + 1;
    } else if (c == '[') {
      if (auto tag = readTag(text, i)) games.add(std::move(*tag));
    } else {  // the data of a section: calls, cards, table rows
      games.addData(readDataToken(text, i));
    }
  }
  games.endGame();
  return std::move(games.games);
}

std::optional<HandTexts> parsePbnDeal(std::string_view value) {
  value = text::trimBlanks(value);
  if (value.size() < 2 || value[1] != ':') return std::nullopt;
  const std::optional<Seat> firstSeat = seatOfLetter(value[0]);
  if (!firstSeat) return std::nullopt;
  const auto first = static_cast<int>(*firstSeat);
  value.remove_prefix(2);
  HandTexts hands;
  for (int k = 0; k < 4; ++k)
    if (!readHand(nextWord(value), hands[static_cast<std::size_t>((first + k) % 4)]))
      return std::nullopt;
  if (!nextWord(value).empty()) return std::nullopt;  // a fifth hand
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
  r.dealer = dealer.size() == 1 && seatOfLetter(dealer[0])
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
    if (!found.contains(b)) found.emplace(b, pbnDealRecord(game, b));
  }
  std::map<int, DealRecord> boards;
  for (auto& [b, record] : found)
    if (record) boards.emplace(b, std::move(*record));
  return boards;
}

}  // namespace turnaj
