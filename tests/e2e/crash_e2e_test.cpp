// The program killed with SIGKILL, as by a power cut or the kernel, at points of an entry
// session: the tournament file still opens, holds every result stored before the kill, and is
// never torn; a creation cut short leaves nothing in the way of the next one.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/record_layout.h"
#include "e2e/tmux_session.h"

namespace turnaj::e2e {

namespace {

namespace fs = std::filesystem;

const std::string kExamples = std::string(TURNAJ_TESTDATA) + "/../../examples/";

int wordAt(const std::string& file, std::size_t i) {
  return static_cast<std::int16_t>(static_cast<unsigned char>(file.at(i)) |
                                   (static_cast<unsigned char>(file.at(i + 1)) << 8));
}

// NS score of line k of record r, and both result kinds as one word (points: 1 each).
int nsScore(const std::string& file, std::size_t r, int k) {
  return wordAt(file, layout::recordOffset(r) + layout::lineField(k, layout::line::kScore));
}
int kinds(const std::string& file, std::size_t r, int k) {
  return wordAt(file, layout::recordOffset(r) + layout::lineField(k, layout::line::kScoreKind));
}

void copySample(const TmuxSession& s) {
  for (const char* name : {"DEMO.LIS", "DEMO.PNU", "DEMO1.ROZ", "JMENA.TXT"})
    fs::copy_file(kExamples + name, s.path(name));
}

// Opens the tournament at round `round` and goes into "Zapisovani" at board 1.
void openEntry(TmuxSession& s, const std::string& file, int round) {
  s.startKillable({file});
  ASSERT_TRUE(s.waitFor("Cislo kola    : ")) << s.lastScreen();
  s.sendText(std::to_string(round));
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("Kolo  Stridani")) << s.lastScreen();
  s.sendText("z");
  ASSERT_TRUE(s.waitFor("Rozdani  1  Sekce A  Kolo " + std::to_string(round))) << s.lastScreen();
}

// The file opens again in a new run, and the run ends normally.
void opensAgain(TmuxSession& s, const std::string& file) {
  s.start({file});
  ASSERT_TRUE(s.waitFor("Cislo kola    : ")) << s.lastScreen();
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("Kolo  Stridani")) << s.lastScreen();
  s.sendKey("Escape");
  ASSERT_TRUE(s.waitFor("Konec prace ?")) << s.lastScreen();
  s.sendText("a");
  ASSERT_TRUE(s.waitForExit().has_value());
}

// The create dialog answered: name, pairs, rounds, sections, round 1.
void create(TmuxSession& s, int rounds, int sections) {
  ASSERT_TRUE(s.waitFor("Soubor neexistuje, zalozit ?")) << s.lastScreen();
  s.sendText("a");
  ASSERT_TRUE(s.waitFor("Nazev turnaje                  : ")) << s.lastScreen();
  s.sendText("Velky");
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("Individual (I), Parak (P) ?    : ")) << s.lastScreen();
  s.sendText("p");
  ASSERT_TRUE(s.waitFor("Pocet kol                      : 1")) << s.lastScreen();
  s.sendKey("BSpace");
  s.sendText(std::to_string(rounds));
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("Pocet sekci (max 20)           : 1")) << s.lastScreen();
  s.sendKey("BSpace");
  s.sendText(std::to_string(sections));
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("Cislo kola                     : 1")) << s.lastScreen();
  s.sendKey("Enter");
}

}  // namespace

TEST(Crash, AHangupWithTheCorrectionsEditorOpenStoresTheCorrection) {
  TmuxSession s("hangup-korekce");
  copySample(s);
  s.startKillable({"DEMO.LIS"});
  ASSERT_TRUE(s.waitFor("Cislo kola    : ")) << s.lastScreen();
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("Kolo  Stridani")) << s.lastScreen();
  for (const char* key : {"Right", "Right", "Right", "Enter"}) s.sendKey(key);
  ASSERT_TRUE(s.waitFor("Pridani Oprava Smazani Konec: O")) << s.lastScreen();
  s.sendText("p");
  s.sendKey("Enter");
  for (const char* field : {"12", "5", "-3", "24", "", "Pozde"}) {
    s.sendText(field);
    s.sendKey("Enter");
  }
  // The row shows the reason once the correction is whole; then the window is closed.
  ASSERT_TRUE(s.waitFor("->   1  12   5    -3    24   -12.50")) << s.lastScreen();
  ASSERT_TRUE(s.waitFor("Pozde")) << s.lastScreen();
  ASSERT_TRUE(s.hangUp());
  EXPECT_EQ(s.fileBytes("DEMO.kor"),
            "Pair Sess  Board Points TScore %       Reason\r\n"
            " 12     1     5    -3    24   -12.50  Pozde\r\n");
}

