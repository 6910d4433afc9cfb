/*
 * Runs the settings dialog over scripted keys and checks its effect in three places: the pictures
 * of the screen kept at each key read, the header in memory, and the header record in the
 * tournament file. A switch changes the header in memory; the file gets it when the dialog is
 * left. Keys are therefore queued before the dialog starts, and each script ends with the Esc that
 * leaves it. The last picture kept is the screen just before that final key.
 */
#include "screens/settings_dialog.h"

#include <gtest/gtest.h>

#include "screens/screen_fixture.h"
#include "support/screen_rows.h"

namespace turnaj {

namespace {

using testing::ScreenFixture;

// A tournament already stored in its file, with the file name set before create(). What a test
// then changes in t.header is in memory only, until run() leaves the dialog.
struct SettingsFixture : ScreenFixture {
  SettingsFixture(int rounds, const std::string& fileName = "T1.LIS") : ScreenFixture(rounds, 1) {
    t.fileName = fileName;
    create();
    t.loaded = true;
    screen.fullScreen();
    screen.setWindow(2, 6, 78, 23);
  }
  // Runs the dialog over the keys; they must end it.
  void run(const std::string& keys) {
    console.type(keys);
    settingsDialog(ui, files, t);
  }
  // Row y of the settings list, left of the menu, as last shown.
  std::string shown(int line) const {
    return testing::trimmed(console.seen.back().rowText(5 + line, 2, 53));
  }
};

}  // namespace

TEST(SettingsDialog, ShowsEverySetting) {
  SettingsFixture f(1);
  f.t.header.dealFileName = "D.ROZ";
  f.t.header.name = "Zimni";
  f.run("{Esc}");
  const char* expected[] = {"Stridani            : Automaticke", "Bez 1. sestavy      : Ano",
                            "Soubor rozdani      : D.ROZ",       "Vystup              : Soubor",
                            "Nazev turnaje       : Zimni",       "Pipat pri rele      : Ano",
                            "Vazit kola rozdanimi: Ne",          "Analyza rozdani     : Ne"};
  // The deal file and tournament names were set in memory only, so the list is drawn from the
  // header in memory and not from the file.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(f.shown(i + 1), expected[i]) << i;
  const TextScreen& s = f.console.seen.back();
  EXPECT_EQ(testing::trimmed(s.rowText(4, 55, 74)), "Stridani");
  EXPECT_EQ(s.cell(55, 4).attr, 0x0F);  // the first item highlighted
  EXPECT_EQ(testing::trimmed(s.rowText(10, 55, 74)), "Vazit kola rozdanimi");
  EXPECT_EQ(testing::trimmed(s.rowText(11, 55, 74)), "Analyza rozdani");
}

// With 7 before, the list shows "Ne" and one press of "a" stores 1; the byte is neither counted up
// nor cleared. Only a 1 goes back to 0.
TEST(SettingsDialog, DealAnalysisIsStoredInItsHeaderByte) {
  // The setting's byte was never written by anything but zero; any other value reads as "Ne"
  // and the switch turns it on.
  for (std::uint8_t before : {0, 1, 7}) {
    SettingsFixture f(1);
    f.t.header.dealAnalysis = before;
    f.run("{Esc}");
    EXPECT_EQ(f.shown(8), before == 1 ? "Analyza rozdani     : Ano" : "Analyza rozdani     : Ne");
    f.run("a{Esc}");
    const std::uint8_t after = before == 1 ? 0 : 1;
    // The raw byte is checked at its offset besides the decoded header, so a mistake made alike in
    // encoding and decoding would still show.
    EXPECT_EQ(f.record(0)[layout::header::kDealAnalysis.offset], after) << int(before);
    EXPECT_EQ(decodeHeader(f.record(0)).withDealAnalysis(), after == 1);
  }
}

TEST(SettingsDialog, SwitchesChangeOneSettingEach) {
  struct Case {
    const char* keys;
    int line;
    const char* shown;
  };
  // The highlight starts on the first item and wraps around: one Up reaches item 8 and two reach
  // item 7, the same as six Downs. Doubled letters show that a second press takes the first one
  // back.
  const Case cases[] = {
      {"s", 1, "Stridani            : Rucni"},
      {"ss", 1, "Stridani            : Automaticke"},
      {"b", 2, "Bez 1. sestavy      : Ne"},
      {"v", 4, "Vystup              : Tiskarna"},
      {"p", 6, "Pipat pri rele      : Ne"},
      {"{Up}{Up}{Enter}", 7, "Vazit kola rozdanimi: Ano"},  // reached with the arrows only
      {"{Down}{Down}{Down}{Down}{Down}{Down}{Enter}", 7, "Vazit kola rozdanimi: Ano"},
      {"a", 8, "Analyza rozdani     : Ano"},
      {"aa", 8, "Analyza rozdani     : Ne"},
      {"{Up}{Enter}", 8, "Analyza rozdani     : Ano"},
  };
  for (const Case& c : cases) {
    SettingsFixture f(1);
    f.run(std::string(c.keys) + "{Esc}");
    EXPECT_EQ(f.shown(c.line), c.shown) << c.keys;
  }
}

TEST(SettingsDialog, OutputSwitchesBetweenPrinterAndFileOnly) {
  SettingsFixture f(1);
  f.run("vvv{Esc}");
  std::vector<std::string> seen;
  for (std::size_t i = 1; i < f.console.seen.size(); ++i) {
    seen.push_back(testing::trimmed(f.console.seen[i].rowText(9, 2, 53)));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Vystup              : Tiskarna",
                                            "Vystup              : Soubor",
                                            "Vystup              : Tiskarna"}));
  // The item chosen last stays highlighted.
  EXPECT_EQ(f.console.seen.back().cell(55, 7).attr, 0x0F);
  // The screen is a third target the switch does not offer; from there one press leads to the
  // printer.
  f.t.header.outputTarget = OutputTarget::screen;
  f.run("v{Esc}");
  EXPECT_EQ(f.t.header.outputTarget, OutputTarget::printer);
}

