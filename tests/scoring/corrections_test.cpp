#include "scoring/corrections.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <tuple>

#include "platform/memory_files.h"
#include "support/tournaments.h"

namespace turnaj {
namespace {

using testing::makeTournament;

const std::string kHeading = "Pair Sess  Board Points TScore %       Reason\r\n";

Correction correction(int contestant, int round, int board, int pts, int top, double pct,
                      std::string reason) {
  Correction c;
  c.contestant = contestant;
  c.round = round;
  c.board = board;
  c.adjustPoints = pts;
  c.topScore = top;
  c.adjustPercent = pct;
  c.reason = std::move(reason);
  return c;
}

Corrections reread(const Corrections& c, int rounds) {
  Corrections back;
  parseCorrectionsFile(formatCorrectionsFile(c), rounds, back);
  return back;
}

TEST(CorrectionsFile, LineLayout) {
  EXPECT_EQ(
      formatCorrectionLine(correction(12, 2, 5, -3, 24, -12.5, "Nedovolene vypujcovani krabic")),
      " 12     2     5    -3    24   -12.50  Nedovolene vypujcovani krabic");
  EXPECT_EQ(
      formatCorrectionLine(correction(1, 1, 0, 0, 0, 5.0, "# Average plus(es) ... result > 60%")),
      "  1     1     0     0     0     5.00  # Average plus(es) ... result > 60%");
  // An exact half of a hundredth goes away from zero.
  EXPECT_EQ(formatCorrectionLine(correction(2, 1, 0, 0, 0, 0.125, "a")),
            "  2     1     0     0     0     0.13  a");
  EXPECT_EQ(formatCorrectionLine(correction(2, 1, 0, 0, 0, -2.625, "b")),
            "  2     1     0     0     0    -2.63  b");
  // A negative percentage too small for two decimals keeps its sign, as the file always had.
  EXPECT_EQ(formatCorrectionLine(correction(2, 1, 0, -1, 30000, -0.0033, "c")),
            "  2     1     0    -1 30000    -0.00  c");
}

TEST(CorrectionsFile, HeadingThenRoundsInTurnInListOrder) {
  Corrections c;
  parseCorrectionsFile(kHeading +
                           " 7     3     1     2     0     0.00  third a\r\n"
                           " 8     1     1     2     0     0.00  first\n"
                           " 9     3     1     2     0     0.00  third b\r\n",
                       3, c);
  ASSERT_EQ(c.round(3).size(), 2u);
  ASSERT_EQ(c.round(1).size(), 1u);
  EXPECT_EQ(c.round(3).front().reason, "third a");
  EXPECT_EQ(formatCorrectionsFile(c), kHeading +
                                          "  8     1     1     2     0     0.00  first\r\n"
                                          "  7     3     1     2     0     0.00  third a\r\n"
                                          "  9     3     1     2     0     0.00  third b\r\n");
  EXPECT_TRUE(c.badLines.empty());
}

TEST(CorrectionsFile, PercentKeepsTwoDecimals) {
  Corrections c;
  c.lists.resize(2);
  addCorrection(c, 4, 1, 2, 0, 0, 5.5678, "x");
  EXPECT_NE(formatCorrectionsFile(c).find("     5.57  x"), std::string::npos);
  Corrections back = reread(c, 1);
  ASSERT_EQ(back.round(1).size(), 1u);
  EXPECT_DOUBLE_EQ(back.round(1).front().adjustPercent, 5.57);
}

TEST(CorrectionsFile, ReasonRoundTrips) {
  struct Case {
    std::string typed, readBack;
  } cases[] = {
      {"Nedovolene vypujcovani krabic", "Nedovolene vypujcovani krabic"},
      {"   leading blanks", "leading blanks"},
      {std::string(39, 'x'), std::string(39, 'x')},
      {"1234567890123456789012345678901234567890", "1234567890123456789012345678901234567890"},
      {"1234567890123456789012345678901234567890TAIL", "1234567890123456789012345678901234567890"},
      {"", ""},
      {"#auto", "#auto"},
      {"Pozd\x82 (PC character set)", "Pozd\x82 (PC character set)"},
      // PC character set bytes that are also valid UTF-8 (box drawing, then an accent).
      {"\xC3\xA9 \xC8\x8Dx", "\xC3\xA9 \xC8\x8Dx"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed);
    Corrections c;
    c.lists.resize(2);
    addCorrection(c, 4, 1, 2, -1, 8, -12.5, k.typed);
    Corrections back = reread(c, 1);
    ASSERT_EQ(back.round(1).size(), 1u);
    const Correction& r = back.round(1).front();
    EXPECT_EQ(r.reason, k.readBack);
    EXPECT_EQ(r.contestant, 4);
    EXPECT_EQ(r.board, 2);
    EXPECT_EQ(r.adjustPoints, -1);
    EXPECT_EQ(r.topScore, 8);
    EXPECT_DOUBLE_EQ(r.adjustPercent, -12.5);
  }
  // A file line whose reason runs past 40 characters loses the rest.
  Corrections c;
  parseCorrectionsFile(kHeading + " 1     1     0     0     0     0.00  " + std::string(45, 'r'), 1,
                       c);
  EXPECT_EQ(c.round(1).front().reason, std::string(40, 'r'));
}

TEST(CorrectionsFile, EveryValueTheEditorTakesReadsBackAsShown) {
  // Values that fill their field, or more: each keeps a blank before it.
  struct Case {
    int board, points, top;
    double percent;
    const char* line;
  } cases[] = {
      {5, -10000, 24, -12.5, "  7     1     5 -10000    24   -12.50  r"},
      {40, -32768, -32768, 0, "  7     1    40 -32768 -32768     0.00  r"},
      {0, 32767, 32767, 999999.99, "  7     1     0 32767 32767 999999.99  r"},
      {1, 3, 24, 100000, "  7     1     1     3    24 100000.00  r"},
      {1, 3, 24, -10000, "  7     1     1     3    24 -10000.00  r"},
      {1, 3, 24, -99999999999.5, "  7     1     1     3    24 -99999999999.50  r"},
      {1, 0, 0, 123456789012.34, "  7     1     1     0     0 123456789012.34  r"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    Corrections c;
    c.lists.resize(2);
    addCorrection(c, 7, 1, k.board, k.points, k.top, k.percent, "r");
    EXPECT_EQ(formatCorrectionLine(c.round(1).front()), k.line);
    Corrections back = reread(c, 1);
    EXPECT_TRUE(back.badLines.empty());
    ASSERT_EQ(back.round(1).size(), 1u);
    const Correction& r = back.round(1).front();
    EXPECT_EQ(std::tie(r.contestant, r.round, r.board, r.adjustPoints, r.topScore, r.reason),
              std::tie(c.round(1).front().contestant, c.round(1).front().round, k.board, k.points,
                       k.top, c.round(1).front().reason));
    EXPECT_EQ(formatCorrectionLine(r), k.line);
  }
}

TEST(CorrectionsFile, LinesWhoseFieldsRanTogetherInEarlierFilesAreRead) {
  // As the file was written before, each field right-aligned in its columns and touching the
  // one before it when it filled them.
  Corrections c;
  parseCorrectionsFile(kHeading +
                           "  1     2     5-10000    24   -12.50  points\r\n"
                           "  2     2     5     3-32768     0.00  top\r\n"
                           "  3     2     5     3    24100000.00  percent\r\n"
                           "  4     2     0-10000-10000-10000.00  all three\r\n",
                       2, c);
  EXPECT_TRUE(c.badLines.empty());
  ASSERT_EQ(c.round(2).size(), 4u);
  auto it = c.round(2).begin();
  EXPECT_EQ(std::tie(it->board, it->adjustPoints, it->topScore), std::tuple(5, -10000, 24));
  ++it;
  EXPECT_EQ(std::tie(it->adjustPoints, it->topScore), std::tuple(3, -32768));
  ++it;
  EXPECT_EQ(it->topScore, 24);
  EXPECT_DOUBLE_EQ(it->adjustPercent, 100000);
  EXPECT_EQ(it->reason, "percent");
  ++it;
  EXPECT_EQ(std::tie(it->adjustPoints, it->topScore), std::tuple(-10000, -10000));
  EXPECT_DOUBLE_EQ(it->adjustPercent, -10000);
  EXPECT_EQ(it->reason, "all three");
}

TEST(CorrectionsFile, RoundsBeyondTenHaveLists) {
  Corrections c;
  parseCorrectionsFile(kHeading + " 5    12     0     1     0     0.00  late\r\n", 12, c);
  ASSERT_EQ(c.lists.size(), 13u);
  EXPECT_EQ(c.round(12).size(), 1u);
  EXPECT_TRUE(c.badLines.empty());
}

TEST(CorrectionsFile, BadLinesAreKeptAsideAndWrittenBackAfterTheGoodOnes) {
  const std::string bad[] = {
      " 5     4     0     1     0     0.00  round beyond the tournament",
      " 5     0     0     1     0     0.00  round 0",
      "501     1     0     1     0     0.00  contestant",
      " 5     1    41     1     0     0.00  board",
      " 5     1     x     1     0     0.00  text for a number",
      " 5     1     0     1     0",
      " 5     1     0     1     0     nan  not a number",
      " 5     1     0 99999     0     0.00  points beyond 16 bits",
  };
  for (const std::string& line : bad) {
    SCOPED_TRACE(line);
    Corrections c;
    std::string file = kHeading + " 1     1     0     0     0     0.00  good\r\n\r\n";
    file += line;
    file += "\r\n 2     2     0     0     0     0.00  good too\r\n";
    parseCorrectionsFile(file, 3, c);
    EXPECT_EQ(c.round(1).size(), 1u);
    EXPECT_EQ(c.round(2).size(), 1u);
    ASSERT_EQ(c.badLines.size(), 1u);
    EXPECT_EQ(c.badLines[0], line);
    EXPECT_EQ(c.firstBadLineNumber, 4);
    std::string kept = kHeading +
                       "  1     1     0     0     0     0.00  good\r\n"
                       "  2     2     0     0     0     0.00  good too\r\n";
    kept += line;
    kept += "\r\n";
    EXPECT_EQ(formatCorrectionsFile(c), kept);
  }
}

// A corrections file saved by a UTF-8 editor, with a byte-order mark: it loads, and its
// reasons become the program's own text again, the PC character set, 40 letters at most.
// Saving writes the PC character set, as for reasons the director typed.
TEST(CorrectionsFile, Utf8FileWithAByteOrderMarkLoads) {
  Corrections c;
  parseCorrectionsFile("\xEF\xBB\xBF" + kHeading +
                           " 12     2     5    -3    24   -12.50  Pozdn\u00ED p\u0159\u00EDchod\r\n"
                           "  3     1     0     0     0     1.00  " +
                           std::string(38, 'x') + "\u00E9\u00E9\u00E9\r\n",
                       2, c);
  EXPECT_TRUE(c.badLines.empty());
  ASSERT_EQ(c.round(2).size(), 1u);
  EXPECT_EQ(c.round(2).front().contestant, 12);
  EXPECT_DOUBLE_EQ(c.round(2).front().adjustPercent, -12.5);
  EXPECT_EQ(c.round(2).front().reason,
            "Pozdn\xA1 pr\xA1"
            "chod");
  ASSERT_EQ(c.round(1).size(), 1u);
  EXPECT_EQ(c.round(1).front().reason, std::string(38, 'x') + "\x82\x82");
  EXPECT_EQ(formatCorrectionsFile(c), kHeading + "  3     1     0     0     0     1.00  " +
                                          std::string(38, 'x') +
                                          "\x82\x82\r\n"
                                          " 12     2     5    -3    24   -12.50  Pozdn\xA1 pr\xA1"
                                          "chod\r\n");
}

TEST(Corrections, RemoveAutomaticLeavesTheDirectorsAndOtherRounds) {
  Corrections c;
  c.lists.resize(3);
  addCorrection(c, 1, 2, 0, 0, 0, 5, "# Average plus(es) ... result > 60%");
  addCorrection(c, 2, 2, 3, -3, 24, 0, "Nedovolene vypujcovani krabic");
  addCorrection(c, 3, 2, 0, 2, 0, 0, "# Average plus(es) ... result > 3 IMP");
  addCorrection(c, 4, 1, 0, 0, 0, 5, "# Average plus(es) ... result > 60%");
  removeAutomaticCorrections(c, 2);
  ASSERT_EQ(c.round(2).size(), 1u);
  EXPECT_EQ(c.round(2).front().contestant, 2);
  EXPECT_EQ(c.round(1).size(), 1u);
  removeAutomaticCorrections(c, 9);  // no such round: nothing happens
}

TEST(CorrectionsFile, ABadLineIsToldAndKeptWhenTheFileIsWritten) {
  MemoryFiles files;
  Corrections corrections;
  Tournament t = makeTournament(1, 1, TournamentKind::pairs, 2);
  files.data["TURNAJ.KOR"] =
      "Pair Sess  Board Points TScore %       Reason\r\n"
      "  1     1     0     2     0     0.00  good\r\n"
      "  1     7     0     2     0     0.00  round 7 of 2\r\n"
      "  2     2     0    -1     0     1.25  also good\r\n";
  resetCorrections(corrections, files, t);
  EXPECT_TRUE(corrections.fileExists);
  EXPECT_EQ(corrections.fileName, "TURNAJ.KOR");  // found whatever its letter case
  EXPECT_EQ(loadCorrections(files, corrections, t),
            (StorageOutcome{StorageFailure::badLine, "TURNAJ.KOR", 3}));
  EXPECT_EQ(corrections.round(1).size(), 1u);
  EXPECT_EQ(corrections.round(2).size(), 1u);
  // Read once per opening: no second message.
  EXPECT_TRUE(loadCorrections(files, corrections, t).ok());

  addCorrection(corrections, 3, 1, 4, 0, 0, -2.0, "new");
  EXPECT_TRUE(saveCorrections(files, corrections).ok());
  EXPECT_EQ(files.data.at("TURNAJ.KOR"),
            "Pair Sess  Board Points TScore %       Reason\r\n"
            "  1     1     0     2     0     0.00  good\r\n"
            "  3     1     4     0     0    -2.00  new\r\n"
            "  2     2     0    -1     0     1.25  also good\r\n"
            "  1     7     0     2     0     0.00  round 7 of 2\r\n");
}

TEST(CorrectionsFile, MissingOrUnwritable) {
  MemoryFiles files;
  Corrections corrections;
  Tournament t = makeTournament(1);
  resetCorrections(corrections, files, t);
  EXPECT_FALSE(corrections.fileExists);
  EXPECT_EQ(corrections.fileName, "TURNAJ.kor");
  // Lists not built yet.
  EXPECT_EQ(saveCorrections(files, corrections),
            (StorageOutcome{StorageFailure::refused, "TURNAJ.kor"}));
  EXPECT_TRUE(loadCorrections(files, corrections, t).ok());
  EXPECT_TRUE(corrections.round(1).empty());
  EXPECT_TRUE(saveCorrections(files, corrections).ok());
  EXPECT_TRUE(corrections.fileExists);
  EXPECT_EQ(files.data.at("TURNAJ.kor"), "Pair Sess  Board Points TScore %       Reason\r\n");

  files.failWrites = {"TURNAJ.kor"};
  EXPECT_EQ(saveCorrections(files, corrections),
            (StorageOutcome{StorageFailure::writeFailed, "TURNAJ.kor", 0, ENOSPC}));
}

}  // namespace
}  // namespace turnaj
