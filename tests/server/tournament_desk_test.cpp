// The tables' interface over the real tournament: the plan read from the travellers and the
// movement file, results stored on the traveller lines and in the journal, the codes kept
// across a restart, the disk refusing, and the running ranking. In memory files, through the
// request handling.
#include "server/tournament_desk.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/tournament_file.h"
#include "platform/memory_files.h"
#include "server/table_service.h"
#include "support/tournaments.h"

namespace turnaj {
namespace {

using Json = nlohmann::json;
using server::TableRef;

// One section of two tables and four boards. Table 1: pair 1 against 3 on boards 1-2, against
// 4 on boards 3-4; table 2: pair 2 against 4 on 1-2, against 3 on 3-4.
Tournament evening() {
  Tournament t = testing::makeTournament(1, 4);
  const auto seat = [&](int board, int line, int ns, int ew) {
    t.traveller(board, 1).line(line).numbers = {static_cast<std::int16_t>(ns), 0,
                                                static_cast<std::int16_t>(ew), 0};
  };
  for (int b : {1, 2}) {
    seat(b, 1, 1, 3);
    seat(b, 2, 2, 4);
  }
  for (int b : {3, 4}) {
    seat(b, 1, 1, 4);
    seat(b, 2, 2, 3);
  }
  return t;
}

// A movement row for line `table` of a block, with its line-up in columns 45-46.
std::string row(int table, int ns, int ew, int lineup) {
  const auto right = [](int n, std::size_t w) {
    const std::string s = std::to_string(n);
    return std::string(w - s.size(), ' ') + s;
  };
  return right(table, 9) + right(ns, 5) + right(0, 5) + right(ew, 5) + right(0, 5) + right(0, 5) +
         std::string(10, ' ') + right(lineup, 2) + "\r\n";
}

// The evening's movement: boards 3-4 are played first.
std::string movementFile() {
  std::string out;
  for (int b = 1; b <= 4; ++b) {
    const int lineup = b <= 2 ? 2 : 1;
    out += "000000000000000000000000000\r\nA\r\n" + std::to_string(b) + "\r\n";
    out += b <= 2 ? row(1, 1, 3, lineup) + row(2, 2, 4, lineup)
                  : row(1, 1, 4, lineup) + row(2, 2, 3, lineup);
  }
  return out;
}

struct Rig {
  MemoryFiles files;
  Tournament t = evening();
  std::unique_ptr<server::TournamentDesk> desk;
  std::unique_ptr<server::TableService> service;