TEST(Crash, KilledRightAfterTheEnterOfAResultTheRecordHoldsIt) {
  TmuxSession s("crash-enter");
  copySample(s);
  const std::string before = s.fileBytes("DEMO.LIS");
  // Round 2 is empty: two results on its board 1, the board left open.
  openEntry(s, "DEMO.LIS", 2);
  s.sendText("42");
  s.sendKey("Enter");
  s.sendText("pui");  // -45 on the keypad overlay
  s.sendKey("Enter");
  // The screen shows the second result only once it is stored: then the kill.
  ASSERT_TRUE(s.waitFor("  450  ")) << s.lastScreen();
  ASSERT_TRUE(s.killProgram());

  const std::string after = s.fileBytes("DEMO.LIS");
  ASSERT_EQ(after.size(), before.size());
  const std::size_t board1 = 1 + 40;  // round 2, board 1
  EXPECT_EQ(nsScore(after, board1, 1), 42);
  EXPECT_EQ(nsScore(after, board1, 2), -45);
  EXPECT_EQ(kinds(after, board1, 2), 0x0101);
  // Nothing else of the file changed.
  EXPECT_TRUE(after.substr(0, board1 * kRecordSize) == before.substr(0, board1 * kRecordSize));
  EXPECT_TRUE(after.substr((board1 + 1) * kRecordSize) ==
              before.substr((board1 + 1) * kRecordSize));
  opensAgain(s, "DEMO.LIS");
}

TEST(Crash, KilledRightAfterPgDnTheBoardLeftHoldsItsResults) {
  TmuxSession s("crash-pgdn");
  copySample(s);
  const std::string before = s.fileBytes("DEMO.LIS");
  openEntry(s, "DEMO.LIS", 2);
  s.sendText("13");
  s.sendKey("Enter");
  s.sendText("p6");  // -6 on the keypad overlay
  s.sendKey("Enter");
  s.sendKey("NPage");
  ASSERT_TRUE(s.waitFor("Rozdani  2  Sekce A  Kolo 2")) << s.lastScreen();
  ASSERT_TRUE(s.killProgram());

  const std::string after = s.fileBytes("DEMO.LIS");
  ASSERT_EQ(after.size(), before.size());
  const std::size_t board1 = 1 + 40;  // round 2, board 1
  EXPECT_EQ(nsScore(after, board1, 1), 13);
  EXPECT_EQ(nsScore(after, board1, 2), -6);
  EXPECT_TRUE(after.substr(kRecordSize, 40 * kRecordSize) ==
              before.substr(kRecordSize, 40 * kRecordSize))
      << "round 1 as it was";
  opensAgain(s, "DEMO.LIS");
}

TEST(Crash, KilledDuringAMovementLoadTheResultsStoredBeforeStay) {
  // A round of 13 sections of 19 tables and a movement seating all of it.
  TmuxSession s("crash-movement");
  std::ofstream pnu(s.path("T.PNU"), std::ios::binary);
  pnu << "000000000000000000000000000\r\n";
  char row[64];
  for (int sec = 1; sec <= 13; ++sec) {
    for (int board = 1; board <= 40; ++board) {
      pnu << static_cast<char>('A' + sec - 1) << "  sekce\r\n" << board << "\r\n";
      for (int k = 1; k <= 19; ++k) {
        const int ns = (sec - 1) * 38 + k, ew = (sec - 1) * 38 + 19 + (k + board) % 19 + 1;
        std::snprintf(row, sizeof row, "%9d%5d%5d%5d%5d%5d\r\n", k, ns, 0, ew, 0, 0);
        pnu << row;
      }
      pnu << "000000000000000000000000000\r\n";
    }
  }
  pnu.close();
  s.startKillable({"T.LIS"});
  create(s, 1, 13);
  ASSERT_TRUE(s.waitFor("Kolo  Stridani")) << s.lastScreen();
  s.sendText("z");
  ASSERT_TRUE(s.waitFor("Rozdani  1  Sekce A  Kolo 1")) << s.lastScreen();
  s.sendText("42");
  s.sendKey("Enter");
  s.sendKey("Escape");
  ASSERT_TRUE(s.waitFor("Kolo  Stridani")) << s.lastScreen();
  s.sendText("s");
  ASSERT_TRUE(s.waitFor("Kolo uz ma vysledky. Presto nacist stridani ?")) << s.lastScreen();
  s.sendText("a");
  ASSERT_TRUE(s.waitFor("Nazev souboru stridani : T.PNU")) << s.lastScreen();
  s.sendKey("Enter");
  ASSERT_TRUE(s.killProgram());

  const std::string after = s.fileBytes("T.LIS");
  ASSERT_EQ(after.size(), kRecordSize * (1 + 40 * 13));
  EXPECT_EQ(nsScore(after, 1, 1), 42);
  opensAgain(s, "T.LIS");
}

TEST(Crash, KilledDuringCreationTheNextStartOffersCreationAgain) {
  TmuxSession s("crash-create");
  s.startKillable({"T.LIS"});
  create(s, 255, 20);
  // Killed at once: on a fast disk the 121 MB are written in a fraction of a second, so the
  // progress line may never be seen. Whenever the kill lands, nothing half made stands at the
  // name: the file is whole or absent; an unnamed temporary file goes with the process.
  ASSERT_TRUE(s.killProgram());
  if (fs::exists(s.path("T.LIS"))) {
    EXPECT_EQ(fs::file_size(s.path("T.LIS")), kRecordSize * (1 + 40 * 255 * 20));
    fs::remove(s.path("T.LIS"));
  }
  for (const auto& entry : fs::directory_iterator(s.dir())) {
    const std::string name = entry.path().filename();
    EXPECT_TRUE(name == ".pid" || name.rfind(".T.LIS.", 0) == 0) << name;
  }

  s.startKillable({"T.LIS"});
  create(s, 1, 1);
  ASSERT_TRUE(s.waitFor("Kolo  Stridani")) << s.lastScreen();
  EXPECT_EQ(fs::file_size(s.path("T.LIS")), kRecordSize * 41);
}

}  // namespace turnaj::e2e
