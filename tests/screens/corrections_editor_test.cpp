/*
 * Drives the corrections editor through typed keys and checks both what it shows and what it
 * writes to the tournament's .kor file. Each run loads the corrections from the in-memory file,
 * feeds the keys and lets the editor end by itself, so the file links one run to the next. Screen
 * checks look at the picture presented before the last key was read, which shows the state just
 * before leaving. The editor works on the current round's list, five rows at a time, and writes
 * the other rounds back unchanged.
 */
#include "screens/corrections_editor.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/memory_files.h"
#include "platform/scripted_console.h"
#include "support/screen_rows.h"

namespace turnaj {
namespace {

const std::string kHeading = "Pair Sess  Board Points TScore %       Reason\r\n";
const std::string kReason = "Nedovolene vypujcovani krabic";

std::string fileLine(int contestant, int round, int board, int points, int top, double pct,
                     const std::string& reason) {
  char buf[128];
  // The widths repeat the layout of the .kor file, so the same helper builds input and expected
  // output. The reason is appended outside the buffer, which keeps its length free.
  std::snprintf(buf, sizeof buf, "%3d%6d%6d%6d%6d%9.2f  ", contestant, round, board, points, top,
                pct);
  return buf + reason + "\r\n";
}

class CorrectionsEditor : public ::testing::Test {
 protected:
  // The name T.LIS decides where the corrections live: the editor reads and writes T.kor.
  void SetUp() override {
    t.fileName = "T.LIS";
    t.loaded = true;
    t.currentRound = 1;
    t.header.roundCount = 2;
  }
  // Corrections 1..n of round 1 for contestants 11, 12, ...
  void givenCorrections(int n, const std::string& more = "") {
    std::string text = kHeading;
    for (int i = 1; i <= n; ++i)
      text += fileLine(10 + i, 1, i % 40, i, 24, 0, "duvod " + std::to_string(i));
    files.data["T.kor"] = text + more;
  }
  void run(const std::string& keys) {
    // Loading again on each run drops what the last run left in memory, so a second run in the
    // same test starts from the file that the first one wrote, with the cursor back on the first
    // correction.
    resetCorrections(c, files, t);
    console.type(keys);
    correctionsEditor(ui, files, t, c);
    // Leftover keys would mean that the editor ended too early, and the remaining checks would
    // then describe a different state.
    EXPECT_EQ(console.pendingKeys(), 0u);
  }
  // The list as shown at the last key read: screen rows 7 to 11.
  std::string shownRow(int r) const { return console.lastPresented.rowText(r + 6, 2, 78); }
  std::string cursorMark(int r) const { return shownRow(r).substr(0, 3); }
  std::string number(int r) const { return shownRow(r).substr(3, 3); }
  std::string contestant(int r) const { return shownRow(r).substr(6, 4); }
  int cursorRow() const {
    for (int r = 1; r <= 5; ++r) {
      if (cursorMark(r) == "-> ") return r;
    }
    // No row carries the mark, as in an empty list.
    return 0;
  }
  const std::list<Correction>& round1() { return c.round(1); }

