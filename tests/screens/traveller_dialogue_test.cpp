// The traveller print's dialogue and the entry screen's print key.
#include <gtest/gtest.h>

#include "reports/hand_records.h"
#include "reports/traveller_print.h"
#include "screens/board_reports.h"
#include "screens/report_bench.h"

namespace turnaj {
namespace {

using namespace reporttest;

// The expected text comes from a fresh round scored here, so nothing the dialogue did to the
// bench's own round can leak into it. Each traveller is followed by an empty line, which the print
// of a single current board does not add.
std::string printedTravellers(int first, int last) {
  Tournament t = pairsRound(TournamentKind::pairs, 4);
  scoreAll(t);
  std::string out;
  for (int b = first; b <= last; ++b) out += formatTraveller(t, b) + "\r\n";
  return out;
}

// The keys: n declines the hand records, 2 is the first board, and the bare Enter keeps the last
// board offered, 4. The progress row ends on that board.
TEST(TravellerDialogue, RangeUpToTheLastBoardByDefault) {
  ReportBench bench(pairsRound(TournamentKind::pairs, 4));
  bench.console.type("n2{Enter}{Enter}");
  printTravellers(bench.env);
  EXPECT_EQ(bench.printed(), printedTravellers(2, 4));
  EXPECT_EQ(bench.windowRow(1), " Tisk zapisovych listku");
  EXPECT_EQ(bench.windowRow(2), " ======================");
  EXPECT_EQ(bench.windowRow(6), "Krabice : 4");
}

// To the print file: its name is asked first, so the progress row is the one that held the
// last board's answer, and none of that answer stays beside the board number.
TEST(TravellerDialogue, ProgressOverTheAnswerOfThePrintFileCase) {
  // The extra Enter at the front accepts the offered name TISK.TXT; the other answers are those of
  // the printer case, and so is the text, now in the file.
  ReportBench bench(pairsRound(TournamentKind::pairs, 4));
  bench.t.header.outputTarget = OutputTarget::file;
  bench.console.type("{Enter}n2{Enter}{Enter}");
  printTravellers(bench.env);
  EXPECT_EQ(bench.windowRow(1), "Soubor pro tisk: TISK.TXT");
  EXPECT_EQ(bench.windowRow(6), "Krabice : 4");
  EXPECT_EQ(bench.files.data["TISK.TXT"], printedTravellers(2, 4));
}

// Range limits on a round of 4 boards: a first board of 0 becomes 1, and a last board of 200
// becomes 4. A last board of 0 prints nothing. A first board of 5 ends the dialogue at once: a
// question for the last board would run out of keys and throw. A first of 0 in the table means
// nothing printed.
TEST(TravellerDialogue, RangeAnswers) {
  const std::tuple<const char*, int, int> cases[] = {{"0{Enter}1{Enter}", 1, 1},
                                                     {"3{Enter}200{Enter}", 3, 4},
                                                     {"3{Enter}0{Enter}", 0, 0},
                                                     {"5{Enter}", 0, 0}};
  for (auto [keys, first, last] : cases) {
    ReportBench bench(pairsRound(TournamentKind::pairs, 4));
    bench.console.type(std::string("n") + keys);
    printTravellers(bench.env);
    EXPECT_EQ(bench.console.pendingKeys(), 0u) << keys;
    EXPECT_EQ(bench.printed(), first ? printedTravellers(first, last) : "") << keys;
  }
}

// The deal file name K#.ROZ leads to K1.ROZ here. The hand records go ahead of the travellers, and
// the deal file is closed at the end.
TEST(TravellerDialogue, HandRecordsInSeventyColumns) {
  ReportBench bench(pairsRound(TournamentKind::pairs, 4));
  bench.t.header.dealFileName = "K#.ROZ";
  bench.files.data["K1.ROZ"] = " 1 B N AKQ;;;\r\n";
  bench.console.type("y{Enter}1{Enter}");
  printTravellers(bench.env);
  EXPECT_EQ(bench.printed(),
            formatHandRecords({parseDealLine(" 1 B N AKQ;;;")}, 70) + printedTravellers(1, 1));
  EXPECT_FALSE(bench.deals.isOpen());
}

// The range is 1 to 2. The two Esc at the end get past the faulty board 1, and the print then goes
// on with board 2 instead of giving up.
TEST(TravellerDialogue, FaultyBoardIsSkippedAfterTheEntryScreen) {
  ReportBench bench(pairsRound(TournamentKind::pairs, 4));
  bench.t.traveller(1, 1).line(2).numbers[2] = 2;  // pair 2 twice on board 1
  bench.console.type("n{Enter}2{Enter}{Esc}{Esc}");
  printTravellers(bench.env);
  EXPECT_EQ(bench.console.pendingKeys(), 0u);
  EXPECT_EQ(bench.printed(), printedTravellers(2, 2));
}

// The deal file holds boards 1 and 2, and only the line of the board asked for may be printed. The
// expected traveller is from a round scored separately, so the print has to score the bench's
// board itself.
TEST(CurrentBoardPrint, DiagramThenTraveller) {
  ReportBench bench(pairsRound(TournamentKind::pairs, 4));
  bench.t.header.dealFileName = "K#.ROZ";
  bench.files.data["K1.ROZ"] = " 1 B N AKQ;;;\r\n 2 - E ;;;A\r\n";
  printCurrentBoard(bench.env, 2, 1);
  Tournament t = pairsRound(TournamentKind::pairs, 4);
  scoreAll(t);
  EXPECT_EQ(bench.printed(),
            formatHandRecords({parseDealLine(" 2 - E ;;;A")}, 70) + formatTraveller(t, 2));
  EXPECT_FALSE(bench.deals.isOpen()) << "closed after each print, so a changed file is seen";
  EXPECT_EQ(bench.t.slot(2).datum, 3) << "the board was scored";
}

// Board 1 has a fault in each of its two sections, but only one Esc is scripted: a second message
// would run out of keys and throw. The diagram does not depend on the scores, so it is still
// printed.
TEST(CurrentBoardPrint, FaultyBoardPrintsTheDiagramOnlyAfterThePlayerTwiceMessage) {
  ReportBench bench(pairsRound(TournamentKind::pairs, 4));
  bench.files.data["K1.ROZ"] = " 1 B N AKQ;;;\r\n";
  bench.t.header.dealFileName = "K#.ROZ";
  bench.t.traveller(1, 1).line(2).numbers[2] = 2;           // pair 2 twice
  bench.t.traveller(1, 2).line(5).numbers = {9, 0, 10, 0};  // and a missing result
  bench.console.type("{Esc}");
  printCurrentBoard(bench.env, 1, 1);
  EXPECT_NE(bench.console.lastPresented.rowText(6).find("dvakrat"), std::string::npos);
  EXPECT_EQ(bench.printed(), formatHandRecords({parseDealLine(" 1 B N AKQ;;;")}, 70));
}

}  // namespace
}  // namespace turnaj
