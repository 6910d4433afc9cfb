// The results files and both listings: whatever a results file holds, a single-round ranking
// is the order of putting each row before the first that is not better (for results that are
// numbers), and neither listing lets a control character of the file or the names through.
#include <cmath>
#include <cstdint>

#include "fuzz_input.h"
#include "reports/results_listing.h"

namespace turnaj::fuzz {
namespace {

// The ranking rule as written, row by row.
std::vector<int> insertedOrder(const ResultsFileData& file, int pass) {
  std::vector<int> numbers;
  std::vector<double> results;
  for (const ResultsFileLine& line : file.lines) {
    if (line.boards <= 0) continue;
    if (pass >= 1 && 6L * line.seats[static_cast<std::size_t>(pass - 1)] < 5L * line.boards)
      continue;
    std::size_t at = 0;
    while (at < results.size() && results[at] > line.result) ++at;
    results.insert(results.begin() + static_cast<std::ptrdiff_t>(at), line.result);
    numbers.insert(numbers.begin() + static_cast<std::ptrdiff_t>(at), line.number);
  }
  return numbers;
}

}  // namespace
}  // namespace turnaj::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace turnaj;
  using namespace turnaj::fuzz;
  FuzzInput in(data, size);
  const std::uint8_t options = in.byte();
  const auto kind = static_cast<TournamentKind>(options % 4);
  const int passes = (options >> 2) % 3 == 0 ? 1 : ((options >> 2) % 3 == 1 ? 2 : 4);
  const int sessions = 1 + (options >> 4) % 3;
  const bool weighted = (options & 0x80) != 0;
  // The names file first, up to a line holding only "%%", then the results file.
  std::string names;
  while (!in.empty()) {
    std::string line = in.line();
    if (line == "%%") break;
    names += line + "\r\n";
  }
  const ResultsFileData file = parseResultsFile(in.rest());

  bool numbersOnly = true;
  for (const ResultsFileLine& line : file.lines)
    numbersOnly = numbersOnly && !std::isnan(line.result);
  if (numbersOnly && file.lines.size() <= 2000) {
    for (int pass = 0; pass <= 4; ++pass) {
      std::vector<int> ranked;
      for (const RankedRow& r : rankSingleRound(file, pass)) ranked.push_back(r.number);
      check(ranked == insertedOrder(file, pass), "ranked as each row is put in");
    }
  }

  const NamesFile namesFile(names);
  check(onlyLineEndsBelowBlank(singleRoundListing(kind, file, 1, passes, namesFile)),
        "no control character in the single-round listing");
  std::vector<CombinedSession> combined;
  for (int s = 1; s <= sessions; ++s)
    combined.push_back({s, s == 2 ? std::nullopt : std::optional(file)});
  check(onlyLineEndsBelowBlank(combinedListing(kind, combined, weighted, namesFile)),
        "no control character in the combined listing");
  return 0;
}
