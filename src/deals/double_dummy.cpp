#include "deals/double_dummy.h"

#include <dds/dll.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace turnaj {

namespace {

static_assert(kTablesPerBatch * DDS_STRAINS <= MAXNOOFBOARDS,
              "a batch of every denomination must fit the library's call");

constexpr int kSolved = RETURN_NO_FAULT;
constexpr int kLibraryNotrump = 4;  // the library's strains: S, H, D, C, then NT

ddTableDeal libraryDeal(const DealCards& cards) {
  ddTableDeal d{};
  for (std::size_t h = 0; h < 4; ++h)
    for (std::size_t s = 0; s < 4; ++s) d.cards[h][s] = cards.holding[h][s];
  return d;
}

TrickTable fromLibrary(const ddTableResults& r) {
  TrickTable t{};
  for (std::size_t h = 0; h < 4; ++h) {
    t[h][0] = r.resTable[kLibraryNotrump][h];
    for (std::size_t s = 0; s < 4; ++s) t[h][s + 1] = r.resTable[s][h];
  }
  return t;
}

ddTableResults toLibrary(const TrickTable& t) {
  ddTableResults r{};
  for (std::size_t h = 0; h < 4; ++h) {
    r.resTable[kLibraryNotrump][h] = t[h][0];
    for (std::size_t s = 0; s < 4; ++s) r.resTable[s][h] = t[h][s + 1];
  }
  return r;
}

// The solver is loaded on the first analysis, not with the program: on loading, the library
// sets up its threads and their tables at once (about 100 MB), which a run that never analyses
// a deal must not pay for at every start.
struct SolverLibrary {
  decltype(&::SetResources) setResources = nullptr;
  decltype(&::SetMaxThreads) setMaxThreads = nullptr;
  decltype(&::GetDDSInfo) getInfo = nullptr;
  decltype(&::CalcAllTables) calcAllTables = nullptr;
  decltype(&::CalcDDtable) calcDDtable = nullptr;
  decltype(&::DealerParBin) dealerParBin = nullptr;
  bool loaded() const { return calcAllTables && calcDDtable && dealerParBin; }
};

template <typename F>
void bind(void* handle, const char* name, F& f) {
  f = reinterpret_cast<F>(dlsym(handle, name));  // NOLINT: the way to reach a loaded library
}

// The library frees its threads' memory in a finaliser that reads its own static objects.
// Loaded at start-up, it is finalised before they are destroyed; loaded later, its objects are
// destroyed first and the finaliser crashes at the end of the process (and the library cannot
// be closed before: its threads' data pin it). So once it is loaded, the process ends right
// after the handlers registered since, with its status: the rest (static destructors of the
// program and the libraries) is what the end of a process frees anyway.
void endBeforeSolverFinalises(int status, void* /*unused*/) {
  std::fflush(nullptr);
  std::_Exit(status);
}

const SolverLibrary& solverLibrary() {
  static const SolverLibrary library = [] {
    SolverLibrary l;
    void* handle = dlopen(kSolverLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return l;
    bind(handle, "SetResources", l.setResources);
    bind(handle, "SetMaxThreads", l.setMaxThreads);
    bind(handle, "GetDDSInfo", l.getInfo);
    bind(handle, "CalcAllTables", l.calcAllTables);
    bind(handle, "CalcDDtable", l.calcDDtable);
    bind(handle, "DealerParBin", l.dealerParBin);
    // At most kSolverMaxThreads threads in kSolverMaxMemoryMB, fewer where the cores or the
    // memory are fewer; an older library knows the threads alone.
    if (l.loaded() && l.setResources) {
      l.setResources(kSolverMaxMemoryMB, kSolverMaxThreads);
    } else if (l.loaded() && l.setMaxThreads) {
      l.setMaxThreads(kSolverMaxThreads);
    }
    on_exit(endBeforeSolverFinalises, nullptr);
    return l;
  }();
  return library;
}

int libraryVulnerability(char vulnerability) {
  switch (vulnerability) {
    case '-':
      return 0;
    case 'B':
      return 1;
    case 'N':
      return 2;
    case 'E':
      return 3;
    default:
      return -1;
  }
}

}  // namespace

std::vector<TableOutcome> solveTables(const std::vector<DealCards>& deals) {
  std::vector<TableOutcome> out(deals.size());
  if (deals.empty()) return out;
  const SolverLibrary& library = solverLibrary();
  if (!library.loaded()) {
    for (TableOutcome& o : out) o.error = kSolverUnavailable;
    return out;
  }
  // The library's structures are large; they live on the heap, not the stack.
  auto batch = std::make_unique<ddTableDeals>();
  auto results = std::make_unique<ddTablesRes>();
  auto par = std::make_unique<allParResults>();
  batch->noOfTables = static_cast<int>(deals.size());
  for (std::size_t i = 0; i < deals.size(); ++i) batch->deals[i] = libraryDeal(deals[i]);
  int everyStrain[DDS_STRAINS] = {0, 0, 0, 0, 0};
  int code = library.calcAllTables(batch.get(), -1, everyStrain, results.get(), par.get());
  if (code == kSolved) {
    for (std::size_t i = 0; i < deals.size(); ++i) out[i].tricks = fromLibrary(results->results[i]);
    return out;
  }
  for (std::size_t i = 0; i < deals.size(); ++i) {
    ddTableResults one{};
    code = library.calcDDtable(libraryDeal(deals[i]), &one);
    if (code == kSolved)
      out[i].tricks = fromLibrary(one);
    else
      out[i].error = code;
  }
  return out;
}

std::optional<int> solverThreads() {
  const SolverLibrary& library = solverLibrary();
  if (!library.loaded() || !library.getInfo) return std::nullopt;
  DDSInfo info{};
  library.getInfo(&info);
  return info.noOfThreads;
}

std::optional<ParResult> parOf(const TrickTable& tricks, char dealer, char vulnerability) {
  // The library counts the dealer as the seats do, clockwise from North.
  const std::optional<Seat> seat = seatOfLetter(dealer);
  const int v = libraryVulnerability(vulnerability);
  if (!seat || v < 0) return std::nullopt;
  const int d = static_cast<int>(*seat);
  ddTableResults table = toLibrary(tricks);
  parResultsMaster master{};
  ParResult par;
  const SolverLibrary& library = solverLibrary();
  if (!library.loaded()) {
    par.error = kSolverUnavailable;
    return par;
  }
  int code = library.dealerParBin(&table, &master, d, v);
  if (code != kSolved) {
    par.error = code;
    return par;
  }
  static const char* const kSeats[] = {"N", "E", "S", "W", "NS", "EW"};
  par.score = master.score;
  for (int i = 0; i < std::clamp(master.number, 0, 10); ++i) {
    const contractType& c = master.contracts[i];
    ParContract contract;
    contract.level = c.level;
    contract.denomination = static_cast<Denomination>(std::clamp(c.denom, 0, 4));
    contract.declarers = kSeats[std::clamp(c.seats, 0, 5)];
    contract.overTricks = c.overTricks;
    contract.underTricks = c.underTricks;
    par.contracts.push_back(contract);
  }
  return par;
}

DealAnalyzer::DealAnalyzer() : solver_(solveTables) {}

std::map<DealCards, int> DealAnalyzer::solveMissing(const std::vector<DealRecord>& records,
                                                    const AnalysisProgress& progress) {
  std::vector<DealCards> missing;
  for (const DealRecord& r : records)
    if (r.cards && !cache_.contains(*r.cards) &&
        std::find(missing.begin(), missing.end(), *r.cards) == missing.end())
      missing.push_back(*r.cards);
  std::map<DealCards, int> refused;
  const int total = static_cast<int>(missing.size());
  for (int done = 0; done < total; done += kTablesPerBatch) {
    if (progress) progress(done, total);
    const auto first = missing.begin() + done;
    const std::vector<DealCards> batch(first, first + std::min(kTablesPerBatch, total - done));
    const std::vector<TableOutcome> outcomes = solver_(batch);
    tablesSolved_ += static_cast<int>(batch.size());
    for (std::size_t i = 0; i < batch.size(); ++i) {
      const TableOutcome outcome =
          i < outcomes.size() ? outcomes[i] : TableOutcome{RETURN_UNKNOWN_FAULT, {}};
      if (outcome.error == 0)
        cache_[batch[i]] = outcome.tricks;
      else
        refused[batch[i]] = outcome.error;
    }
  }
  if (progress && total > 0) progress(total, total);
  return refused;
}

std::vector<DealAnalysis> DealAnalyzer::analyse(const std::vector<DealRecord>& records,
                                                const AnalysisProgress& progress) {
  const std::map<DealCards, int> refused = solveMissing(records, progress);
  std::vector<DealAnalysis> analyses(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    const DealRecord& r = records[i];
    DealAnalysis& a = analyses[i];
    if (!r.cards) continue;  // notWholeDeal
    auto solved = cache_.find(*r.cards);
    if (solved == cache_.end()) {
      auto why = refused.find(*r.cards);
      a.status = AnalysisStatus::solverFailed;
      a.error = why == refused.end() ? RETURN_UNKNOWN_FAULT : why->second;
      continue;
    }
    a.status = AnalysisStatus::analysed;
    a.tricks = solved->second;
    a.par = parOf(a.tricks, r.dealer, r.vulnerability);
  }
  return analyses;
}

}  // namespace turnaj