TEST(SettingsDialog, DealFileNameProposalAndRoundMark) {
  const std::string kRuleMessage =
      "Chyba. Vicekolovy turnaj musi mit cislo kola ve jmene soubor"
      "u nahrazeno \"#\". Stisknete ESC.";
  struct Case {
    int rounds;
    std::string before;
    std::string keys;
    std::string after;
    bool message;
  };
  // With T1.LIS the proposal is T1#.ROZ for three rounds and T1.ROZ for one. Typing replaces the
  // whole text in the field, Down and Enter empty it, and Esc keeps the old name. A refused name
  // leaves the header as it was.
  const Case cases[] = {
      {3, "", "{Enter}", "T1#.ROZ", false},  // the proposal taken as it is
      {3, "", "R#.ROZ{Enter}", "R#.ROZ", false},
      {3, "", "ABC.ROZ{Enter}", "", true},  // no round mark: refused
      {3, "OLD#.ROZ", "ABC.ROZ{Enter}", "OLD#.ROZ", true},
      {3, "OLD#.ROZ", "{Down}{Enter}", "", false},  // emptied
      {3, "OLD#.ROZ", "NEW#{Esc}", "OLD#.ROZ", false},
      {1, "", "{Enter}", "T1.ROZ", false},
      {1, "", "ABC.ROZ{Enter}", "ABC.ROZ", false},  // one round: no mark needed
  };
  for (const Case& c : cases) {
    SettingsFixture f(c.rounds);
    f.t.header.dealFileName = c.before;
    // Two Downs and Enter open the field. After a refusal Enter must not close the message, so an
    // Esc follows it, and the last Esc leaves the dialog.
    f.run("{Down}{Down}{Enter}" + c.keys + (c.message ? "{Enter}{Esc}" : "") + "{Esc}");
    EXPECT_EQ(f.t.header.dealFileName, c.after) << c.keys;
    // The field opened on the settings' third line, with the proposal or the name.
    const TextScreen& field = f.console.seen[3];
    // Three keys lead to the field, so picture 3, the fourth, is the first with the field open and
    // nothing typed yet.
    std::string initial = c.before.empty() ? (c.rounds > 1 ? "T1#.ROZ" : "T1.ROZ") : c.before;
    EXPECT_EQ(testing::trimmed(field.rowText(8, 2, 53)), "Soubor rozdani      : " + initial)
        << c.keys;
    bool sawMessage = false;
    // The message is gone again by the end, so every picture is searched for its box.
    for (const TextScreen& s : f.console.seen) {
      if (testing::hasBox(s, 10, 13, 70, 16)) {
        sawMessage = true;
        // Broken between words, not inside "souboru".
        EXPECT_EQ(
            testing::trimmed(s.rowText(14, 11, 69)) + " " + testing::trimmed(s.rowText(15, 11, 69)),
            kRuleMessage);
        // Joining the rows with a space would accept a break at any space; this pins the break
        // before "souboru".
        EXPECT_EQ(testing::trimmed(s.rowText(15, 11, 69)),
                  "souboru nahrazeno \"#\". Stisknete ESC.");
      }
    }
    EXPECT_EQ(sawMessage, c.message) << c.keys;
    EXPECT_EQ(f.console.pendingKeys(), 0u) << c.keys;
  }
}

TEST(SettingsDialog, TournamentName) {
  SettingsFixture f(1);
  f.t.header.name = "Stary";
  // The first Esc gives up the field and the second leaves the dialog, so the name typed so far is
  // dropped.
  f.run("nNovy{Esc}{Esc}");
  EXPECT_EQ(f.t.header.name, "Stary");
  f.run("nNovy{Enter}{Esc}");
  EXPECT_EQ(f.t.header.name, "Novy");
  EXPECT_EQ(f.shown(5), "Nazev turnaje       : Novy");
  EXPECT_EQ(decodeHeader(f.record(0)).name, "Novy");
}

TEST(SettingsDialog, LeavingRewritesTheHeader) {
  SettingsFixture f(2);
  f.t.header.printFileName = "P.TXT";  // set by the output channel, not yet in the file
  // Counted after the fixture has stored the tournament, so the one write more is the dialog's
  // own. It comes although no setting was touched.
  int writes = f.files.recordWrites;
  f.run("{Esc}");
  EXPECT_EQ(f.files.recordWrites, writes + 1);
  EXPECT_EQ(f.record(0), encodeHeader(f.t.header));
  EXPECT_EQ(decodeHeader(f.record(0)).printFileName, "P.TXT");
}

TEST(SettingsDialog, FailedHeaderWriteIsShownAndSettingsStayInMemory) {
  SettingsFixture f(1);
  // Set only after the fixture has made the file, so the write that fails is the one on leaving.
  f.files.failWrites.insert("T1.LIS");
  // The first Esc leaves the list and tries the write; the second closes the message about its
  // failure.
  f.run("s{Esc}{Esc}");
  EXPECT_EQ(f.boxText(), "Chyba pri zapisu souboru T1.LIS. Stisknete ESC.");
  EXPECT_EQ(f.t.header.movementMode, MovementMode::manual);
  // Memory and file now differ: the switch to manual is kept in t, while the record still holds
  // the old mode.
  EXPECT_EQ(decodeHeader(f.record(0)).movementMode, MovementMode::automatic);
}

}  // namespace turnaj
