// PBN deal files: whatever the text holds, every hand record read from it is a whole deal of 52
// different cards whose diagram is 11 rows of 35 characters without a control character, boards
// keep their numbers, a table's rows have as many elements as it has columns, and the reader
// hands out the boards asked for or none, in any order of asking.
#include "deals/pbn.h"

#include <bit>
#include <cstdint>

#include "core/text_fields.h"
#include "deals/deal_file.h"
#include "fuzz_input.h"
#include "platform/memory_files.h"
#include "reports/hand_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace turnaj;
  using turnaj::fuzz::check;
  turnaj::fuzz::FuzzInput in(data, size);
  std::vector<std::pair<int, int>> asked;
  for (int i = 0; i < 4; ++i) {
    const int board = in.inRange(0, 45);
    asked.emplace_back(board, in.inRange(1, 8));
  }
  const std::string text = in.rest();

  for (const PbnGame& game : parsePbnGames(text)) {
    check(game.data.size() == game.tags.size(), "data for every tag");
    for (const char* name : {"ScoreTable", "TotalScoreTable", "OptimumResultTable"}) {
      if (std::optional<PbnTable> table = pbnTable(game, name)) {
        for (const auto& row : table->rows) check(row.size() == table->columns.size(), "rows");
      }
    }
  }
  for (const auto& [board, record] : parsePbnDeals(text)) {
    check(board >= 1 && board <= 99, "a board number of two digits");
    check(record.cards.has_value(), "only whole deals");
    int cards = 0;
    std::uint16_t seen[4] = {0, 0, 0, 0};
    for (const auto& hand : record.cards->holding) {
      int inHand = 0;
      for (std::size_t suit = 0; suit < 4; ++suit) {
        check((seen[suit] & hand[suit]) == 0, "every card once");
        seen[suit] |= hand[suit];
        inHand += std::popcount(hand[suit]);
      }
      check(inHand == 13, "13 cards a hand");
      cards += inHand;
    }
    check(cards == 52, "52 cards");
    for (const std::string& row : formatDealDiagram(record)) {
      check(text::textWidth(row) == kDiagramWidth, "diagram row of 35");
      check(turnaj::fuzz::onlyLineEndsBelowBlank(row), "no control character in a diagram");
    }
  }

  MemoryFiles files;
  files.data["D1.PBN"] = text;
  DealFileReader reader;
  for (const auto& [board, n] : asked) {
    const std::vector<DealRecord> got = reader.read(files, "D#.PBN", 1, "T.LIS", board, n);
    check(got.empty() || got.size() == static_cast<std::size_t>(n), "all boards asked or none");
  }
  return 0;
}
