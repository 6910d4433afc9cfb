// The tables served from the director's terminal: "Stoly" shows the address and the codes, a
// result sent from a table reaches the grid while the program waits for a key, the director's
// keys are answered meanwhile, and the menu goes on serving.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "e2e/tmux_session.h"
#include "support/http_client.h"

namespace turnaj::e2e {

namespace {

using Json = nlohmann::json;
using testing::httpCall;

const std::string kExamples = std::string(TURNAJ_TESTDATA) + "/../../examples/";

// The port in the screen's "Adresa: http://127.0.0.1:PORT/"; 0 when it is not there.
int portOnScreen(const std::string& screen) {
  std::smatch m;
  static const std::regex address(R"(Adresa: http://127\.0\.0\.1:([0-9]+)/  \(stejna pro vsechny)");
  return std::regex_search(screen, m, address) ? std::stoi(m[1]) : 0;
}

// Each table's row of the grid: code and board marks, by table number.
struct GridRow {
  std::string code, marks;
};
std::map<int, GridRow> gridOnScreen(const std::string& screen) {
  std::map<int, GridRow> rows;
  std::istringstream lines(screen);
  static const std::regex row(R"(^   A +([0-9]+) +([0-9]{6})  ([.TR!]+) *$)");
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_match(line, m, row)) rows[std::stoi(m[1])] = {m[2], m[3]};
  }
  return rows;
}

std::string login(int port, int table, const std::string& code) {
  const testing::HttpAnswer a = httpCall(
      port, "POST", "/api/login", Json{{"section", "A"}, {"table", table}, {"code", code}}.dump());
  EXPECT_EQ(a.status, 200) << a.body;
  const Json j = a.json();
  return j.is_object() ? j.value("token", "") : "";
}

// The first board the table plays, sent as 3NT by North making nine tricks.
testing::HttpAnswer sendFirstBoard(int port, const std::string& token, const std::string& id) {
  const Json table = httpCall(port, "GET", "/api/table", "", token).json();
  EXPECT_TRUE(table.is_object() && !table["boards"].empty()) << table.dump();
  if (!table.is_object() || table["boards"].empty()) return {};
  const int board = table["boards"][0]["board"];
  return httpCall(port, "POST", "/api/result",
                  Json{{"id", id},
                       {"board", board},
                       {"contract", "3N"},
                       {"doubled", ""},
                       {"declarer", "N"},
                       {"tricks", 9}}
                      .dump(),
                  token);
}

