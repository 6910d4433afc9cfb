// The PBN file of a published round read back with the program's own PBN reader: every deal,
// every table's score and the ranking come back as the reports show them.
#include "publish/pbn_export.h"

#include <gtest/gtest.h>

#include "core/text_fields.h"
#include "deals/pbn.h"
#include "publish/publish_fixture.h"
#include "reports/board_reports_fixture.h"

namespace turnaj {
namespace {

using publishtest::SamplePublication;

std::string cell(const PbnTable& table, const std::vector<std::string>& row, const char* column) {
  const std::optional<std::size_t> k = table.column(column);
  EXPECT_TRUE(k) << column;
  return k ? row[*k] : "";
}

// A side's points and per cent in the table: an adjusted side's are marked artificial.
std::string expectedFigure(const TravellerLine& l, int side, const std::string& figure) {
  return (l.scoreKind[side] == ScoreKind::points ? "" : "^") + figure;
}

// Every table of every board, in the traveller's order, as the game's score table has it.
void expectScoreTables(const PublishedRound& r, const std::vector<PbnGame>& games) {
  const bool mp = r.kind() == TournamentKind::pairs || r.kind() == TournamentKind::individual;
  const std::vector<int> boards = r.boards();
  ASSERT_EQ(games.size(), boards.size());
  for (std::size_t g = 0; g < games.size(); ++g) {
    const int b = boards[g];
    EXPECT_EQ(games[g].tag("Board"), std::to_string(b));
    const std::optional<PbnTable> table = pbnTable(games[g], "ScoreTable");
    ASSERT_TRUE(table) << "board " << b;
    std::size_t row = 0;
    for (int s = 1; s <= r.tournament.sections(); ++s) {
      for (const TravellerLine& l : r.tournament.traveller(b, s).lines) {
        if (l.scoreKind[kNS] == ScoreKind::none) continue;
        ASSERT_LT(row, table->rows.size()) << "board " << b;
        const std::vector<std::string>& cells = table->rows[row++];
        const bool individual = r.tournament.header.isIndividual();
        EXPECT_EQ(
            cell(*table, cells, "PairId_NS"),
            std::to_string(l.numbers[0]) + (individual ? "-" + std::to_string(l.numbers[1]) : ""));
        EXPECT_EQ(
            cell(*table, cells, "PairId_EW"),
            std::to_string(l.numbers[2]) + (individual ? "-" + std::to_string(l.numbers[3]) : ""));
        for (int side = 0; side < 2; ++side) {
          const char* const suffix = side == kNS ? "_NS" : "_EW";
          const int points = mp ? l.matchpoints[side] : l.imps[side];
          EXPECT_EQ(
              cell(*table, cells, (std::string("Score") + suffix).c_str()),
              l.scoreKind[side] == ScoreKind::points ? std::to_string(l.score[side] * 10) : "-");
          EXPECT_EQ(cell(*table, cells, ((mp ? "MP" : "IMP") + std::string(suffix)).c_str()),
                    expectedFigure(l, side, std::to_string(points)));
          EXPECT_EQ(cell(*table, cells, (std::string("Percentage") + suffix).c_str()),
                    expectedFigure(l, side, text::fixedPoint(l.percent[side], 2)));
        }
      }
    }
    EXPECT_EQ(row, table->rows.size()) << "board " << b;
  }
}

TEST(PbnExport, EveryDealAndEveryScoreComesBack) {
  SamplePublication p;
  p.publish();
  const std::string& pbn = p.page(pbnFileName(p.round));
  EXPECT_EQ(pbnFileName(p.round), "DEMO-1.pbn");
  // The first game's first tag right after the header: a blank line there is an empty game.
  EXPECT_TRUE(
      pbn.starts_with("% PBN 2.1\r\n%Content-type: text/x-pbn; charset=UTF-8\r\n"
                      "%Creator: turnaj\r\n[Event \"Demo turnaj\"]\r\n"))
      << pbn.substr(0, 120);
  for (std::size_t i = pbn.find('\n'); i != std::string::npos; i = pbn.find('\n', i + 1))
    ASSERT_EQ(pbn[i - 1], '\r') << "a line without CR LF at " << i;

  const std::vector<PbnGame> games = parsePbnGames(pbn);
  expectScoreTables(p.round, games);
  // The deals, read as the hand records read a PBN deal file.
  const std::map<int, DealRecord> deals = parsePbnDeals(pbn);
  ASSERT_EQ(deals.size(), 12u);
  for (const auto& [b, deal] : p.round.deals) {
    ASSERT_TRUE(deals.contains(b)) << b;
    EXPECT_EQ(deals.at(b).cards, deal.cards) << "board " << b;
    EXPECT_EQ(deals.at(b).dealer, deal.dealer) << "board " << b;
    EXPECT_EQ(deals.at(b).vulnerability, deal.vulnerability) << "board " << b;
  }
  EXPECT_EQ(games[0].tag("Event"), "Demo turnaj");
  EXPECT_EQ(games[0].tag("Date"), "2026.12.24");
}

// The date of a game is the session's, the day its results were scored, not the day of writing.
TEST(PbnExport, TheDateIsTheDayTheSessionWasScored) {
  SamplePublication p;
  p.publish();
  PublishedRound later;
  ASSERT_TRUE(
      gatherRound(p.files, p.analyzer, p.t, p.scoring, DateTime{2, 1, 2027, 9, 0}, later).ok());
  const std::vector<PbnGame> games = parsePbnGames(pbnExport(later));
  ASSERT_FALSE(games.empty());
  EXPECT_EQ(games[0].tag("Date"), "2026.12.24");
  EXPECT_EQ(games.back().tag("Date"), "2026.12.24");
}

// The ranking as the listing by lines ranks the Mitchell: each direction apart, a column naming
// it; the matchpoints with every correction, as the percentage has them.
TEST(PbnExport, TheFirstGameCarriesTheRankingOfTheResultsListing) {
  SamplePublication p;
  p.files.data["JMENA.TXT"] =
      publishtest::readFile(std::string(TURNAJ_TESTDATA) + "/names/utf8/JMENA.TXT");
  p.files.data["DEMO.kor"] =
      "Pair Sess  Board Points TScore %       Reason\r\n"
      "  8     1     3    -2    12    -8.33  Pozdni prichod\r\n";
  p.publish();
  const std::vector<PbnGame> games = parsePbnGames(p.page(pbnFileName(p.round)));
  ASSERT_FALSE(games.empty());
  EXPECT_FALSE(pbnTable(games[1], "TotalScoreTable"));
  const std::optional<PbnTable> total = pbnTable(games[0], "TotalScoreTable");
  ASSERT_TRUE(total);
  std::size_t row = 0;
  for (int pass : {1, 2}) {
    const std::vector<RankedRow> ranked = rankSingleRound(p.round.results, pass);
    std::string rank;
    for (std::size_t i = 0; i < ranked.size(); ++i, ++row) {
      ASSERT_LT(row, total->rows.size());
      const std::vector<std::string>& cells = total->rows[row];
      if (const std::string own = rankText(ranked, i); !own.empty())
        rank = own.substr(0, own.size() - 1);
      EXPECT_EQ(cell(*total, cells, "Rank"), rank);  // tied pairs share the better rank
      EXPECT_EQ(cell(*total, cells, "PairId"), std::to_string(ranked[i].number));
      EXPECT_EQ(cell(*total, cells, "Direction"), pass == 1 ? "NS" : "EW");
      EXPECT_EQ(cell(*total, cells, "Names"), p.round.names.name(ranked[i].number));
      EXPECT_EQ(cell(*total, cells, "TotalMP"),
                std::to_string(ranked[i].total - (ranked[i].number == 8 ? 2 : 0)));
      EXPECT_EQ(cell(*total, cells, "TotalPercentage"), text::fixedPoint(ranked[i].result, 2));
      EXPECT_EQ(cell(*total, cells, "NrBoards"), "12");
    }
  }
  EXPECT_EQ(row, total->rows.size());
  // The pair's page counts the correction and lists it.
  const std::string& page = p.page("kolo-1-par-008.html");
  const auto corrections = publishtest::tableRows(page, "corrections");
  ASSERT_EQ(corrections.size(), 2u);
  EXPECT_EQ(corrections[1], (std::vector<std::string>{"3", "-2", "12", "-8.33", "Pozdni prichod"}));
  // The names in UTF-8, letters and all.
  EXPECT_EQ(cell(*total, total->rows.back(), "Names").empty(), false);
  EXPECT_NE(p.page(pbnFileName(p.round)).find("Dvo\u0159\u00e1k - \u010cern\u00fd"),
            std::string::npos);
}

TEST(PbnExport, EveryKindAndTextFromDataComeBackAsWritten) {
  struct Case {
    const char* what;
    Tournament round;
  };
  Case cases[] = {{"Parak", reporttest::pairsRound(TournamentKind::pairs, 3)},
                  {"Skupinovka", reporttest::pairsRound(TournamentKind::skupinovka, 3)},
                  {"Individual", reporttest::individualRound()}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    SamplePublication p;
    p.files.data["JMENA.TXT"] =
        "  1 Zly \"Kluk\" \\ spol; {a} [b]\r\n  2 Nov\u00e1k\xc2\x85 "
        "\u2028Dvo\u0159\u00e1k\u2029\r\n";
    p.t = c.round;
    p.t.header.name = "Turnaj \"B\"";
    p.publishAsItIs();
    const std::vector<PbnGame> games = parsePbnGames(pbnExport(p.round));
    expectScoreTables(p.round, games);
    EXPECT_EQ(games[0].tag("Event"), "Turnaj \"B\"");
    const std::optional<PbnTable> total = pbnTable(games[0], "TotalScoreTable");
    ASSERT_TRUE(total);
    bool named = false;
    for (const auto& row : total->rows)
      named = named || cell(*total, row, "Names") == "Zly \"Kluk\" \\ spol; {a} [b]";
    EXPECT_TRUE(named);
    // No control character or line separator of a name reaches the file.
    bool cleaned = false;
    for (const auto& row : total->rows)
      cleaned = cleaned || cell(*total, row, "Names") == "Nov\u00e1k? ?Dvo\u0159\u00e1k?";
    EXPECT_TRUE(cleaned);
    const std::string pbn = pbnExport(p.round);
    EXPECT_EQ(pbn.find("\xc2\x85"), std::string::npos);
    EXPECT_EQ(pbn.find("\u2028"), std::string::npos);
    // Without a deal file the dealer and vulnerability are the board number's.
    EXPECT_EQ(games[1].tag("Dealer"), "E");
    EXPECT_EQ(games[1].tag("Vulnerable"), "NS");
    EXPECT_FALSE(games[1].tag("Deal"));
  }
}

}  // namespace
}  // namespace turnaj
