// "Stoly": the table-entry screen of the whole program on memory files, its server on
// 127.0.0.1. What it shows, a result from a phone arriving while the program waits for a key,
// a new code, stopping, and the round that has no movement.
#include "screens/tables_screen.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <future>
#include <regex>

#include "app/app_fixture.h"
#include "support/http_client.h"

namespace turnaj {
namespace {

using testing::AppFixture;
using testing::trimmed;

// Round 1 with two tables seated on boards 1 and 2: pair 1 against 3, pair 2 against 4.
void seatRound(AppFixture& f) {
  f.makeTournament("T.LIS", 1, 1, 0);
  Tournament t = testing::makeTournament({.sections = 1, .boards = 40, .fileName = "T.LIS"});
  ASSERT_TRUE(readRound(f.files, t).ok());
  for (int b : {1, 2}) {
    t.traveller(b, 1).line(1).numbers = {1, 0, 3, 0};
    t.traveller(b, 1).line(2).numbers = {2, 0, 4, 0};
    t.traveller(b, 1).saved = 0;
  }
  ASSERT_TRUE(writeBackAllUnsaved(f.files, t).ok());
  f.app.tables.listen = {"127.0.0.1", 0};
}

// The server runs in this thread, as the console's wait runs it, until the phone is done.
template <typename T>
T whileServing(server::TableServing& serving, std::future<T> phone) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (phone.wait_for(std::chrono::seconds(0)) != std::future_status::ready &&
         std::chrono::steady_clock::now() < end) {
    pollfd p{serving.waitFd(), POLLIN, 0};
    poll(&p, 1, 10);
    serving.run();
  }
  return phone.get();
}

const char* const kToStoly = "{Enter}{Right}{Right}{Right}{Enter}";

TEST(TablesScreen, ShowsTheAddressAndTheCodesAndWhatTheTablesSent) {
  AppFixture f;
  seatRound(f);
  f.run({"T.LIS"}, kToStoly);
  ASSERT_TRUE(f.ranOut);
  ASSERT_TRUE(f.app.tables.serving);
  server::TableServing& serving = *f.app.tables.serving;
  const int port = serving.http().port();
  EXPECT_EQ(f.app.ui.console.waitWork(), &serving);  // served while any screen waits for a key
  EXPECT_EQ(trimmed(f.app.screen.rowText(2, 2, 78)),
            "Adresa: http://127.0.0.1:" + std::to_string(port) + "/  (stejna pro vsechny stoly)");
  const std::string code1 = serving.desk().code({"A", 1})->code;
  const std::string code2 = serving.desk().code({"A", 2})->code;
  EXPECT_EQ(trimmed(f.app.screen.rowText(6, 2, 78)), "  A   1     " + code1 + "  ..");
  EXPECT_EQ(trimmed(f.app.screen.rowText(7, 2, 78)), "  A   2     " + code2 + "  ..");

  // Table 1 enters board 2 from its phone; the director typed board 1 of table 2.
  const bool stored = whileServing(
      serving, std::async(std::launch::async, [&] {
        const auto login = testing::httpCall(
            port, "POST", "/api/login", R"({"section":"A","table":1,"code":")" + code1 + "\"}");
        const nlohmann::json answer = login.json();
        const std::string token = answer.is_object() ? answer.value("token", "") : "";
        return testing::httpCall(
                   port, "POST", "/api/result",
                   R"({"id":"x1","board":2,"contract":"2H","doubled":"","declarer":"E","tricks":8})",
                   token)
                   .status == 200;
      }));
  ASSERT_TRUE(stored);
  TravellerLine& typed = f.app.tournament.traveller(1, 1).line(2);
  typed.score = {-10, 10};
  typed.scoreKind = {ScoreKind::points, ScoreKind::points};
  EXPECT_EQ(f.app.tournament.traveller(2, 1).line(1).score[0], -11);  // 2H by East, made

