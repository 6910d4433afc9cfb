#pragma once
// A desk of a few tables in memory, for the interface's tests, its fuzz target and the page
// server the browser test drives. Needs server and entry (the contract's score).
//
// The evening: section A, a Mitchell of three tables, six boards in three rounds of two. Table t
// sits NS pair t; in round r it plays boards 2s+1 and 2s+2 (s = (t - r + 3) % 3) against EW
// pair 4 + (t + r - 2) % 3: table 1 plays 1-2 against 4, 5-6 against 5, 3-4 against 6. Section B
// has one table, pair 7 against pair 8, on boards 1 and 2 alone.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "server/played_score.h"
#include "server/table_desk.h"

namespace turnaj::servertest {

using server::LiveRanking;
using server::PlayedResult;
using server::ResultLine;
using server::StoredSubmission;
using server::StoreOutcome;
using server::TableBoard;
using server::TableCode;
using server::TableRef;

class FakeDesk : public server::TableDesk {
 public:
  struct Seat {
    TableRef table;
    int board = 0, round = 0, ns = 0, ew = 0;
  };

  FakeDesk() {
    for (int t = 1; t <= 3; ++t) {
      codes[{"A", t}] = {"10000" + std::to_string(t), 1};
      for (int r = 1; r <= 3; ++r) {
        const int set = (t - r + 3) % 3;
        for (int b : {2 * set + 1, 2 * set + 2})
          plan.push_back({{"A", t}, b, r, t, 4 + (t + r - 2) % 3});
      }
    }
    codes[{"B", 1}] = {"200001", 1};
    for (int b : {1, 2}) plan.push_back({{"B", 1}, b, 1, 7, 8});
    for (int n = 1; n <= 8; ++n) names[n] = "Pár " + std::to_string(n);
    names[1] = "Dvořák - Šťastný";
  }

  // What a test changes or reads.
  int sessionNumber = 1;
  std::map<std::pair<std::string, int>, TableCode> codes;
  std::vector<Seat> plan;
  std::map<int, std::string> names;
  // A table seated as an individual's, by section and table: its four players at every board.
  std::map<std::pair<std::string, int>, std::vector<server::SeatedPlayer>> seatedPlayers;
  std::optional<std::pair<std::string, int>> directorsBoard;  // section, board
  // Every board is the director's for this many more tries.
  mutable int directorsBoardRefusals = 0;
  bool diskFails = false;
  int stores = 0;  // results written
  // Lines by section, board and NS pair.
  std::map<std::tuple<std::string, int, int>, ResultLine> lines;
  std::map<std::pair<std::string, int>, std::map<std::string, StoredSubmission>> submissions;
  LiveRanking live;

  void renewCode(const TableRef& t, const std::string& code) {
    TableCode& c = codes[{t.section, t.table}];
    c = {code, c.generation + 1};
  }
  // A line typed by the director: its score alone.
  void typeResult(const std::string& section, int board, int ns, int nsTens) {
    for (const Seat& s : plan)
      if (s.table.section == section && s.board == board && s.ns == ns)
        lines[{section, board, ns}] = ResultLine{s.ns, s.ew, std::nullopt, nsTens, {}, {}, {}};
  }
  const Seat* seat(const TableRef& t, int board) const {
    for (const Seat& s : plan)
      if (s.table == t && s.board == board) return &s;
    return nullptr;
  }

  int session() const override { return sessionNumber; }
  std::vector<server::SectionTables> sections() const override { return {{"A", 3}, {"B", 1}}; }
  std::optional<TableCode> code(const TableRef& t) const override {
    const auto it = codes.find({t.section, t.table});
    if (it == codes.end()) return std::nullopt;
    return it->second;
  }
  std::vector<TableBoard> boards(const TableRef& t) const override {
    std::vector<TableBoard> out;
    for (const Seat& s : plan) {
      if (!(s.table == t)) continue;
      TableBoard b{s.board, s.round, s.ns, s.ew, nameOf(s.ns), nameOf(s.ew), std::nullopt, {}};
      const auto it = lines.find({t.section, s.board, s.ns});
      if (it != lines.end()) b.entered = it->second;
      const auto seated = seatedPlayers.find({t.section, t.table});
      if (seated != seatedPlayers.end()) b.players = seated->second;
      out.push_back(b);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const TableBoard& a, const TableBoard& b) { return a.round < b.round; });
    return out;
  }
  std::optional<int> nsTens(const PlayedResult& r) const override { return server::playedScore(r); }
  bool isDirectorsBoard(const TableRef& t, int board) const override {
    if (directorsBoardRefusals > 0) {
      --directorsBoardRefusals;
      return true;
    }
    return directorsBoard && directorsBoard->first == t.section && directorsBoard->second == board;
  }
  std::optional<StoredSubmission> findSubmission(const TableRef& t,
                                                 std::string_view id) const override {
    const auto table = submissions.find({t.section, t.table});
    if (table == submissions.end()) return std::nullopt;
    const auto it = table->second.find(std::string(id));
    if (it == table->second.end()) return std::nullopt;
    return it->second;
  }
  StoreOutcome store(const TableRef& t, std::string_view id, const PlayedResult& r,
                     int tens) override {
    if (diskFails) return StoreOutcome::failed;
    const Seat* s = seat(t, r.board);
    const auto key = std::make_tuple(t.section, r.board, s->ns);
    const auto held = lines.find(key);
    if (held != lines.end() && held->second.nsTens != tens) return StoreOutcome::heldOther;
    lines[key] = ResultLine{s->ns, s->ew, r, tens, {}, {}, {}};
    submissions[{t.section, t.table}][std::string(id)] = {r, tens};
    ++stores;
    return StoreOutcome::stored;
  }
  std::vector<ResultLine> traveller(const TableRef& t, int board) const override {
    std::vector<ResultLine> out;
    for (const auto& [key, line] : lines)
      if (std::get<0>(key) == t.section && std::get<1>(key) == board) out.push_back(line);
    return out;
  }
  LiveRanking ranking() const override { return live; }

 private:
  std::string nameOf(int n) const {
    const auto it = names.find(n);
    return it != names.end() ? it->second : "";
  }
};

}  // namespace turnaj::servertest