  TextScreen screen;
  ScriptedConsole console;
  Ui ui{screen, console};
  MemoryFiles files;
  Tournament t;
  Corrections c;
};

TEST_F(CorrectionsEditor, FirstCorrectionOfAnEmptyListStandsOnRowOneAndEscKeepsItsDefaults) {
  screen.setWindow(2, 6, 78, 23);  // the main frame's area, still showing the tournament
  screen.write("Nazev turnaje : Test");
  // The first Esc ends the entry of the new correction, the second leaves the editor.
  run("P{Enter}{Esc}{Esc}");
  EXPECT_EQ(cursorRow(), 1);
  EXPECT_EQ(shownRow(1), "->   1   1   1     0     0     0.00             " + kReason);
  // The list area has to be cleared first, or the tournament text written above could show through
  // the unused rows.
  EXPECT_EQ(shownRow(2), std::string(77, ' '));
  EXPECT_EQ(console.lastPresented.rowText(6, 1, 46),
            "        Hrac Rozd  Body   Top  % topu    Duvod");
  EXPECT_EQ(console.lastPresented.rowText(13, 5, 35), "Pridani Oprava Smazani Konec: O");
  ASSERT_EQ(round1().size(), 1u);
  EXPECT_EQ(files.data["T.kor"], kHeading + fileLine(1, 1, 1, 0, 0, 0, kReason));
}

TEST_F(CorrectionsEditor, EscHalfWayThroughANewCorrectionPutsTheDefaultsBack) {
  // Contestant 7 and board 5 are already confirmed when Esc comes at the points. The whole entry
  // goes back to its defaults, but the correction itself stays in the list.
  run("P{Enter}"
      "7{Enter}"
      "5{Enter}"
      "{Esc}"
      "{Esc}");
  ASSERT_EQ(round1().size(), 1u);
  EXPECT_EQ(round1().front().contestant, 1);
  EXPECT_EQ(round1().front().board, 1);
  EXPECT_EQ(round1().front().reason, kReason);
}

TEST_F(CorrectionsEditor, PointsAndTopProposeTheirPercentage) {
  // With 3 points and a Top of 12 the percentage field offers 3 / 12 = 25%, which the empty Enter
  // accepts.
  run("P{Enter}"
      "12{Enter}"
      "5{Enter}"
      "3{Enter}"
      "12{Enter}"
      "{Enter}"
      "Pozde{Enter}"
      "K{Enter}");
  ASSERT_EQ(round1().size(), 1u);
  EXPECT_DOUBLE_EQ(round1().front().adjustPercent, 25.0);
  EXPECT_EQ(files.data["T.kor"], kHeading + fileLine(12, 1, 5, 3, 12, 25.0, "Pozde"));
  // The columns up to the percentage take 35 cells and the reason is set against the right edge:
  // 35 + 37 + 5 = 77.
  EXPECT_EQ(shownRow(1), "->   1  12   5     3    12    25.00" + std::string(37, ' ') + "Pozde");
}

// The editor over files of its own, for a table of cases that each want a fresh run.
struct EditorRun {
  explicit EditorRun(const Tournament& tournament) : t(tournament) {}
  void run(const std::string& keys) {
    resetCorrections(c, files, t);
    console.type(keys);
    correctionsEditor(ui, files, t, c);
    EXPECT_EQ(console.pendingKeys(), 0u);
  }
  TextScreen screen;
  ScriptedConsole console;
  Ui ui{screen, console};
  MemoryFiles files;
  Tournament t;
  Corrections c;
};

TEST_F(CorrectionsEditor, ALineThatChangesNothingIsToldAndKeptAsTyped) {
  const std::string hint = "Korekce bez ucinku: zadejte Top";
  // Points with neither a Top nor a percentage have no effect, and only that case brings the hint.
  // With a Top of 24 the proposal is -3 / 24 = -12.5%, and a typed percentage works without a Top.
  const struct {
    const char* what;
    const char* keys;  // after the new line's contestant and board
    const char* line;  // in the file
    bool told;
  } cases[] = {
      {"points, Top left at 0", "-3{Enter}{Enter}{Enter}{Enter}", "-3     0     0.00", true},
      {"points and Top", "-3{Enter}24{Enter}{Enter}{Enter}", "-3    24   -12.50", false},
      {"a percentage typed", "-3{Enter}{Enter}-10{Enter}{Enter}", "-3     0   -10.00", false},
      {"nothing typed", "{Enter}{Enter}{Enter}{Enter}", " 0     0     0.00", false},
      // The next command takes it away.
      {"then an arrow", "-3{Enter}{Enter}{Enter}{Enter}{Up}", "-3     0     0.00", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EditorRun e(t);
    e.run(std::string("P{Enter}12{Enter}5{Enter}") + c.keys + "{Esc}");
    const std::string shown = e.console.lastPresented.rowText(15, 5, 44);
    // The loop's c hides the fixture's corrections, so the case is what is read here.
    EXPECT_EQ(shown.starts_with(hint), c.told) << shown;
    const std::string& file = e.files.data["T.kor"];
    // The points column is six wide; four blanks are written here and the last two characters come
    // from the case.
    EXPECT_NE(file.find(" 12     1     5    " + std::string(c.line) + "  " + kReason),
              std::string::npos)
        << file;
  }
}

TEST_F(CorrectionsEditor, ContestantAndBoardOutOfRangeAreAskedAgain) {
  // Contestants 0 and 501 are refused and 500 is taken; boards 41 and -1 are refused and 40 is
  // taken. That makes four beeps, after which four Enters pass the points, Top, percentage and
  // reason.
  run("P{Enter}"
      "0{Enter}"
      "501{Enter}"
      "500{Enter}"
      "41{Enter}"
      "-1{Enter}"
      "40{Enter}"
      "{Enter}{Enter}{Enter}{Enter}"
      "{Esc}");
  EXPECT_EQ(console.bells, 4);
  ASSERT_EQ(round1().size(), 1u);
  EXPECT_EQ(round1().front().contestant, 500);
  EXPECT_EQ(round1().front().board, 40);
}

TEST_F(CorrectionsEditor, SevenCorrectionsScrollSoTheCursorStaysOnTheLastRow) {
  givenCorrections(7);
  // Six steps from the first correction reach the seventh. The cursor stops at row 5 after four of
  // them and the last two scroll the list, so the rows show 3 to 7.
  run("{Down}{Down}{Down}{Down}{Down}{Down}{Esc}");
  EXPECT_EQ(console.bells, 0);
  EXPECT_EQ(cursorRow(), 5);
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(number(r), std::to_string(r + 2).insert(0, 2, ' ')) << r;
    EXPECT_EQ(contestant(r), "  " + std::to_string(12 + r)) << r;
  }
  // Past the end: a beep and nothing moves; back up to the top row.
  run("{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Up}{Up}{Up}{Up}{Up}{Esc}");
  EXPECT_EQ(console.bells, 1);
  EXPECT_EQ(cursorRow(), 1);
  EXPECT_EQ(number(1), "  2");
}

TEST_F(CorrectionsEditor, DeletingTheLastOfThreeMovesTheCursorToTheSecond) {
  givenCorrections(3);
  run("{Down}{Down}S{Enter}{Esc}");
  // The cursor row is kept and the list moves down to meet it: number 2 stands on row 3, number 1
  // on row 2, and row 1 is left blank.
  EXPECT_EQ(cursorRow(), 3);  // the row stays
  EXPECT_EQ(number(3), "  2");
  EXPECT_EQ(contestant(3), "  12");
  EXPECT_EQ(number(2), "  1");
  EXPECT_EQ(shownRow(1), "   " + std::string(74, ' '));
  ASSERT_EQ(round1().size(), 2u);
  EXPECT_EQ(round1().back().contestant, 12);
  EXPECT_EQ(files.data["T.kor"].find("duvod 3"), std::string::npos);
}

TEST_F(CorrectionsEditor, DeletingTheOnlyOneEmptiesTheListAndEmptyListBeeps) {
  givenCorrections(1);
  // The first S removes the only correction. S, O, Up and Down then each find an empty list and
  // beep, which makes the four.
  run("S{Enter}S{Enter}O{Enter}{Up}{Down}K{Enter}");
  EXPECT_EQ(console.bells, 4);
  EXPECT_TRUE(round1().empty());
  EXPECT_EQ(files.data["T.kor"], kHeading);
}

TEST_F(CorrectionsEditor, ListEmptiedFromALowerRowTakesItsFirstNewCorrectionOnRowOne) {
  givenCorrections(3);
  // The cursor was on row 3 when the list ran empty. That row must not be kept, or the first new
  // correction would appear below two blank rows.
  run("{Down}{Down}S{Enter}S{Enter}S{Enter}P{Enter}{Esc}{Esc}");
  EXPECT_EQ(cursorRow(), 1);
  EXPECT_EQ(number(1), "  1");
  EXPECT_EQ(contestant(1), "   1");
  ASSERT_EQ(round1().size(), 1u);
}

TEST_F(CorrectionsEditor, AddedAfterTheCursorAndEditedInPlace) {
  givenCorrections(2);
  // The new correction goes in after the first, where the cursor stands, and becomes current, so
  // one Down leads to contestant 12. There two Enters keep contestant and board, and the changed
  // points with the kept Top of 24 replace the old 0% by the new proposal.
  run("P{Enter}{Esc}"
      "{Down}O{Enter}"
      "{Enter}{Enter}-3{Enter}{Enter}{Enter}{Enter}"
      "{Esc}");
  ASSERT_EQ(round1().size(), 3u);
  auto it = round1().begin();
  EXPECT_EQ(it->contestant, 11);
  EXPECT_EQ((++it)->contestant, 1);  // the new one, right after the first
  EXPECT_EQ((++it)->contestant, 12);
  EXPECT_EQ(it->adjustPoints, -3);
  EXPECT_DOUBLE_EQ(it->adjustPercent, -12.5);  // -3 of 24
}

TEST_F(CorrectionsEditor, AnyNumberOfCorrections) {
  givenCorrections(300);
  std::string keys;
  for (int i = 0; i < 299; ++i) keys += "{Down}";
  run(keys + "P{Enter}{Esc}{Esc}");
  EXPECT_EQ(console.bells, 0);
  EXPECT_EQ(cursorRow(), 5);
  // The number column is three cells wide, so 301 fills it completely.
  EXPECT_EQ(number(5), "301");
  EXPECT_EQ(number(4), "300");
  EXPECT_EQ(round1().size(), 301u);
}

TEST_F(CorrectionsEditor, LeavingAtOnceRewritesTheFileAndOtherRoundsStay) {
  givenCorrections(2, fileLine(5, 2, 0, 4, 0, 1.5, "#auto"));
  std::string lf = files.data["T.kor"];
  // Each pass removes one carriage return and thus one match, so the loop ends once only bare line
  // feeds remain.
  for (std::size_t p; (p = lf.find("\r\n")) != std::string::npos;) lf.erase(p, 1);
  files.data["T.kor"] = lf;  // prepared elsewhere with plain line ends
  run("{Esc}");
  // Leaving without a change still writes the file, now with CR LF line ends and with the
  // correction of round 2 after those of round 1.
  std::string expected = kHeading;
  for (int i = 1; i <= 2; ++i)
    expected += fileLine(10 + i, 1, i, i, 24, 0, "duvod " + std::to_string(i));
  expected += fileLine(5, 2, 0, 4, 0, 1.5, "#auto");
  EXPECT_EQ(files.data["T.kor"], expected);
}

// A corrections file saved in UTF-8: each letter of a reason takes one cell on the screen, a
// letter the screen's character set has as itself, another as its plain letter; leaving
// writes the file back in the PC character set.
TEST_F(CorrectionsEditor, WideValuesAreCutInTheirColumnsAndTheFrameStays) {
  // A value too wide for its column is cut on the screen and ends in », while the file keeps it
  // whole. The percentage shows at most eight characters: 33097.98 just fits, 100000.00 does not.
  // In the file a space separates neighbours even where a number is as wide as its column, as with
  // -32768.
  const struct {
    const char* keys;   // points, Top and percentage of a new correction of contestant 7, board 3
    const char* shown;  // its row from the number to the percentage
    const char* kept;   // in the file
  } cases[] = {
      {"-32768{Enter}-32768{Enter}-99999999999{Enter}", "  1   7   3 -327» -327» -999999»",
       " -32768 -32768 -99999999999.00"},
      {"5{Enter}24{Enter}100000{Enter}", "  1   7   3     5    24 100000.»", "    24 100000.00"},
      {"5{Enter}24{Enter}1234567.89{Enter}", "  1   7   3     5    24 1234567»",
       "    24 1234567.89"},
      {"32767{Enter}99{Enter}{Enter}", "  1   7   3 32767    99 33097.98", "    99 33097.98"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorRun e(t);
    // Column 79 lies just right of the window set below, so a row that ran too long would
    // overwrite this edge.
    for (int y = 6; y <= 12; ++y) e.screen.setCell(79, y, {0xBA, 0x1E});  // the main frame
    e.screen.setWindow(2, 6, 78, 23);
    e.run(std::string("P{Enter}7{Enter}3{Enter}") + c.keys + "{Enter}{Esc}");
    const std::string row = e.console.lastPresented.rowText(7, 5, 78);
    // The comparison goes by glyphs because » is one cell on the screen but more than one byte in
    // the expected text.
    EXPECT_EQ(testing::glyphRow(e.console.lastPresented, 7, 5, 36), c.shown) << row;
    // Cells 5 to 36 hold the numbers; after them come two blanks and a reason column of 40, filled
    // from the right.
    EXPECT_EQ(row.substr(32), "  " + std::string(40 - kReason.size(), ' ') + kReason);
    for (int y = 6; y <= 12; ++y) EXPECT_EQ(testing::glyphAt(e.screen, 79, y), "║") << y;
    EXPECT_NE(e.files.data["T.kor"].find(c.kept), std::string::npos) << e.files.data["T.kor"];
  }
}

TEST_F(CorrectionsEditor, Utf8ReasonsShowOneCellALetter) {
  files.data["T.kor"] =
      "\xEF\xBB\xBF" + kHeading +
      fileLine(7, 1, 3, 2, 24, 0, "Pozdn\u00ED p\u0159\u00EDchod - \u010Cern\u00FD");
  run("{Esc}");
  // The literal is split after the second \xA1 because the c of the next part is a hexadecimal
  // digit and would be read as part of the escape.
  const std::string reason =
      "Pozdn\xA1 pr\xA1"
      "chod - Cerny";
  EXPECT_EQ(shownRow(1), "->   1   7   3     2    24     0.00" +
                             std::string(77 - 35 - reason.size(), ' ') + reason);
  // The byte order mark is gone and the letters are those shown on the screen, so the ones that
  // were replaced stay plain in the file too.
  EXPECT_EQ(files.data["T.kor"], kHeading + fileLine(7, 1, 3, 2, 24, 0, reason));
}

TEST_F(CorrectionsEditor, NothingLoadedIsTold) {
  t.loaded = false;
  // Enter does not close the message; Esc does, and no corrections file is created.
  run("{Enter}{Esc}");
  EXPECT_NE(console.lastPresented.rowText(11).find("Neni nahrano. Stisknete ESC"),
            std::string::npos);
  EXPECT_EQ(files.data.count("T.kor"), 0u);
}

}  // namespace
}  // namespace turnaj
