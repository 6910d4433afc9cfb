// A whole evening through the tables' server: a two-section Mitchell of 30 tables entered from
// 30 phones at once over 127.0.0.1, the server run in this thread as the director's screen
// runs it, then scored; the results are those of the same scores typed on the entry screen.
#include <gtest/gtest.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "core/tournament_file.h"
#include "platform/clock.h"
#include "platform/memory_files.h"
#include "scoring/results_file.h"
#include "scoring/scoring_run.h"
#include "server/played_score.h"
#include "server/table_serving.h"
#include "support/http_client.h"
#include "support/seated_movement.h"

namespace turnaj {
namespace {

using nlohmann::json;

constexpr int kSections = 2, kTables = 15, kBoards = 30;

// The result a table sends for a board, the same whoever types it.
server::PlayedResult played(int table, int board) {
  return {board, "3N", "", "N", "", 6 + (table * 7 + board * 3) % 8};
}

struct Evening {
  MemoryFiles files;
  Tournament t;
};

// The round seated from the movement file the program writes, stored, the file beside it.
void seatEvening(Evening& e) {
  const std::string file = testing::standardMovementFile(
      {MovementKind::mitchell, EvenTables::skip, 2 * kTables, 2, kSections, 1});
  ASSERT_FALSE(file.empty());
  e.t = testing::seatMovement(file, {.sections = kSections, .boards = kBoards}).t;
  e.t.fileName = "VECER.LIS";
  e.files.data["VECER.PNU"] = file;
  ASSERT_TRUE(createTournamentFile(e.files, e.t).ok());
  for (Traveller& tr : e.t.travellers) tr.saved = 0;
  ASSERT_TRUE(writeBackAllUnsaved(e.files, e.t).ok());
}

// One phone: its table's boards in the order the server gives them.
int enterTable(int port, const std::string& section, int table, const std::string& code) {
  const json login =
      testing::httpCall(port, "POST", "/api/login",
                        json{{"section", section}, {"table", table}, {"code", code}}.dump())
          .json();
  const std::string token = login.is_object() ? login.value("token", "") : "";
  const json boards = testing::httpCall(port, "GET", "/api/table", "", token).json();
  if (!boards.is_object()) return 0;
  int stored = 0;
  for (const json& b : boards["boards"]) {
    const server::PlayedResult r = played(table, b["board"].get<int>());
    const json body{{"id", section + std::to_string(table) + "-" + std::to_string(r.board)},
                    {"board", r.board},
                    {"contract", r.contract},
                    {"doubled", r.doubled},
                    {"declarer", r.declarer},
                    {"tricks", r.tricks}};
    if (testing::httpCall(port, "POST", "/api/result", body.dump(), token).status == 200) ++stored;
  }
  return stored;
}

TEST(Evening, ThirtyPhonesAtOnceScoreAsTheSameResultsTyped) {
  Evening phones, typed;
  seatEvening(phones);
  seatEvening(typed);
  phones.t.loaded = typed.t.loaded = true;

  server::ServingStart started =
      server::TableServing::start(phones.files, phones.t, NamesFile{}, {"127.0.0.1", 0});
  ASSERT_TRUE(started.serving) << started.message;
  server::TableServing& serving = *started.serving;
  const int port = serving.http().port();
  std::atomic<int> left{kSections * kTables}, stored{0};
  std::vector<std::thread> tables;
  for (const auto& [key, code] : serving.desk().codes())
    tables.emplace_back([&, key = key, code = code] {
      stored += enterTable(port, sectionLetter(key.first), key.second, code);
      --left;
    });
  ASSERT_EQ(tables.size(), static_cast<std::size_t>(kSections * kTables));
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (left > 0 && std::chrono::steady_clock::now() < end) {
    pollfd p{serving.waitFd(), POLLIN, 0};
    poll(&p, 1, 10);
    serving.run();
  }
  for (std::thread& th : tables) th.join();
  EXPECT_EQ(stored, kSections * kTables * kBoards);

  // The director types the same results: each table's line of each board, both sides' points.
  for (const SectionPlan& section : planTables(typed.t).sections)
    for (const TablePlan& table : section.tables)
      for (const turnaj::TableBoard& b : boardsInOrder(table)) {
        TravellerLine& line = typed.t.traveller(b.board, section.section).line(b.line);
        const int tens = *server::playedScore(played(table.table, b.board));
        line.score = {static_cast<std::int16_t>(tens), static_cast<std::int16_t>(-tens)};
        line.scoreKind = {ScoreKind::points, ScoreKind::points};
      }
  EXPECT_EQ(phones.t.travellers.size(), typed.t.travellers.size());
  for (std::size_t i = 0; i < typed.t.travellers.size(); ++i)
    for (int k = 1; k <= kLinesPerTraveller; ++k) {
      EXPECT_EQ(phones.t.travellers[i].line(k).score, typed.t.travellers[i].line(k).score) << i;
      EXPECT_EQ(phones.t.travellers[i].line(k).scoreKind, typed.t.travellers[i].line(k).scoreKind);
    }

  FixedClock clock{DateTime{5, 1, 2027, 22, 30}};
  for (Evening* e : {&phones, &typed}) {
    ScoringState state;
    const ScoringOutcome scored = scoreRoundQuietly(e->files, clock, e->t, state);
    ASSERT_TRUE(scored.ok());
  }
  const std::string results = matchpointFileName(phones.t, 1);
  ASSERT_TRUE(phones.files.data.contains(results));
  EXPECT_EQ(phones.files.data[results], typed.files.data[results]);
}

}  // namespace
}  // namespace turnaj
