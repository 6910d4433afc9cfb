// The program as the director meets it: started in a terminal, driven by keys.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/record_layout.h"
#include "e2e/tmux_session.h"

namespace turnaj::e2e {

namespace {

const char* const kMenuBar = "Kolo  Stridani  Zapisovani  Korekce  Tisk  Nastaveni";
const char* const kFrameCorner = "\u2554";  // the double-line top-left corner

// Leaves the run from the main menu; the main screen as it stood under the quit question is
// left in s.lastScreen().
void quit(TmuxSession& s) {
  s.sendKey("Escape");
  ASSERT_TRUE(s.waitFor("Konec prace ?")) << s.lastScreen();
  const std::string mainScreen = s.lastScreen();
  s.sendText("a");
  std::optional<int> code = s.waitForExit();
  ASSERT_TRUE(code.has_value()) << s.screen();
  EXPECT_EQ(*code, 0);
  // The terminal is left clean: nothing of the program's screen remains.
  std::string after = s.screen();
  EXPECT_EQ(after.find("Kolo"), std::string::npos) << after;
  EXPECT_EQ(after.find(kFrameCorner), std::string::npos) << after;
  s.keepScreen(mainScreen);
}

int byteAt(const std::string& file, std::size_t i) {
  return static_cast<unsigned char>(file.at(i));
}

}  // namespace

TEST(Program, CreateQuitReopenAndSwitchRound) {
  TmuxSession s("create");
  s.start({"T1"});
  ASSERT_TRUE(s.waitFor("Soubor neexistuje, zalozit ?")) << s.lastScreen();
  s.sendText("a");
  ASSERT_TRUE(s.waitFor("Nazev turnaje                  : ")) << s.lastScreen();
  s.sendText("Zimni");
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("Individual (I), Parak (P) ?    : ")) << s.lastScreen();
  s.sendText("t");
  ASSERT_TRUE(s.waitFor("Pocet kol                      : 1")) << s.lastScreen();
  EXPECT_NE(s.lastScreen().find("Individual (I), Parak (P) ?    : Instant"), std::string::npos);
  s.sendText("3");
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("Pocet sekci (max 20)           : 1")) << s.lastScreen();
  s.sendText("2");
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("Cislo kola                     : 1")) << s.lastScreen();
  s.sendText("2");
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor(kMenuBar)) << s.lastScreen();
  ASSERT_TRUE(s.waitFor("Cislo kola    : 2")) << s.lastScreen();
  for (const char* line : {"Nazev turnaje : Zimni", "Druh turnaje  : Instant", "Pocet kol     : 3",
                           "Pocet sekci   : 2"}) {
    EXPECT_NE(s.lastScreen().find(line), std::string::npos) << line << "\n" << s.lastScreen();
  }

  std::string created = s.fileBytes("T1.LIS");
  namespace header = layout::header;
  ASSERT_EQ(created.size(), kRecordSize * (1 + 3 * 40 * 2));
  EXPECT_EQ(byteAt(created, header::kName.offset), 5);  // the name's length, then its letters
  EXPECT_EQ(created.substr(header::kName.offset + 1, 5), "Zimni");
  EXPECT_EQ(byteAt(created, header::kSectionCount.offset), 2);
  EXPECT_EQ(byteAt(created, header::kRoundCount.offset), 3);
  EXPECT_EQ(byteAt(created, header::kBoardCount.offset), 40);
  EXPECT_EQ(byteAt(created, header::kKind.offset), 3);  // Instant
  EXPECT_EQ(created.substr(header::kSettingsTag.offset, header::kSettingsTag.width), "BLA");
  const std::size_t version = header::kSettingsVersion.offset;
  EXPECT_EQ(byteAt(created, version) | (byteAt(created, version + 1) << 8), 201);
  EXPECT_EQ(byteAt(created, header::kOutputTarget.offset), 2);  // output to the print file
  quit(s);

  // Reopened in a new run, the tournament keeps its kind and nothing is written.
  s.start({"T1.LIS"});
  ASSERT_TRUE(s.waitFor("Cislo kola    : 1")) << s.lastScreen();
  ASSERT_TRUE(s.waitForCursor(18, 10)) << s.lastScreen();
  EXPECT_NE(s.lastScreen().find("Druh turnaje  : Instant"), std::string::npos) << s.lastScreen();
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor(kMenuBar)) << s.lastScreen();
  // "Kolo" by its letter: the round field opens after "Cislo kola    : " on row 10.
  s.sendText("k");
  ASSERT_TRUE(s.waitForCursor(18, 10)) << s.lastScreen();
  s.sendText("3");
  s.sendKey("Enter");
  quit(s);
  for (const char* line : {"Cislo kola    : 3", "Druh turnaje  : Instant", kMenuBar}) {
    EXPECT_NE(s.lastScreen().find(line), std::string::npos) << line << "\n" << s.lastScreen();
  }
  EXPECT_EQ(s.fileBytes("T1.LIS"), created);
}

TEST(Program, AWindowTooSmallGoesOnWhenEnlargedAndEscLeavesIt) {
  // Opened at 80 x 24, as most terminals open: the notice, then the program once it is 80 x 25.
  TmuxSession s("small");
  s.openAt(80, 24);
  s.start({"T1"});
  ASSERT_TRUE(s.waitFor("Okno terminalu je mensi nez 80 x 25. (Ted je 80 x 24.)"))
      << s.lastScreen();
  ASSERT_TRUE(s.waitFor("resize -s 25 80")) << s.lastScreen();
  s.resize(80, 25);
  ASSERT_TRUE(s.waitFor("Soubor neexistuje, zalozit ?")) << s.lastScreen();
  // Made too small in the middle of the run: Esc ends it with 1, nothing created.
  s.resize(70, 20);
  ASSERT_TRUE(s.waitFor("Esc nebo Ctrl+C program ukonci.")) << s.lastScreen();
  s.sendKey("Escape");
  EXPECT_EQ(s.waitForExit(), 1) << s.screen();
  EXPECT_FALSE(std::filesystem::exists(s.path("T1.LIS")));
}

TEST(Program, AsksForTheFileNameAndEndsWhenNothingIsLoaded) {
  TmuxSession s("noname");
  s.start({});
  ASSERT_TRUE(s.waitFor("Nazev souboru                  : ")) << s.lastScreen();
  s.sendText("abc");
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("Soubor neexistuje, zalozit ?")) << s.lastScreen();
  s.sendText("n");
  ASSERT_TRUE(s.waitFor("Soubor abc.LIS nebyl nacten. Stisknete ESC.")) << s.lastScreen();
  s.sendKey("Enter");  // only Esc closes it
  s.sendKey("Escape");
  std::optional<int> code = s.waitForExit();
  ASSERT_TRUE(code.has_value()) << s.screen();
  EXPECT_EQ(*code, 0);
  EXPECT_FALSE(std::filesystem::exists(s.path("abc.LIS")));
}

}  // namespace turnaj::e2e
