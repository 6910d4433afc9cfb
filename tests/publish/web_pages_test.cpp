// The pages of a published round against the reports of the same round: the ranking against
// the results listing and the results file, each board against the traveller print, each pair
// against its score card; their links, their names and what they make of data.
#include "publish/web_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/text_fields.h"
#include "publish/html.h"
#include "publish/publish_fixture.h"
#include "reports/board_reports_fixture.h"
#include "reports/score_cards.h"
#include "reports/traveller_print.h"

namespace turnaj {
namespace {

using publishtest::SamplePublication;
using publishtest::tableRows;
using publishtest::words;

std::string withoutBlanks(std::string s) {
  std::erase_if(s, [](char c) { return c == ' '; });
  return s;
}

std::string joined(const std::vector<std::string>& cells) {
  std::string out;
  for (const std::string& c : cells) out += c;
  return withoutBlanks(out);
}

// A ranking as the listing prints it, row by row: rank, number, the name field, the figures.
void expectRankingAsListed(const std::vector<std::vector<std::string>>& html,
                           const std::string& listing, std::size_t headLines) {
  std::vector<std::string> printed = splitLines(listing);
  printed.erase(printed.begin(), printed.begin() + static_cast<std::ptrdiff_t>(headLines));
  ASSERT_EQ(html.size(), printed.size() + 1);  // and the head
  for (std::size_t i = 0; i < printed.size(); ++i) {
    const std::vector<std::string>& row = html[i + 1];
    const std::string& line = printed[i];
    EXPECT_EQ(row[0], std::string(text::trimBlanks(line.substr(0, 4)))) << line;
    EXPECT_EQ(row[1], std::string(text::trimBlanks(line.substr(4, 5)))) << line;
    EXPECT_EQ(withoutBlanks(row[2]), withoutBlanks(line.substr(11, 40))) << line;
    std::vector<std::string> figures(row.begin() + 3, row.end());
    std::vector<std::string> printedFigures = words(line.substr(51));
    std::erase_if(printedFigures, [](const std::string& w) { return w == "%" || w == "IMP"; });
    EXPECT_EQ(figures, printedFigures) << line;
  }
}

// Every traveller row of every board page holds what the traveller print's row holds.
void expectTravellersAsPrinted(const SamplePublication& p) {
  for (int b : p.round.boards()) {
    const std::string& page = p.page(boardPageName(b));
    const std::vector<std::string> printed = splitLines(formatTraveller(p.round.tournament, b));
    std::vector<std::vector<std::string>> html = tableRows(page, "traveller");
    ASSERT_GE(html.size(), 2u);
    html.erase(html.begin(), html.begin() + 2);
    const std::size_t firstRow = 6;  // the name, the board's heading, rules and headings
    ASSERT_EQ(printed.size(), firstRow + html.size() + 2) << "board " << b;
    for (std::size_t i = 0; i < html.size(); ++i) {
      std::string line = printed[firstRow + i];
      // A per cent is printed with " %" after it; an adjusted result's mark keeps its own.
      for (std::size_t at = line.find(" %"); at != std::string::npos; at = line.find(" %"))
        line.erase(at, 2);
      EXPECT_EQ(joined(html[i]), withoutBlanks(line)) << "board " << b << ": " << line;
    }
    // The board's heading: its average and its top.
    const std::vector<std::string> heading = words(printed[1]);
    EXPECT_NE(page.find("Average = " + heading[5] + ", 100% = " + heading.back()),
              std::string::npos)
        << printed[1];
  }
}

// Every pair's (player's) page holds its score card's boards, correction, total and result.
void expectCardsAsPrinted(const SamplePublication& p) {
  const bool percent =
      p.round.kind() == TournamentKind::pairs || p.round.kind() == TournamentKind::individual;
  for (int c : p.round.contestants()) {
    const std::string& page = p.page(contestantPageName(p.round, c));
    std::vector<std::string> card = splitLines(
        formatScoreCards(p.round.tournament, p.round.totals, p.round.corrections, c, c, 1));
    // Name, session and heading rows; then the boards; then the last three rows.
    std::vector<std::string> boards(card.begin() + 3, card.end() - 5);
    std::erase_if(boards, [](const std::string& l) { return words(l).size() == 2; });  // unplayed
    std::vector<std::vector<std::string>> html = tableRows(page, "card");
    html.erase(html.begin());
    ASSERT_EQ(html.size(), boards.size()) << "contestant " << c;
    for (std::size_t i = 0; i < html.size(); ++i) {
      std::vector<std::string> cells = html[i];
      if (percent) cells.erase(cells.begin() + 4);  // the matchpoints, which the card leaves out
      std::string line = boards[i];
      std::erase(line, '|');
      EXPECT_EQ(joined(cells), withoutBlanks(line)) << "contestant " << c << ": " << line;
    }
    const std::vector<std::vector<std::string>> summary = tableRows(page, "summary");
    ASSERT_EQ(summary.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      std::string line = card[card.size() - 5 + i];
      std::erase(line, '|');
      EXPECT_EQ(joined(summary[i]), withoutBlanks(line)) << "contestant " << c;
    }
  }
}

TEST(WebPages, TheRankingIsTheResultsListingsAndTheResultsFilesOwn) {
  SamplePublication p;
  p.publish();
  const std::string& index = p.page(kIndexPage);
  const ResultsFileData file = parseResultsFile(p.files.data.at("DEMO.VY1"));
  const std::vector<std::vector<std::string>> html = tableRows(index, "ranking");
  expectRankingAsListed(
      html, singleRoundListing(TournamentKind::pairs, file, 1, 1, loadNames(p.files, p.t.fileName)), 5);
  // And each figure is the results file's, rounded as the listing rounds it.
  for (std::size_t i = 1; i < html.size(); ++i) {
    const int number = std::stoi(html[i][1]);
    auto line = std::find_if(file.lines.begin(), file.lines.end(),
                             [&](const ResultsFileLine& l) { return l.number == number; });
    ASSERT_NE(line, file.lines.end());
    EXPECT_EQ(html[i][3], text::fixedPoint(line->result, 2));
  }
  EXPECT_EQ(html.size(), 9u);  // the head and eight pairs
  EXPECT_NE(index.find("Vyhodnoceno 24.12.2026 21:30"), std::string::npos);
  EXPECT_EQ(index.find("Poradi vsech kol"), std::string::npos);  // one round has results
}

TEST(WebPages, WithTwoRoundsOfResultsTheCombinedRankingIsTheCombinedListings) {
  SamplePublication p;
  p.publish();
  // A second round's results file beside the first.
  p.files.data["DEMO.VY2"] = p.files.data.at("DEMO.VY1");
  p.publish();
  const std::vector<std::vector<std::string>> html =
      tableRows(p.page(kIndexPage), "ranking combined");
  expectRankingAsListed(html,
                        combinedListing(TournamentKind::pairs, p.round.sessions,
                                        p.t.header.weightRoundsByBoards != 0, loadNames(p.files, p.t.fileName)),
                        5);
  EXPECT_EQ(html[0][3], "Sess. 1");
  EXPECT_EQ(html[0][4], "Sess. 2");
}

TEST(WebPages, BoardAndPairPagesAreTheTravellerPrintAndTheScoreCards) {
  SamplePublication p;
  p.publish();
  ASSERT_EQ(p.round.boards().size(), 12u);
  expectTravellersAsPrinted(p);
  expectCardsAsPrinted(p);
  // The matchpoints of a pair's boards add up to the total of its results file line.
  const ResultsFileData file = parseResultsFile(p.files.data.at("DEMO.VY1"));
  for (const ResultsFileLine& line : file.lines) {
    if (line.number == 0) continue;
    long sum = 0;
    const auto rows = tableRows(p.page(contestantPageName(p.round, line.number)), "card");
    for (std::size_t i = 1; i < rows.size(); ++i) sum += std::stol(rows[i][4]);
    EXPECT_EQ(sum, line.total) << "pair " << line.number;
  }
}

// The report tests' small rounds of every kind: plain, split and adjusted results, a relay,
// an individual's pairs of players.
TEST(WebPages, EveryKindShowsWhatItsReportsPrint) {
  struct Case {
    const char* what;
    Tournament round;
  };
  Case cases[] = {{"Parak", reporttest::pairsRound(TournamentKind::pairs, 3)},
                  {"Skupinovka", reporttest::pairsRound(TournamentKind::skupinovka, 3)},
                  {"Instant", reporttest::pairsRound(TournamentKind::instant, 3)},
                  {"Individual", reporttest::individualRound()}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    SamplePublication p;
    p.t = c.round;
    resetCorrections(p.scoring.corrections, p.files, p.t);
    ASSERT_TRUE(scoreRoundQuietly(p.files, p.clock, p.t, p.scoring).ok());
    ASSERT_TRUE(gatherRound(p.files, p.analyzer, p.t, p.scoring, p.clock.now(), p.round).ok());
    p.outcome = writePublication(p.files, publishtest::kFolder, p.round);
    ASSERT_TRUE(p.outcome.storage.ok());
    expectTravellersAsPrinted(p);
    expectCardsAsPrinted(p);
    const std::string file = resultsFileName(p.t, 1);
    expectRankingAsListed(
        tableRows(p.page(kIndexPage), "ranking"),
        singleRoundListing(p.round.kind(), parseResultsFile(p.files.data.at(file)), 1, 1,
                           loadNames(p.files, p.t.fileName)),
        5);
  }
}

TEST(WebPages, EveryLinkLeadsToAPageOrAnAnchorOfTheFolder) {
  SamplePublication p;
  p.publish(1, [](Tournament& t) { t.header.dealAnalysis = 1; });
  std::map<std::string, std::set<std::string>> ids;  // by file, the anchors it holds
  const std::regex id("id=\"([^\"]+)\""), href("href=\"([^\"]*)\"");
  for (const auto& [path, text] : p.files.data) {
    if (!path.starts_with(publishtest::kFolder + "/")) continue;
    std::set<std::string>& own = ids[path.substr(publishtest::kFolder.size() + 1)];
    for (auto m = std::sregex_iterator(text.begin(), text.end(), id); m != std::sregex_iterator();
         ++m)
      own.insert((*m)[1]);
  }
  ASSERT_EQ(ids.size(), 1u + 12 + 8 + 1);  // index, boards, pairs, the PBN file
  int links = 0;
  for (const auto& [name, anchors] : ids) {
    if (!name.ends_with(".html")) continue;
    const std::string& page = p.page(name);
    EXPECT_EQ(page.find("<script"), std::string::npos) << name;
    EXPECT_EQ(page.find("src="), std::string::npos) << name;  // no image or style fetched
    for (auto m = std::sregex_iterator(page.begin(), page.end(), href); m != std::sregex_iterator();
         ++m, ++links) {
      const std::string target = (*m)[1];
      const std::size_t hash = target.find('#');
      const std::string file = hash == 0 ? name : target.substr(0, hash);
      ASSERT_TRUE(ids.contains(file)) << name << " links to " << target;
      if (hash != std::string::npos) {
        EXPECT_TRUE(ids.at(file).contains(target.substr(hash + 1))) << name << " -> " << target;
      }
    }
  }
  EXPECT_GT(links, 300);
  // Ranking to pair, pair to board, board to pair, board to the next and back.
  EXPECT_NE(p.page(kIndexPage).find("href=\"par-008.html\""), std::string::npos);
  EXPECT_NE(p.page("par-008.html").find("href=\"rozdani-12.html\""), std::string::npos);
  EXPECT_NE(p.page("rozdani-05.html").find("href=\"par-008.html\""), std::string::npos);
  EXPECT_NE(p.page("rozdani-05.html").find("href=\"rozdani-04.html\""), std::string::npos);
  EXPECT_NE(p.page("rozdani-05.html").find("href=\"rozdani-06.html\""), std::string::npos);
}

TEST(WebPages, ABoardPageShowsItsDealAndItsAnalysis) {
  SamplePublication p;
  p.publish(1, [](Tournament& t) { t.header.dealAnalysis = 1; });
  const std::string& page = p.page("rozdani-01.html");
  // DEMO1.ROZ, board 1: North KJ5 T86432 AJ J3, no one vulnerable, North deals.
  EXPECT_NE(page.find("\u2660 KJ5<br><span class=\"red\">\u2665</span> T86432"), std::string::npos);
  EXPECT_NE(page.find("Rozdava N<br>Zona --"), std::string::npos);
  const auto analysis = tableRows(page, "analysis");
  ASSERT_EQ(analysis.size(), 5u);
  EXPECT_EQ(analysis[1], (std::vector<std::string>{"N", "9", "9", "9", "9", "9"}));
  EXPECT_EQ(analysis[3], (std::vector<std::string>{"E", "7", "7", "7", "7", "7"}));
  EXPECT_NE(page.find("Par: " + html::escape(parText(p.round.analyses.at(1).par))),
            std::string::npos);
  // Without the setting the deal stays, the analysis does not.
  SamplePublication plain;
  plain.publish();
  EXPECT_NE(plain.page("rozdani-01.html").find("KJ5"), std::string::npos);
  EXPECT_EQ(plain.page("rozdani-01.html").find("Analyza"), std::string::npos);
}

TEST(WebPages, NamesWithCzechLettersAreLettersWhateverTheNamesFileIsWrittenIn) {
  const std::string names = std::string(TURNAJ_TESTDATA) + "/names/";
  struct Case {
    const char* file;
    const char* pair2;
  } cases[] = {{"utf8/JMENA.TXT", "Dvo\u0159\u00e1k - \u010cern\u00fd"},
               {"cp437/JMENA.TXT", "Ren\u00e9e B\u00e9langer"}};
  for (const Case& c : cases) {
    SamplePublication p;
    p.files.data["JMENA.TXT"] = publishtest::readFile(names + c.file);
    p.publish();
    EXPECT_NE(p.page(kIndexPage).find(c.pair2), std::string::npos) << c.file;
    EXPECT_NE(p.page("par-002.html").find(c.pair2), std::string::npos) << c.file;
    EXPECT_TRUE(isValidUtf8(p.page(kIndexPage))) << c.file;
  }
}

TEST(WebPages, TextFromDataIsTextNeverMarkupOrControlCharacters) {
  SamplePublication p;
  p.files.data["JMENA.TXT"] = "  1 <i>Zly</i> & \"Spol\"\x01\r\n";
  p.publish(1, [](Tournament& t) { t.header.name = "Turnaj <b>\x07"; });
  for (const std::string name : {kIndexPage, "par-001.html", "rozdani-03.html"}) {
    const std::string& page = p.page(name);
    EXPECT_EQ(page.find("<i>"), std::string::npos) << name;
    EXPECT_EQ(page.find("<b>"), std::string::npos) << name;
    EXPECT_TRUE(std::none_of(page.begin(), page.end(), [](char c) {
      return static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n';
    })) << name;
    EXPECT_NE(page.find("Turnaj &lt;b&gt;?"), std::string::npos) << name;
  }
  EXPECT_NE(p.page(kIndexPage).find("&lt;i&gt;Zly&lt;/i&gt; &amp; &quot;Spol&quot;?"),
            std::string::npos);
}

TEST(Html, EscapeMakesDataTextInUtf8) {
  struct Case {
    std::string in;
    TextEncoding encoding;
    std::string out;
  } cases[] = {
      {"a<b>&\"'", TextEncoding::cp437, "a&lt;b&gt;&amp;&quot;&#39;"},
      {"tab\there\x7f", TextEncoding::cp437, "tab?here?"},
      {"Andr\x82 M\x81ller", TextEncoding::cp437, "Andr\u00e9 M\u00fcller"},
      {"\u0158eh\u00e1k", TextEncoding::utf8, "\u0158eh\u00e1k"},
      {"c1\xc2\x85!", TextEncoding::utf8, "c1?!"},
      {"stray\xa0", TextEncoding::utf8, "stray?"},
  };
  for (const Case& c : cases) EXPECT_EQ(html::escape(c.in, c.encoding), c.out) << c.in;
}

}  // namespace
}  // namespace turnaj
