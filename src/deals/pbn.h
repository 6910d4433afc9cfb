#pragma once
// Deals from PBN, the interchange format of dealing programs and machines. A hand record needs
// only the tags [Board], [Dealer], [Vulnerable] and [Deal]; comments, escape lines and other
// tags are passed over. The data after a tag (an auction, the play, a table) is kept with it
// as its tokens, so that tables such as the score tables of a published round can be read.
// The functions work on the file's text, whatever read it.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "deals/deal_record.h"

namespace turnaj {

// One game: its tags in the order they stand, names as written, and the data that follows each
// tag up to the next: its tokens, a string token without its quotes and escapes.
struct PbnGame {
  std::vector<std::pair<std::string, std::string>> tags;
  std::vector<std::vector<std::string>> data;  // one per tag
  // The value of the first tag of that name (any letter case); nothing when there is none.
  std::optional<std::string> tag(std::string_view name) const;
};

// A table of a game (a [ScoreTable], a [TotalScoreTable]): the column names its tag declares,
// without an order mark or a width, and its elements cut into rows of that many.
struct PbnTable {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;  // a last row cut short is left out
  // The index of a column (any letter case); nothing when the table has none of that name.
  std::optional<std::size_t> column(std::string_view name) const;
};
std::optional<PbnTable> pbnTable(const PbnGame& game, std::string_view tagName);

// The games of a PBN text. A game ends at an empty line (one holding only blanks), or where a
// second [Board] tag starts the next one. A UTF-8 byte-order mark, CR LF and a final Ctrl+Z
// are taken as they come.
std::vector<PbnGame> parsePbnGames(std::string_view text);
// A [Deal] value, "N:hand hand hand hand", the hands clockwise from the seat before the colon,
// each four suits (spades first) separated by ".", "-" for a void allowed. The suits' texts by
// seat, or nothing when the value is not of that form. The cards themselves are not checked.
std::optional<HandTexts> parsePbnDeal(std::string_view value);
// The hand record of a game: the diagram's texts from the tags; nothing when the deal is
// missing or is not four hands of 13 different cards.
std::optional<DealRecord> pbnDealRecord(const PbnGame& game, int board);
// The hand records of a PBN text by board number: for each board the first game with a deal.
std::map<int, DealRecord> parsePbnDeals(std::string_view text);

}  // namespace turnaj
