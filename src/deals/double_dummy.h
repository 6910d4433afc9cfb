#pragma once
// Double-dummy analysis of whole deals over the solver library: how many tricks each declarer
// takes in each denomination, and the par contracts for the board's dealer and vulnerability.
// The tables of a report's deals are solved together, in the library's batches over all cores,
// and kept for the run by the deal's cards.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "deals/deal_record.h"

namespace turnaj {

// Denominations in the order the hand records print them.
enum class Denomination : std::uint8_t { notrump, spades, hearts, diamonds, clubs };
constexpr int kDenominations = 5;

// tricks[seat][denomination]: seats North, East, South, West as in Seat.
using TrickTable = std::array<std::array<int, kDenominations>, 4>;

// The solver library, loaded by name on the first analysis (Debian's libdds0).
inline constexpr const char* kSolverLibraryName = "libdds.so.0";
// The error of every deal when that library cannot be loaded; the library's own codes are
// small negative numbers.
inline constexpr int kSolverUnavailable = -1000;

struct TableOutcome {
  int error = 0;  // the library's code when it refused the deal, 0 when solved
  TrickTable tricks{};
};

// The most deals the library solves in one batch call with every denomination.
constexpr int kTablesPerBatch = 40;

// Solves at most kTablesPerBatch deals together, one outcome each.
using TableSolver = std::function<std::vector<TableOutcome>(const std::vector<DealCards>&)>;
// What the solver may take: left to itself it starts a thread for every core, each with its own
// tables (828 MB on 15 cores), more than a club's small machine has to spare.
constexpr int kSolverMaxThreads = 4;
constexpr int kSolverMaxMemoryMB = 400;

// The library's batch call, its threads set up on the first call within the bound above; a
// refused batch is solved deal by deal, so that only the deal at fault carries the error.
std::vector<TableOutcome> solveTables(const std::vector<DealCards>& deals);
// The threads the solver is set to (loaded for the asking); nothing without the library.
std::optional<int> solverThreads();

struct ParContract {
  int level = 0;  // 1 to 7
  Denomination denomination = Denomination::notrump;
  std::string declarers;  // "N", "E", "S", "W", "NS" or "EW"
  int overTricks = 0;
  int underTricks = 0;  // a doubled sacrifice when above 0
};

struct ParResult {
  int error = 0;                       // the library's code when it could not compute it
  int score = 0;                       // for North-South
  std::vector<ParContract> contracts;  // none when the board is passed out
};

// The par of a table for the dealer letter (N, E, S, W) and the vulnerability letter (N, E,
// "-", B) of a hand record; nothing when either is another character.
std::optional<ParResult> parOf(const TrickTable& tricks, char dealer, char vulnerability);

enum class AnalysisStatus : std::uint8_t { analysed, notWholeDeal, solverFailed };

struct DealAnalysis {
  AnalysisStatus status = AnalysisStatus::notWholeDeal;
  int error = 0;  // solverFailed: the library's code
  TrickTable tricks{};
  std::optional<ParResult> par;  // analysed: nothing when the dealer or vulnerability is unknown
};

// Before each batch and after the last: deals solved so far, deals to solve in this call.
using AnalysisProgress = std::function<void(int done, int total)>;

class DealAnalyzer {
 public:
  DealAnalyzer();  // over the library
  explicit DealAnalyzer(TableSolver solver) : solver_(std::move(solver)) {}

  // One analysis per record. Deals seen before in this run come from the cache; the others are
  // solved together. A deal the library refused is tried again next time.
  std::vector<DealAnalysis> analyse(const std::vector<DealRecord>& records,
                                    const AnalysisProgress& progress = {});
  int tablesSolved() const { return tablesSolved_; }  // deals handed to the solver so far

 private:
  // Solves the records' deals not in the cache; the library's code for each deal it refused.
  std::map<DealCards, int> solveMissing(const std::vector<DealRecord>& records,
                                        const AnalysisProgress& progress);

  TableSolver solver_;
  std::map<DealCards, TrickTable> cache_;
  int tablesSolved_ = 0;
};

}  // namespace turnaj