  // Back on the screen: the marks, then a new code for table 2 and Esc with serving kept.
  f.console.type("{Down}n{Esc}");
  tablesScreen(f.app.ui, f.files, f.app.tournament, f.app.tables);
  const TextScreen& before = f.console.seen.at(f.console.seen.size() - 3);
  EXPECT_EQ(trimmed(before.rowText(6, 2, 78)), "  A   1     " + code1 + "  .T");
  EXPECT_EQ(trimmed(before.rowText(7, 2, 78)), "  A   2     " + code2 + "  R.");
  EXPECT_EQ(serving.desk().code({"A", 2})->generation, 2);
  EXPECT_TRUE(f.app.tables.serving);

  // S stops the serving; the console no longer waits on it.
  f.console.type("s");
  tablesScreen(f.app.ui, f.files, f.app.tournament, f.app.tables);
  EXPECT_FALSE(f.app.tables.serving);
  EXPECT_EQ(f.app.ui.console.waitWork(), nullptr);
}

TEST(TablesScreen, KWritesTheCardsWithTheAddressAndTheCodesShownIncludingARenewedOne) {
  AppFixture f;
  seatRound(f);
  f.run({"T.LIS"}, kToStoly);
  ASSERT_TRUE(f.ranOut);
  ASSERT_TRUE(f.app.tables.serving);
  server::TableServing& serving = *f.app.tables.serving;
  const std::string url = serving.url();
  const std::string code1 = serving.desk().code({"A", 1})->code;

  // Table 2's card was lost: a new code, then the cards into a folder of the director's.
  f.console.type(
      "{Down}nk{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}"
      "{BS}{BS}karty{Enter}{Esc}{Esc}");
  tablesScreen(f.app.ui, f.files, f.app.tournament, f.app.tables);
  const std::string code2 = serving.desk().code({"A", 2})->code;
  ASSERT_TRUE(f.files.data.contains("karty/karty-1.html"));
  const std::string& page = f.files.data["karty/karty-1.html"];
  for (const auto& [table, code] : {std::pair{1, code1}, std::pair{2, code2}}) {
    const std::regex link(std::regex_replace(url, std::regex("[.]"), "[.]") +
                          "#s=A&(amp;)?t=" + std::to_string(table) + "&(amp;)?c=" + code);
    EXPECT_TRUE(std::regex_search(page, link)) << table << " " << code;
  }
  bool told = false;
  for (const TextScreen& seen : f.console.seen)
    for (int y = 1; y <= kScreenHeight; ++y)
      told = told || seen.rowText(y).find("Zapsano karty/karty-1.html") != std::string::npos;
  EXPECT_TRUE(told);
}

TEST(TablesScreen, ARoundWithoutAMovementOrAnAddressTakenIsSaidAndNothingServes) {
  AppFixture f;
  f.makeTournament("T.LIS", 1, 1, 0);
  f.app.tables.listen = {"127.0.0.1", 0};
  f.run({"T.LIS"}, kToStoly);
  ASSERT_TRUE(f.ranOut);
  EXPECT_TRUE(f.saw(11, "V kole 1 neni nahrano stridani: nejdriv Stridani. Stisknete ESC", 6, 74));
  EXPECT_FALSE(f.app.tables.serving);

  // The port of a server already there.
  AppFixture first;
  seatRound(first);
  first.run({"T.LIS"}, kToStoly);
  ASSERT_TRUE(first.app.tables.serving);
  AppFixture second;
  seatRound(second);
  const std::string taken = "127.0.0.1:" + std::to_string(first.app.tables.serving->http().port());
  second.app.tables.listen = *server::parseListenAddress(taken);
  second.run({"T.LIS"}, kToStoly);
  ASSERT_TRUE(second.ranOut);
  EXPECT_FALSE(second.app.tables.serving);
  EXPECT_TRUE(second.saw(11, "Adresa " + taken + " je obsazena. Jinou adresu zadejte pri", 6, 74))
      << trimmed(second.console.seen.back().rowText(11));
}

}  // namespace
}  // namespace turnaj