// Polls the screen until table's row starts with marks; false when it never did.
bool waitForMarks(TmuxSession& s, int table, const std::string& marks) {
  for (int i = 0; i < 400; ++i) {
    const std::string screen = s.screen();
    s.keepScreen(screen);
    const auto rows = gridOnScreen(screen);
    const auto it = rows.find(table);
    if (it != rows.end() && it->second.marks.starts_with(marks)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return false;
}

}  // namespace

TEST(Tables, AResultSentFromATableReachesTheGridWhileTheDirectorWorks) {
  TmuxSession s("tables");
  for (const char* name : {"DEMO.LIS", "DEMO.PNU", "JMENA.TXT"})
    std::filesystem::copy_file(kExamples + name, s.path(name));
  s.start({"--listen", "127.0.0.1:0", "DEMO.LIS"});
  // Round 2 of the sample has no results yet; its movement is loaded first.
  ASSERT_TRUE(s.waitFor("Cislo kola    : 1")) << s.lastScreen();
  s.sendKey("BSpace");
  s.sendText("2");
  ASSERT_TRUE(s.waitFor("Cislo kola    : 2")) << s.lastScreen();
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("Kolo  Stridani  Zapisovani  Stoly")) << s.lastScreen();
  s.sendText("s");
  ASSERT_TRUE(s.waitFor("Nazev souboru stridani : DEMO.PNU")) << s.lastScreen();
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("Cislo kola    : 2")) << s.lastScreen();
  // "Stoly" shares its letter with "Stridani": reached with the arrows from there.
  s.sendKey("Right");
  s.sendKey("Right");
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("Zapis u stolu - kolo 2")) << s.lastScreen();
  ASSERT_TRUE(s.waitFor("(stejna pro vsechny stoly)")) << s.lastScreen();
  const int port = portOnScreen(s.lastScreen());
  ASSERT_GT(port, 0) << s.lastScreen();
  std::map<int, GridRow> grid = gridOnScreen(s.lastScreen());
  ASSERT_EQ(grid.size(), 4u) << s.lastScreen();
  for (const auto& [table, row] : grid)
    EXPECT_EQ(row.marks, std::string(12, '.')) << "table " << table << "\n" << s.lastScreen();

  // Table 1 sends its first board while the screen waits for a key.
  const std::string token = login(port, 1, grid[1].code);
  const testing::HttpAnswer stored = sendFirstBoard(port, token, "t1-first");
  ASSERT_EQ(stored.status, 200) << stored.body;
  EXPECT_EQ(stored.json().value("scoreNs", 0), 400);
  ASSERT_TRUE(waitForMarks(s, 1, "T.")) << s.lastScreen();

  // The director's keys meanwhile: down to table 2 and a new code for it; table 1 keeps its
  // code and its login, table 2's old code no longer logs in.
  s.sendKey("Down");
  s.sendText("n");
  for (int i = 0; i < 400 && gridOnScreen(s.screen())[2].code == grid[2].code; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  const std::map<int, GridRow> renewed = gridOnScreen(s.screen());
  ASSERT_EQ(renewed.size(), 4u) << s.screen();
  EXPECT_NE(renewed.at(2).code, grid[2].code);
  EXPECT_EQ(renewed.at(1).code, grid[1].code);
  EXPECT_EQ(httpCall(port, "GET", "/api/table", "", token).status, 200);
  EXPECT_EQ(httpCall(port, "POST", "/api/login",
                     Json{{"section", "A"}, {"table", 2}, {"code", grid[2].code}}.dump())
                .status,
            403);

  // Back in the menu the tables are still served: table 3's result is stored and shows when
  // the director looks again.
  s.sendKey("Escape");
  ASSERT_TRUE(s.waitFor("Kolo  Stridani  Zapisovani  Stoly")) << s.lastScreen();
  ASSERT_EQ(s.lastScreen().find("Zapis u stolu"), std::string::npos) << s.lastScreen();
  const testing::HttpAnswer fromMenu =
      sendFirstBoard(port, login(port, 3, grid[3].code), "t3-first");
  ASSERT_EQ(fromMenu.status, 200) << fromMenu.body;
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("Zapis u stolu - kolo 2")) << s.lastScreen();
  ASSERT_TRUE(waitForMarks(s, 3, "T.")) << s.lastScreen();
  EXPECT_EQ(portOnScreen(s.lastScreen()), port);
  EXPECT_TRUE(gridOnScreen(s.lastScreen())[1].marks.starts_with("T."));

  // The program ends with both results on the disk and the server gone.
  s.sendKey("Escape");
  ASSERT_TRUE(s.waitFor("Kolo  Stridani  Zapisovani  Stoly")) << s.lastScreen();
  s.sendKey("Escape");
  ASSERT_TRUE(s.waitFor("Konec prace ?")) << s.lastScreen();
  s.sendText("a");
  const std::optional<int> code = s.waitForExit();
  ASSERT_TRUE(code.has_value()) << s.screen();
  EXPECT_EQ(*code, 0);
  EXPECT_EQ(httpCall(port, "GET", "/api/sections").status, 0);
  const std::string journal = s.fileBytes("DEMO.ZAP");
  EXPECT_EQ(std::ranges::count(journal, '\n'), 2) << journal;
  EXPECT_NE(journal.find("t1-first"), std::string::npos) << journal;
  EXPECT_NE(journal.find("t3-first"), std::string::npos) << journal;
}

}  // namespace turnaj::e2e