  Rig() { EXPECT_TRUE(createTournamentFile(files, t).ok()); }
  Rig(Tournament tournament, std::string namesText)
      : t(std::move(tournament)), names(std::move(namesText)) {
    EXPECT_TRUE(createTournamentFile(files, t).ok());
  }
  std::string names = "1 Novák - Dvořák\r\n";
  void open() {
    desk = std::make_unique<server::TournamentDesk>(files, t, NamesFile(names),
                                                    [] { return "2027-01-05 19:42:07"; });
    ASSERT_TRUE(desk->open().ok());
    service = std::make_unique<server::TableService>(*desk);
  }
  server::HttpResponse call(const std::string& method, const std::string& path,
                            const std::string& body = "", const std::string& token = "",
                            std::map<std::string, std::string> query = {}) const {
    return service->handle({method, path, std::move(query), token.empty() ? "" : "Bearer " + token,
                            body, false, "10.0.0.1"});
  }
  std::string login(int table) const {
    const std::string code = desk->code({"A", table})->code;
    const auto r =
        call("POST", "/api/login", Json{{"section", "A"}, {"table", table}, {"code", code}}.dump());
    EXPECT_EQ(r.status, 200) << r.body;
    return Json::parse(r.body).value("token", "");
  }
  server::HttpResponse result(const std::string& token, const std::string& id, int board,
                              const std::string& contract, const std::string& declarer,
                              int tricks) const {
    return call("POST", "/api/result",
                Json{{"id", id},
                     {"board", board},
                     {"contract", contract},
                     {"doubled", ""},
                     {"declarer", declarer},
                     {"lead", "HK"},
                     {"tricks", tricks}}
                    .dump(),
                token);
  }
  std::string journal() {
    return files.data.contains("TURNAJ.ZAP") ? files.data["TURNAJ.ZAP"] : "";
  }
  // The traveller line as the file holds it.
  TravellerLine onDisk(int board, int line) {
    Tournament read = testing::makeTournament(1, 4);
    EXPECT_TRUE(readRound(files, read).ok());
    return read.traveller(board, 1).line(line);
  }
};

std::vector<int> boardOrder(const server::TournamentDesk& desk, int table,
                            std::vector<int>* rounds) {
  std::vector<int> out;
  for (const server::TableBoard& b : desk.boards({"A", table})) {
    out.push_back(b.board);
    if (rounds != nullptr) rounds->push_back(b.round);
  }
  return out;
}

TEST(TournamentDesk, BoardsInTheOrderOfTheMovementsLineupsElseByNumber) {
  struct Case {
    const char* name;
    std::string movement;  // empty: no movement file
    std::vector<int> order;
  };
  std::string changed = movementFile();
  changed.replace(changed.find("    1    0    3"), 15, "    1    0    4");
  const Case cases[] = {
      {"line-ups", movementFile(), {3, 4, 1, 2}},
      {"no movement file", "", {1, 2, 3, 4}},
      {"a movement that no longer matches", changed, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    Rig rig;
    if (!c.movement.empty()) rig.files.data["TURNAJ.PNU"] = c.movement;
    rig.open();
    std::vector<int> rounds;
    EXPECT_EQ(boardOrder(*rig.desk, 1, &rounds), c.order) << c.name;
    EXPECT_EQ(rounds, (std::vector<int>{1, 1, 2, 2})) << c.name;
    ASSERT_EQ(rig.desk->sections().size(), 1u);
    EXPECT_EQ(rig.desk->sections()[0].tables, 2) << c.name;
  }
}

TEST(TournamentDesk, ATablesResultIsATypedLineOnTheDiskAndAJournalLine) {
  Rig rig;
  rig.open();
  const std::string token = rig.login(1);
  const auto stored = rig.result(token, "p1", 1, "4S", "N", 10);
  ASSERT_EQ(stored.status, 200) << stored.body;
  EXPECT_EQ(Json::parse(stored.body)["scoreNs"], 420);

  // As the entry screen stores a typed 42: both sides' points, written to the record.
  for (const TravellerLine& line : {rig.t.traveller(1, 1).line(1), rig.onDisk(1, 1)}) {
    EXPECT_EQ(line.score, (std::array<std::int16_t, 2>{42, -42}));
    EXPECT_EQ(line.scoreKind, (std::array{ScoreKind::points, ScoreKind::points}));
  }
  EXPECT_EQ(rig.journal(), "2027-01-05 19:42:07\t1\tA\t1\t1\t1\t3\t4S\t\tN\tHK\t10\t420\tp1\r\n");

  // Sent again: the same answer, nothing stored twice.
  EXPECT_EQ(rig.result(token, "p1", 1, "4S", "N", 10).status, 200);
  EXPECT_EQ(std::ranges::count(rig.journal(), '\n'), 1);

  // The director typed board 2 of this table: the table's other result does not overwrite it.
  rig.t.traveller(2, 1).line(1).score = {-5, 5};
  rig.t.traveller(2, 1).line(1).scoreKind = {ScoreKind::points, ScoreKind::points};
  EXPECT_EQ(rig.result(token, "p2", 2, "3N", "S", 9).status, 409);
  EXPECT_EQ(rig.t.traveller(2, 1).line(1).score[0], -5);

  // Board 3 is open on the director's entry screen: the table waits.
  rig.t.boardOnScreen = std::pair(3, 1);
  EXPECT_EQ(rig.result(token, "p3", 3, "3N", "S", 9).status, 409);
  EXPECT_TRUE(rig.t.traveller(3, 1).line(1).isEmpty());

  // Table 2's traveller of board 1 after its own result: the contract of table 1's line, and
  // only its score once the director has changed it.
  const std::string other = rig.login(2);
  ASSERT_EQ(rig.result(other, "q1", 1, "4S", "N", 9).status, 200);
  const auto traveller = [&] {
    return Json::parse(
        rig.call("GET", "/api/traveller", "", other, {{"board", "1"}}).body)["results"];
  };
  EXPECT_EQ(traveller()[0].value("contract", ""), "4S");
  rig.t.traveller(1, 1).line(1).score = {45, -45};
  EXPECT_FALSE(traveller()[0].contains("contract"));
  EXPECT_EQ(traveller()[0]["scoreNs"], 450);
  EXPECT_EQ(traveller()[1]["scoreNs"], -50);
}

// An individual: every seat holds a player of its own, and the table sees all four at each
// board, North, South, East, West; a pairs table sees its two pairs alone.
TEST(TournamentDesk, AnIndividualTableSeesAllFourPlayersOfEachBoard) {
  Tournament t = testing::makeTournament(1, 4, TournamentKind::individual);
  for (int b = 1; b <= 4; ++b) {
    const bool first = b <= 2;
    t.traveller(b, 1).line(1).numbers = {1, 2, static_cast<std::int16_t>(first ? 3 : 5),
                                         static_cast<std::int16_t>(first ? 4 : 6)};
    t.traveller(b, 1).line(2).numbers = {7, 8, static_cast<std::int16_t>(first ? 5 : 3),
                                         static_cast<std::int16_t>(first ? 6 : 4)};
  }
  Rig rig(t, "1 Novák\r\n2 Dvořák\r\n3 Šťastná\r\n4 Malá\r\n5 Pátek\r\n6 Černý\r\n");
  rig.open();
  const Json boards = Json::parse(rig.call("GET", "/api/table", "", rig.login(1)).body)["boards"];
  ASSERT_EQ(boards.size(), 4u);
  for (const Json& b : boards) {
    const bool first = b["board"] <= 2;
    const Json want = Json::array({Json{{"seat", "N"}, {"number", 1}, {"name", "Novák"}},
                                   Json{{"seat", "S"}, {"number", 2}, {"name", "Dvořák"}},
                                   first ? Json{{"seat", "E"}, {"number", 3}, {"name", "Šťastná"}}
                                         : Json{{"seat", "E"}, {"number", 5}, {"name", "Pátek"}},
                                   first ? Json{{"seat", "W"}, {"number", 4}, {"name", "Malá"}}
                                         : Json{{"seat", "W"}, {"number", 6}, {"name", "Černý"}}});
    EXPECT_EQ(b["players"], want) << b.dump();
    // The fields a pairs page reads stay as they were: North's and East's numbers.
    EXPECT_EQ(b["ns"], 1);
    EXPECT_EQ(b["ew"], first ? 3 : 5);
  }

  Rig pairs;
  pairs.open();
  const Json pairBoards =
      Json::parse(pairs.call("GET", "/api/table", "", pairs.login(1)).body)["boards"];
  ASSERT_EQ(pairBoards.size(), 4u);
  for (const Json& b : pairBoards) EXPECT_FALSE(b.contains("players")) << b.dump();
}

TEST(TournamentDesk, ARestartKeepsTheCodesAndTheSubmissionsANewRoundGetsNewCodes) {
  Rig rig;
  rig.open();
  const std::map<std::pair<int, int>, std::string> first = rig.desk->codes();
  ASSERT_EQ(first.size(), 2u);
  for (const auto& [table, code] : first) {
    EXPECT_EQ(code.size(), 6u);
    EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos);
  }
  ASSERT_EQ(rig.result(rig.login(1), "p1", 1, "4S", "N", 10).status, 200);

  rig.open();  // the program started again on the same files
  EXPECT_EQ(rig.desk->codes(), first);
  EXPECT_EQ(rig.result(rig.login(1), "p1", 1, "4S", "N", 10).status, 200);
  EXPECT_EQ(std::ranges::count(rig.journal(), '\n'), 1);

  // A lost card: the old code and its logins end, the other table's stay.
  const std::string kept = rig.login(2);
  const std::string old = rig.login(1);
  ASSERT_TRUE(rig.desk->renewCode({"A", 1}).ok());
  EXPECT_EQ(rig.desk->code({"A", 1})->generation, 2);
  EXPECT_EQ(rig.call("GET", "/api/table", "", old).status, 401);
  EXPECT_EQ(rig.call("GET", "/api/table", "", kept).status, 200);
  const std::string renewed = rig.desk->code({"A", 1})->code;
  rig.open();  // the card given anew is the one that counts after a restart
  EXPECT_EQ(rig.desk->code({"A", 1})->code, renewed);

  rig.t.currentRound = 2;
  const std::map<std::pair<int, int>, std::string> before = rig.desk->codes();
  rig.open();
  EXPECT_NE(rig.desk->codes(), before);
  // The journal of round 1 holds no submission of round 2.
  EXPECT_FALSE(rig.desk->findSubmission({"A", 1}, "p1"));
}

TEST(TournamentDesk, WhatTheDiskRefusesIsNotStoredAndATornJournalLineStaysApart) {
  Rig rig;
  rig.files.data["TURNAJ.ZAP"] = "2027-01-05 19:40:00\t1\tA\t2\t1";  // a run killed mid-line
  rig.open();
  const std::string token = rig.login(1);

  rig.files.failWrites.insert("TURNAJ.LIS");
  EXPECT_EQ(rig.result(token, "p1", 1, "4S", "N", 10).status, 503);
  EXPECT_TRUE(rig.t.traveller(1, 1).line(1).isEmpty());
  rig.files.failWrites.clear();

  rig.files.failWrites.insert("TURNAJ.ZAP");
  EXPECT_EQ(rig.result(token, "p1", 1, "4S", "N", 10).status, 503);
  rig.files.failWrites.clear();
  // Sent again, the line on the disk gets its journal line.
  EXPECT_EQ(rig.result(token, "p1", 1, "4S", "N", 10).status, 200);
  EXPECT_EQ(rig.onDisk(1, 1).score[0], 42);

  const std::vector<std::string> lines = splitLines(rig.journal());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FALSE(parseJournalLine(lines[0]));
  const auto entry = parseJournalLine(lines[1]);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->id, "p1");
  EXPECT_EQ(entry->nsTens, 42);
}

TEST(TournamentDesk, TheRankingScoresEachBoardAmongTheResultsItHas) {
  Rig rig;
  rig.open();
  const std::string one = rig.login(1), two = rig.login(2);
  ASSERT_EQ(rig.result(one, "a", 1, "4S", "N", 10).status, 200);  // 1 v 3: +420
  ASSERT_EQ(rig.result(two, "b", 1, "4S", "N", 9).status, 200);   // 2 v 4: -50
  ASSERT_EQ(rig.result(one, "c", 3, "3N", "S", 9).status, 200);   // 1 v 4: +400 alone

  const Json ranking = Json::parse(rig.call("GET", "/api/ranking").body);
  EXPECT_EQ(ranking["boardsScored"], 2);
  EXPECT_EQ(ranking["unit"], "%");
  ASSERT_EQ(ranking["fields"].size(), 2u);
  const Json ns = ranking["fields"][0];
  EXPECT_EQ(ns["name"], "NS");
  ASSERT_EQ(ns["rows"].size(), 2u);
  EXPECT_EQ(ns["rows"][0]["number"], 1);
  EXPECT_EQ(ns["rows"][0]["rank"], "1");
  EXPECT_EQ(ns["rows"][0]["name"], "Novák - Dvořák");
  EXPECT_DOUBLE_EQ(ns["rows"][0]["result"].get<double>(), 75);  // 100 and 50, the lone table
  EXPECT_EQ(ns["rows"][1]["number"], 2);
  EXPECT_DOUBLE_EQ(ns["rows"][1]["result"].get<double>(), 0);
  EXPECT_EQ(ranking["fields"][1]["name"], "EW");
}

}  // namespace
}  // namespace turnaj
