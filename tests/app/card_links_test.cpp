// The way in printed on the table cards and the tables' server agree: every table card's link,
// written before the server starts as the director prints the cards before the evening, logs
// in to the very table the card stands on, and a code from another table's card does not.
#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <future>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <tuple>

#include "core/tournament_file.h"
#include "movement/table_entry.h"
#include "platform/memory_files.h"
#include "platform/network.h"
#include "publish/round_cards.h"
#include "publish/table_cards_page.h"
#include "reports/names_file.h"
#include "server/table_serving.h"
#include "support/http_client.h"
#include "support/seated_movement.h"

namespace turnaj {
namespace {

using nlohmann::json;

constexpr int kSections = 2, kTables = 4;

struct CardLink {
  std::string section;
  int table = 0;
  std::string code;
  auto operator<=>(const CardLink&) const = default;
};

// The links printed beneath the QR codes of the page, in the page's order.
std::vector<CardLink> cardLinks(const std::string& page) {
  std::vector<CardLink> links;
  const std::regex link("#s=([A-Z]+)&(?:amp;)?t=([0-9]+)&(?:amp;)?c=([0-9]+)");
  std::set<CardLink> seen;
  for (std::sregex_iterator it(page.begin(), page.end(), link), end; it != end; ++it) {
    const CardLink l{(*it)[1], std::stoi((*it)[2]), (*it)[3]};
    if (seen.insert(l).second) links.push_back(l);
  }
  return links;
}

// One call to the server from another thread while this one serves, as the director's key wait
// does; bounded by the client's own time limits.
testing::HttpAnswer served(server::TableServing& serving, const std::string& method,
                           const std::string& path, const std::string& body = "",
                           const std::string& token = "") {
  const int port = serving.http().port();
  std::future<testing::HttpAnswer> answer = std::async(
      std::launch::async, [&] { return testing::httpCall(port, method, path, body, token); });
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready &&
         std::chrono::steady_clock::now() < end) {
    pollfd p{serving.waitFd(), POLLIN, 0};
    poll(&p, 1, 10);
    serving.run();
  }
  return answer.get();
}

TEST(CardLinks, EveryTableCardsLinkLogsInToItsTableAndNoOther) {
  MemoryFiles files;
  const std::string movement = testing::standardMovementFile(
      {MovementKind::mitchell, EvenTables::skip, 2 * kTables, 2, kSections, 1});
  ASSERT_FALSE(movement.empty());
  Tournament t = testing::seatMovement(movement, {.sections = kSections, .boards = 16}).t;
  t.fileName = "KARTY.LIS";
  files.data["KARTY.PNU"] = movement;
  ASSERT_TRUE(createTournamentFile(files, t).ok());
  t.loaded = true;

  // The cards first, with codes of their own making, then the server over the same files.
  const RoundCardsOutcome cards = writeRoundCards(files, t, "karty", "http://127.0.0.1:8080/",
                                                  [] { return randomDigits(kTableCodeDigits); });
  ASSERT_TRUE(cards.storage.ok());
  const std::string page = files.data["karty/" + cardsPageName(t.currentRound)];
  const std::vector<CardLink> links = cardLinks(page);
  ASSERT_EQ(links.size(), static_cast<std::size_t>(kSections * kTables)) << page.substr(0, 400);

  server::ServingStart started =
      server::TableServing::start(files, t, NamesFile{}, {"127.0.0.1", 0});
  ASSERT_TRUE(started.serving) << started.message;
  server::TableServing& serving = *started.serving;

  for (std::size_t i = 0; i < links.size(); ++i) {
    const CardLink& l = links[i];
    const testing::HttpAnswer login =
        served(serving, "POST", "/api/login",
               json{{"section", l.section}, {"table", l.table}, {"code", l.code}}.dump());
    ASSERT_EQ(login.status, 200) << l.section << l.table << " " << login.body;
    const std::string token = login.json().value("token", "");
    const json table = served(serving, "GET", "/api/table", "", token).json();
    ASSERT_TRUE(table.is_object());
    EXPECT_EQ(table.value("section", ""), l.section);
    EXPECT_EQ(table.value("table", 0), l.table);
    EXPECT_FALSE(table["boards"].empty()) << l.section << l.table;

    // The next card's code at this table is refused (a card opens its own table only); a few
    // times, under the count of wrong codes that shuts an address out for a minute.
    const CardLink& other = links[(i + 1) % links.size()];
    if (i >= 3 || other.code == l.code) continue;  // two codes agree one time in a million
    const testing::HttpAnswer wrong =
        served(serving, "POST", "/api/login",
               json{{"section", l.section}, {"table", l.table}, {"code", other.code}}.dump());
    EXPECT_EQ(wrong.status, 403) << l.section << l.table;
  }
}

}  // namespace
}  // namespace turnaj
