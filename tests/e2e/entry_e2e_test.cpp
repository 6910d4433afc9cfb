// A round as the director types it: a movement loaded, a board typed, the records on disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/record_layout.h"
#include "e2e/tmux_session.h"

namespace turnaj::e2e {

namespace {

int byteAt(const std::string& file, std::size_t i) {
  return static_cast<unsigned char>(file.at(i));
}

int wordAt(const std::string& file, std::size_t i) {
  return static_cast<std::int16_t>(byteAt(file, i) | (byteAt(file, i + 1) << 8));
}

// Where a field of line k of record `record` stands in the file; element is the seat of the
// numbers (N, S, E, W) or the side (NS, EW).
std::size_t lineFieldAt(std::uint64_t record, int k, layout::Field field, int element = 0) {
  return layout::recordOffset(record) + layout::lineField(k, field, element);
}

}  // namespace

TEST(Program, LoadMovementTypeABoardAndFindItOnDisk) {
  TmuxSession s("entry");
  std::filesystem::copy_file(std::string(TURNAJ_TESTDATA) + "/../../examples/DEMO.PNU",
                             s.path("T1.PNU"));
  s.start({"T1"});
  ASSERT_TRUE(s.waitFor("Soubor neexistuje, zalozit ?")) << s.lastScreen();
  s.sendText("a");
  ASSERT_TRUE(s.waitFor("Nazev turnaje                  : ")) << s.lastScreen();
  s.sendText("Jarni");
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("Individual (I), Parak (P) ?    : ")) << s.lastScreen();
  s.sendText("p");
  ASSERT_TRUE(s.waitFor("Pocet kol                      : 1")) << s.lastScreen();
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("Pocet sekci (max 20)           : 1")) << s.lastScreen();
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("Cislo kola                     : 1")) << s.lastScreen();
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("Kolo  Stridani")) << s.lastScreen();

  s.sendText("s");
  ASSERT_TRUE(s.waitFor("Nazev souboru stridani : T1.PNU")) << s.lastScreen();
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("Kolo  Stridani")) << s.lastScreen();

  s.sendText("z");
  ASSERT_TRUE(s.waitFor("Rozdani  1  Sekce A  Kolo 1")) << s.lastScreen();
  ASSERT_TRUE(s.waitFor("\u2502  1 \u2502  1    \u2502  5    \u2502")) << s.lastScreen();
  s.sendText("42");
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("  420  ")) << s.lastScreen();
  // The keypad overlay: p is "-", u i are 4 5.
  s.sendText("pui");
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("  450  ")) << s.lastScreen();
  s.sendKey("Escape");
  ASSERT_TRUE(s.waitFor("Kolo  Stridani")) << s.lastScreen();

  // Round 1, board 1, section 1 is record 1, board 2 record 2.
  namespace line = layout::line;
  const std::string file = s.fileBytes("T1.LIS");
  ASSERT_EQ(file.size(), kRecordSize * 41);
  EXPECT_EQ(wordAt(file, lineFieldAt(1, 1, line::kNumbers, 0)), 1);    // NS pair
  EXPECT_EQ(wordAt(file, lineFieldAt(1, 1, line::kNumbers, 2)), 5);    // EW pair
  EXPECT_EQ(wordAt(file, lineFieldAt(1, 1, line::kScore, 0)), 42);     // NS score
  EXPECT_EQ(wordAt(file, lineFieldAt(1, 1, line::kScore, 1)), -42);    // EW score
  EXPECT_EQ(byteAt(file, lineFieldAt(1, 1, line::kScoreKind, 0)), 1);  // both kinds: points
  EXPECT_EQ(byteAt(file, lineFieldAt(1, 1, line::kScoreKind, 1)), 1);
  EXPECT_EQ(wordAt(file, lineFieldAt(1, 2, line::kNumbers, 0)), 3);
  EXPECT_EQ(wordAt(file, lineFieldAt(1, 2, line::kNumbers, 2)), 8);
  EXPECT_EQ(wordAt(file, lineFieldAt(1, 2, line::kScore, 0)), -45);
  EXPECT_EQ(wordAt(file, lineFieldAt(1, 2, line::kScore, 1)), 45);
  // Board 2 was seated by the movement and stored by the load.
  EXPECT_EQ(wordAt(file, lineFieldAt(2, 1, line::kNumbers, 0)), 1);
  EXPECT_EQ(byteAt(file, lineFieldAt(2, 1, line::kScoreKind, 0)), 0);

  s.sendKey("Escape");
  ASSERT_TRUE(s.waitFor("Konec prace ?")) << s.lastScreen();
  s.sendText("a");
  std::optional<int> code = s.waitForExit();
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 0);
}

}  // namespace turnaj::e2e
