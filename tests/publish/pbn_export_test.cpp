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
  EXPECT_TRUE(pbn.starts_with("% PBN 2.1\r\n"));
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

TEST(PbnExport, TheFirstGameCarriesTheRankingOfTheResultsListing) {
  SamplePublication p;
  p.files.data["JMENA.TXT"] =
      publishtest::readFile(std::string(TURNAJ_TESTDATA) + "/names/utf8/JMENA.TXT");
  p.publish();
  const std::vector<PbnGame> games = parsePbnGames(p.page(pbnFileName(p.round)));
  ASSERT_FALSE(games.empty());
  EXPECT_FALSE(pbnTable(games[1], "TotalScoreTable"));
  const std::optional<PbnTable> total = pbnTable(games[0], "TotalScoreTable");
  ASSERT_TRUE(total);
  const std::vector<RankedRow> ranked = rankSingleRound(p.round.results, 0);
  ASSERT_EQ(total->rows.size(), ranked.size());
  std::string rank;
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    const std::vector<std::string>& row = total->rows[i];
    if (const std::string own = rankText(ranked, i); !own.empty())
      rank = own.substr(0, own.size() - 1);
    EXPECT_EQ(cell(*total, row, "Rank"), rank);  // tied pairs share the better rank
    EXPECT_EQ(cell(*total, row, "PairId"), std::to_string(ranked[i].number));
    EXPECT_EQ(cell(*total, row, "Names"), p.round.names.name(ranked[i].number));
    EXPECT_EQ(cell(*total, row, "TotalMP"), std::to_string(ranked[i].total));
    EXPECT_EQ(cell(*total, row, "TotalPercentage"), text::fixedPoint(ranked[i].result, 2));
    EXPECT_EQ(cell(*total, row, "NrBoards"), "12");
  }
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
    p.files.data["JMENA.TXT"] = "  1 Zly \"Kluk\" \\ spol; {a} [b]\r\n";
    p.t = c.round;
    p.t.header.name = "Turnaj \"B\"";
    resetCorrections(p.scoring.corrections, p.files, p.t);
    ASSERT_TRUE(scoreRoundQuietly(p.files, p.clock, p.t, p.scoring).ok());
    ASSERT_TRUE(gatherRound(p.files, p.analyzer, p.t, p.scoring, p.clock.now(), p.round).ok());
    const std::vector<PbnGame> games = parsePbnGames(pbnExport(p.round));
    expectScoreTables(p.round, games);
    EXPECT_EQ(games[0].tag("Event"), "Turnaj \"B\"");
    const std::optional<PbnTable> total = pbnTable(games[0], "TotalScoreTable");
    ASSERT_TRUE(total);
    bool named = false;
    for (const auto& row : total->rows)
      named = named || cell(*total, row, "Names") == "Zly \"Kluk\" \\ spol; {a} [b]";
    EXPECT_TRUE(named);
    // Without a deal file the dealer and vulnerability are the board number's.
    EXPECT_EQ(games[1].tag("Dealer"), "E");
    EXPECT_EQ(games[1].tag("Vulnerable"), "NS");
    EXPECT_FALSE(games[1].tag("Deal"));
  }
}

}  // namespace
}  // namespace turnaj
