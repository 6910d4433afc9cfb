#include "reports/traveller_print.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace turnaj
