// The deal file: whatever a line holds, its diagram is 11 rows of 35 characters without a
// control character, diagrams side by side fill their rows exactly, and the reader hands out
// the boards asked for or none, in any order of asking.
#include <cstdint>

#include "core/text_fields.h"
#include "fuzz_input.h"
#include "platform/memory_files.h"
#include "reports/hand_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace turnaj;
  using turnaj::fuzz::check;
  turnaj::fuzz::FuzzInput in(data, size);
  const int blockWidth = in.inRange(0, 200);
  const int count = in.inRange(1, 4);
  std::vector<std::pair<int, int>> asked;
  for (int i = 0; i < 4; ++i) {
    const int board = in.inRange(0, 45);
    asked.emplace_back(board, in.inRange(1, 16));
  }
  const std::string text = in.rest();
  const std::vector<std::string> lines = splitLines(text);

  std::vector<DealRecord> records;
  for (std::size_t i = 0; i < lines.size() && records.size() < static_cast<std::size_t>(count);
       ++i) {
    records.push_back(parseDealLine(lines[i]));
    for (const std::string& row : formatDealDiagram(records.back())) {
      check(text::textWidth(row) == kDiagramWidth, "diagram row of 35");
      check(turnaj::fuzz::onlyLineEndsBelowBlank(row), "no control character in a diagram");
    }
  }
  const std::string block = formatHandRecords(records, blockWidth);
  check(turnaj::fuzz::onlyLineEndsBelowBlank(block), "no control character in hand records");
  if (!records.empty()) {
    const std::vector<std::string> rows = splitLines(block);
    check(rows.size() == kDiagramHeight, "11 rows");
    const int width =
        std::max(blockWidth, kDiagramWidth) + kDiagramWidth * static_cast<int>(records.size() - 1);
    for (const std::string& row : rows) check(text::textWidth(row) == width, "rows fill the block");
  }

  MemoryFiles files;
  files.data["D1.ROZ"] = text;
  DealFileReader reader;
  for (const auto& [board, n] : asked) {
    const std::vector<DealRecord> got = reader.read(files, "D#.ROZ", 1, "T.LIS", board, n);
    check(got.empty() || got.size() == static_cast<std::size_t>(n), "all boards asked or none");
  }
  return 0;
}
