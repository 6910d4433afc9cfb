#include "reports/traveller_print.h"

#include <gtest/gtest.h>

#include "reports/board_reports.h"
#include "reports/board_reports_fixture.h"
#include "reports/hand_records.h"

namespace turnaj {
namespace {

using namespace reporttest;

std::string travellers(const Tournament& t, int first, int last) {
  std::string out;
  for (int b = first; b <= last; ++b) out += formatTraveller(t, b);
  return out;
}

TEST(TravellerPrint, PairsRoundMatchesGolden) {
  Tournament t = pairsRound();
  scoreAll(t);
  // Board 4 has no result: top 0, heading and rules only.
  expectGolden(travellers(t, 1, 4), "traveller_pairs.txt");
}

TEST(TravellerPrint, SkupinovkaShowsImps) {
  Tournament t = pairsRound(TournamentKind::skupinovka);
  scoreAll(t);
  expectGolden(travellers(t, 1, 2), "traveller_skupinovka.txt");
}

TEST(TravellerPrint, IndividualShowsBothPlayers) {
  Tournament t = individualRound();
  scoreAll(t);
  expectGolden(travellers(t, 1, 2), "traveller_individual.txt");
}

// A row built from pieces that each end at the given column.
std::string row(std::initializer_list<std::pair<int, std::string>> pieces) {
  std::string out;
  for (const auto& [end, text] : pieces) {
    out.resize(static_cast<std::size_t>(end) - text.size(), ' ');
    out += text;
  }
  return out + "\r\n";
}

TravellerLine scored(TravellerLine l, std::array<ScoreKind, 2> kinds, int mpNs, int mpEw,
                     double pNs, double pEw) {
  l.scoreKind = kinds;
  l.matchpoints = {mpNs, mpEw};
  l.percent = {pNs, pEw};
  return l;
}

// The rows of each case, column by column: sides 1-7 and 9-15, results 16-25 and 26-35,
// points 36-45 and 46-55, per cent 56-66 and 67-77.
TEST(TravellerPrint, RowLayoutOfEachCase) {
  TournamentHeader pairs;
  struct Case {
    const char* what;
    TravellerLine line;
    std::string rows;
  };
  const Case cases[] = {
      {"plain entry, EW made the contract",
       scored(plain(5, 12, -42), {ScoreKind::points, ScoreKind::points}, 0, 6, 0, 100),
       row({{5, "5"},
            {13, "12"},
            {35, "420"},
            {45, "0"},
            {55, "6"},
            {66, "0.00 %"},
            {77, "100.00 %"}})},
      {"plain passed out",
       scored(plain(5, 12, 0), {ScoreKind::points, ScoreKind::points}, 3, 3, 50, 50),
       row({{5, "5"},
            {13, "12"},
            {25, "0"},
            {45, "3"},
            {55, "3"},
            {66, "50.00 %"},
            {77, "50.00 %"}})},
      {"split entry: each side from its own view",
       scored(split(5, 12, 42, -45), {ScoreKind::points, ScoreKind::points}, 3, 1, 50, 16.67),
       row({{5, "5"}, {25, "420"}, {45, "3"}, {66, "50.00 %"}}) +
           row({{13, "12"}, {35, "450"}, {55, "1"}, {77, "16.67 %"}})},
      {"split entry, EW plus",
       scored(split(5, 12, -42, 11), {ScoreKind::points, ScoreKind::points}, 0, 5, 0, 83.33),
       row({{5, "5"}, {35, "420"}, {45, "0"}, {66, "0.00 %"}}) +
           row({{13, "12"}, {25, "110"}, {55, "5"}, {77, "83.33 %"}})},
      {"adjusted 60/40",
       scored(adjusted(5, 12, ScoreKind::none, ScoreKind::none),
              {ScoreKind::adjusted60, ScoreKind::adjusted40}, 4, 2, 60, 40),
       row({{5, "5"}, {25, "60%"}, {45, "4"}, {66, "60.00 %"}}) +
           row({{13, "12"}, {35, "40%"}, {55, "2"}, {77, "40.00 %"}})},
      {"NS played, EW of an unknown kind",
       scored(plain(5, 12, 42), {ScoreKind::points, static_cast<ScoreKind>(9)}, 3, 0, 50, 0),
       row({{5, "5"}, {25, "420"}, {45, "3"}, {66, "50.00 %"}}) +
           row({{13, "12"}, {35, "---"}, {55, "0"}, {77, "0.00 %"}})},
      {"NS adjusted, EW played",
       scored(split(5, 12, 0, 11), {ScoreKind::adjusted50, ScoreKind::points}, 3, 5, 50, 83.33),
       row({{5, "5"}, {25, "50%"}, {45, "3"}, {66, "50.00 %"}}) +
           row({{13, "12"}, {25, "110"}, {55, "5"}, {77, "83.33 %"}})},
      {"no NS result: not printed, whatever the numbers",
       scored(plain(5, 12, 0), {ScoreKind::none, ScoreKind::none}, 0, 0, 0, 0), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(formatTravellerLine(pairs, c.line), c.rows) << c.what;
}

TEST(TravellerPrint, SideTexts) {
  TournamentHeader individual;
  individual.kind = static_cast<std::uint8_t>(TournamentKind::individual);
  TournamentHeader pairs;
  TravellerLine l = players(plain(0, 0, 0), 12, 7, 130, 4);
  EXPECT_EQ(sideText(individual, l, kNS), " 12/  7");
  EXPECT_EQ(sideText(individual, l, kEW), "130/  4");
  EXPECT_EQ(sideText(pairs, l, kNS), "   12  ");
  EXPECT_EQ(sideText(pairs, l, kEW), "  130  ");
}

TEST(TravellerPrint, PairsHeadingShowsDatumToo) {
  Tournament t = pairsRound();
  scoreAll(t);
  std::string text = formatTraveller(t, 2);
  EXPECT_EQ(text.substr(0, text.find("\r\n", text.find("\r\n") + 2) + 2),
            "Klubovy turnaj 2026\r\n"
            "Board No  2    Average =   30                            100% =   6\r\n");
}

// --- the dialogue and the entry screen's print key

std::string printedTravellers(int first, int last) {
  Tournament t = pairsRound(TournamentKind::pairs, 4);
  scoreAll(t);
  std::string out;
  for (int b = first; b <= last; ++b) out += formatTraveller(t, b) + "\r\n";
  return out;
}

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
  ReportBench bench(pairsRound(TournamentKind::pairs, 4));
  bench.t.header.outputTarget = OutputTarget::file;
  bench.console.type("{Enter}n2{Enter}{Enter}");
  printTravellers(bench.env);
  EXPECT_EQ(bench.windowRow(1), "Soubor pro tisk: TISK.TXT");
  EXPECT_EQ(bench.windowRow(6), "Krabice : 4");
  EXPECT_EQ(bench.files.data["TISK.TXT"], printedTravellers(2, 4));
}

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

TEST(TravellerDialogue, FaultyBoardIsSkippedAfterTheEntryScreen) {
  ReportBench bench(pairsRound(TournamentKind::pairs, 4));
  bench.t.traveller(1, 1).line(2).numbers[2] = 2;  // pair 2 twice on board 1
  bench.console.type("n{Enter}2{Enter}{Esc}{Esc}");
  printTravellers(bench.env);
  EXPECT_EQ(bench.console.pendingKeys(), 0u);
  EXPECT_EQ(bench.printed(), printedTravellers(2, 2));
}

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
