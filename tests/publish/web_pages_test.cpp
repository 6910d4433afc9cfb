// The pages of a published tournament against the reports of the same rounds: the rankings
// against the results listing (by lines, or as one field), each board against the traveller
// print, each pair against its score card; the sessions side by side; their links, their
// languages, their names and what they make of data.
#include "publish/web_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/text_fields.h"
#include "publish/html.h"
#include "publish/publish_fixture.h"
#include "publish/rankings.h"
#include "reports/board_reports_fixture.h"
#include "reports/hand_records.h"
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

// The data rows of a listing, one list per pass (" *** North *** " starts one).
std::vector<std::vector<std::string>> listingPasses(const std::string& listing) {
  std::vector<std::vector<std::string>> passes(1);
  bool labelled = false;
  for (const std::string& line : splitLines(listing)) {
    if (line.find("***") != std::string::npos) {
      if (labelled) passes.emplace_back();
      labelled = true;
      continue;
    }
    const std::string number =
        line.size() > 9 ? std::string(text::trimBlanks(line.substr(4, 5))) : "";
    if (!number.empty() && std::all_of(number.begin(), number.end(), ::isdigit))
      passes.back().push_back(line);
  }
  return passes;
}

// A ranking as the listing prints it, row by row: the rank (a tie, blank in the listing, as
// "2.-3." on each of its rows), the number, the name field, the figures.
void expectRankingAsListed(const std::vector<std::vector<std::string>>& html,
                           const std::vector<std::string>& printed) {
  ASSERT_EQ(html.size(), printed.size() + 1);  // and the head
  for (std::size_t i = 0; i < printed.size(); ++i) {
    const std::vector<std::string>& row = html[i + 1];
    const std::string& line = printed[i];
    std::size_t first = i, last = i;
    auto tied = [&printed](std::size_t k) {
      return text::trimBlanks(printed[k].substr(0, 4)).empty();
    };
    while (first > 0 && tied(first)) --first;
    while (last + 1 < printed.size() && tied(last + 1)) ++last;
    const std::string best(text::trimBlanks(printed[first].substr(0, 4)));
    EXPECT_EQ(row[0], first == last ? best : best + "-" + std::to_string(last + 1) + ".") << line;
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
    const std::string& page = p.page(boardPageName(p.round.round(), b));
    const std::vector<std::string> printed = splitLines(formatTraveller(p.round.tournament, b));
    std::vector<std::vector<std::string>> html = tableRows(page, "traveller");
    ASSERT_GE(html.size(), 2u);
    html.erase(html.begin(), html.begin() + 2);
    // The sections by their letters, which the print does not name.
    int sections = 0;
    std::erase_if(html, [&sections](const std::vector<std::string>& r) {
      const bool section = r.size() == 1 && r[0].starts_with("Sekce ");
      if (section) {
        EXPECT_EQ(r[0], std::string("Sekce ") + static_cast<char>('A' + sections++));
      }
      return section;
    });
    EXPECT_EQ(sections, p.round.tournament.sections() > 1 ? p.round.tournament.sections() : 0);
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
    EXPECT_NE(page.find("Průměr = " + heading[5] + ", 100 % = " + heading.back()),
              std::string::npos)
        << printed[1];
  }
}

// Every pair's (player's) page holds its score card's boards, correction, total and result,
// the score from its own side: an EW pair's is the card's NS score turned round.
void expectCardsAsPrinted(const SamplePublication& p) {
  const bool percent = isPercentKind(p.round.kind());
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
      std::vector<std::string> printed = words(boards[i]);
      std::erase(printed, "|");
      const std::vector<std::string>& cells = html[i];
      SCOPED_TRACE("contestant " + std::to_string(c) + ": " + boards[i]);
      EXPECT_EQ(cells[0], printed[0]);
      EXPECT_EQ(words(cells[1])[0], printed[1]);  // the opponents' number, then their name
      EXPECT_EQ(words(cells[1]).size() > 1, !p.round.names.name(std::stoi(printed[1])).empty());
      EXPECT_EQ(cells[2], printed[2]);
      const bool scored = printed.size() == 5;  // an adjusted result shows no score
      if (scored) {
        const long ns = std::stol(printed[3]);
        EXPECT_EQ(cells[3], std::to_string(printed[2] == "NS" ? ns : -ns));
      } else {
        EXPECT_EQ(cells[3], "");
      }
      EXPECT_EQ(cells.back(), printed.back());  // its own per cent or IMPs
      EXPECT_EQ(cells.size(), percent ? 6u : 5u);
    }
    const std::vector<std::vector<std::string>> summary = tableRows(page, "summary");
    ASSERT_EQ(summary.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      std::vector<std::string> printed = words(card[card.size() - 5 + i]);
      std::erase(printed, "|");
      EXPECT_EQ(summary[i].back(), printed.back()) << "contestant " << c;
    }
  }
}

// The session's ranking against the listing: by lines when the pages rank each direction
// apart, else as one field.
void expectSessionRankingAsListed(SamplePublication& p, int passes) {
  const std::string file = resultsFileName(p.t, p.t.currentRound);
  const std::string listing =
      singleRoundListing(p.round.kind(), parseResultsFile(p.files.data.at(file)), p.t.currentRound,
                         passes, loadNames(p.files, p.t.fileName));
  const std::vector<std::vector<std::string>> printed = listingPasses(listing);
  const std::string& page = p.page(sessionPageName(p.t.currentRound));
  if (passes == 1) {
    expectRankingAsListed(tableRows(page, "ranking"), printed.at(0));
    return;
  }
  ASSERT_EQ(printed.size(), static_cast<std::size_t>(passes));
  const std::vector<std::string> codes = passes == 2 ? std::vector<std::string>{"NS", "EW"}
                                                     : std::vector<std::string>{"N", "E", "S", "W"};
  for (int j = 0; j < passes; ++j) {
    SCOPED_TRACE(codes[static_cast<std::size_t>(j)]);
    expectRankingAsListed(tableRows(page, "ranking field-" + codes[static_cast<std::size_t>(j)]),
                          printed[static_cast<std::size_t>(j)]);
  }
  EXPECT_EQ(page.find("<table class=\"ranking\">"), std::string::npos);
}

TEST(WebPages, AMitchellIsRankedEachDirectionApartAsTheListingByLinesRanksIt) {
  SamplePublication mitchell;  // every pair sat in one direction only
  mitchell.publish();
  expectSessionRankingAsListed(mitchell, 2);
  const std::string& page = mitchell.page("kolo-1.html");
  EXPECT_NE(page.find("<h3>Linka NS</h3>"), std::string::npos);
  EXPECT_NE(page.find("<h3>Linka EW</h3>"), std::string::npos);
  EXPECT_NE(page.find("Vyhodnoceno 24.12.2026 21:30"), std::string::npos);

  SamplePublication oneField;
  oneField.choices.fields = FieldChoice::oneField;
  oneField.publish();
  expectSessionRankingAsListed(oneField, 1);

  // Players who changed seats are one field; asked for, each seat is ranked apart.
  for (FieldChoice choice : {FieldChoice::automatic, FieldChoice::byDirection}) {
    SamplePublication individual;
    individual.choices.fields = choice;
    individual.t = reporttest::individualRound();
    individual.publishAsItIs();
    expectSessionRankingAsListed(individual, choice == FieldChoice::automatic ? 1 : 4);
  }
}

TEST(WebPages, TiedRowsShareTheirRanksAndTheBestPlace) {
  std::vector<RankedRow> rows;
  for (double result : {60.0, 55.0, 55.0, 50.0, 50.0, 50.0, 40.0})
    rows.push_back({1, 0, result, {}});
  const char* const ranks[] = {"1.", "2.-3.", "2.-3.", "4.-6.", "4.-6.", "4.-6.", "7."};
  const int places[] = {1, 2, 2, 4, 4, 4, 7};
  for (std::size_t p = 0; p < rows.size(); ++p) {
    EXPECT_EQ(sharedRankText(rows, p), ranks[p]) << p;
    EXPECT_EQ(bestPlace(rows, p), places[p]) << p;
  }
}

// Session 2 is played here with round 1's travellers, so that both have results.
void publishSession2(SamplePublication& p) {
  p.publish(1, [](Tournament& t) { t.currentRound = 2; });
}

TEST(WebPages, TwoSessionsPublishedInEitherOrderStandSideBySideUnderOneIndex) {
  for (bool secondFirst : {false, true}) {
    SCOPED_TRACE(secondFirst ? "session 2 first" : "session 1 first");
    SamplePublication p;
    if (secondFirst) {
      publishSession2(p);
      p.publish(1);
    } else {
      p.publish(1);
      publishSession2(p);
    }
    for (int session : {1, 2}) {
      for (const std::string& name : {sessionPageName(session), boardPageName(session, 12),
                                      "kolo-" + std::to_string(session) + "-par-008.html"})
        EXPECT_TRUE(p.files.data.contains("DEMO_web/" + name)) << name;
      EXPECT_TRUE(p.files.data.contains("DEMO_web/DEMO-" + std::to_string(session) + ".pbn"));
    }
    // The session pages are each its own: published again, the first is unchanged.
    const std::string& index = p.page(kIndexPage);
    EXPECT_NE(index.find("href=\"kolo-1.html\">Kolo 1, 24.12.2026<"), std::string::npos) << index;
    EXPECT_NE(index.find("href=\"kolo-2.html\">Kolo 2, 24.12.2026<"), std::string::npos);
    // The combined ranking: each direction apart, as the pairs kept theirs in both sessions.
    const std::string listing = combinedListing(TournamentKind::pairs, p.round.sessions, false,
                                                loadNames(p.files, p.t.fileName));
    const std::vector<std::string> printed = listingPasses(listing).at(0);
    const auto ns = tableRows(index, "ranking combined field-NS");
    const auto ew = tableRows(index, "ranking combined field-EW");
    ASSERT_EQ(ns.size() + ew.size(), printed.size() + 2);
    EXPECT_EQ(ns[0][3], "Kolo 1");
    EXPECT_EQ(ns[0][4], "Kolo 2");
    for (const auto& rows : {ns, ew})
      for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto line = std::find_if(printed.begin(), printed.end(), [&](const std::string& l) {
          return std::string(text::trimBlanks(l.substr(4, 5))) == rows[i][1];
        });
        ASSERT_NE(line, printed.end()) << rows[i][1];
        std::vector<std::string> figures = words(line->substr(51));
        EXPECT_EQ(std::vector<std::string>(rows[i].begin() + 3, rows[i].end()), figures);
      }
    EXPECT_EQ(ns[1][0], "1.");
    EXPECT_EQ(ew[1][0], "1.");
  }
  // Publishing one session again changes no page of the other.
  SamplePublication p;
  p.publish(1);
  publishSession2(p);
  const auto before = p.files.data;
  p.clock.set(DateTime{25, 12, 2026, 10, 0});
  p.publish(1);
  for (const auto& [path, bytes] : before)
    if (path.starts_with("DEMO_web/kolo-2") || path == "DEMO_web/DEMO-2.pbn") {
      EXPECT_EQ(p.files.data.at(path), bytes) << path;
    }
  EXPECT_NE(p.page(kIndexPage).find("Kolo 1, 25.12.2026"), std::string::npos);
}

TEST(WebPages, InTheImpKindsTheCombinedRankingShowsTheTotalImps) {
  SamplePublication p;
  p.t = reporttest::pairsRound(TournamentKind::skupinovka, 3);
  p.publishAsItIs();
  p.files.data["KLUB.IV2"] = p.files.data.at("KLUB.IV1");  // a second session like the first
  p.publishAsItIs();
  const auto ns = tableRows(p.page(kIndexPage), "ranking combined field-NS");
  ASSERT_GE(ns.size(), 2u);
  EXPECT_EQ(ns[0], (std::vector<std::string>{"Poř.", "Č.", "Pár", "Kolo 1", "Kolo 2", "IMP celkem",
                                             "Výsledek"}));
  const ResultsFileData file = parseResultsFile(p.files.data.at("KLUB.IV1"));
  for (std::size_t i = 1; i < ns.size(); ++i) {
    const auto line = std::find_if(
        file.lines.begin(), file.lines.end(),
        [&](const ResultsFileLine& l) { return std::to_string(l.number) == ns[i][1]; });
    ASSERT_NE(line, file.lines.end());
    EXPECT_EQ(ns[i][5], std::to_string(2 * line->total));
    EXPECT_EQ(ns[i][6], text::fixedPoint(line->result, 2));
  }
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
// two sections, an individual's pairs of players.
TEST(WebPages, EveryKindShowsWhatItsReportsPrint) {
  struct Case {
    const char* what;
    Tournament round;
    int passes;
  };
  Case cases[] = {{"Parak", reporttest::pairsRound(TournamentKind::pairs, 3), 2},
                  {"Skupinovka", reporttest::pairsRound(TournamentKind::skupinovka, 3), 2},
                  {"Instant", reporttest::pairsRound(TournamentKind::instant, 3), 2},
                  {"Individual", reporttest::individualRound(), 1}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    SamplePublication p;
    p.t = c.round;
    p.publishAsItIs();
    expectTravellersAsPrinted(p);
    expectCardsAsPrinted(p);
    expectSessionRankingAsListed(p, c.passes);
  }
}

// An EW pair's page: its place and result at the top, its section, its opponents by name, and
// the pairs before and after it in its field.
TEST(WebPages, APairSeesItsOwnSideItsPlaceAndItsNeighboursInTheRanking) {
  SamplePublication p;
  p.publish();
  const std::string& page = p.page("kolo-1-par-005.html");  // EW, second of its field
  EXPECT_NE(page.find("<p class=\"standing\">Pořadí 2. (Linka EW), Výsledek 45.83 %</p>"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("href=\"kolo-1-par-008.html\">&larr; Předchozí"), std::string::npos);
  EXPECT_NE(page.find("href=\"kolo-1-par-007.html\">Další &rarr;"), std::string::npos);
  const auto card = tableRows(page, "card");
  EXPECT_EQ(card[0],
            (std::vector<std::string>{"Rozdání", "Soupeři", "Směr", "Výsledek", "Body", "%"}));
  EXPECT_EQ(card[1],
            (std::vector<std::string>{"1", "1 Novak - Svoboda", "EW", "-420", "3", "50.00"}));
  // Two sections: the pair's section by its letter.
  SamplePublication two;
  two.t = reporttest::pairsRound(TournamentKind::pairs, 3);
  two.publishAsItIs();
  EXPECT_NE(two.page("kolo-1-par-006.html").find("<p>Sekce B</p>"), std::string::npos);
  EXPECT_NE(two.page("kolo-1-par-001.html").find("<p>Sekce A</p>"), std::string::npos);
}

TEST(WebPages, EveryLinkLeadsToAPageOrAnAnchorOfTheFolder) {
  SamplePublication p;
  p.publish(1, [](Tournament& t) { t.header.dealAnalysis = 1; });
  publishSession2(p);
  std::map<std::string, std::set<std::string>> ids;  // by file, the anchors it holds
  const std::regex id("id=\"([^\"]+)\""), href("href=\"([^\"]*)\"");
  for (const auto& [path, text] : p.files.data) {
    if (!path.starts_with(publishtest::kFolder + "/")) continue;
    std::set<std::string>& own = ids[path.substr(publishtest::kFolder.size() + 1)];
    for (auto m = std::sregex_iterator(text.begin(), text.end(), id); m != std::sregex_iterator();
         ++m)
      own.insert((*m)[1]);
  }
  // The index; per session its ranking, boards, pairs, PBN and the two federation files.
  ASSERT_EQ(ids.size(), 1u + 2 * (1 + 12 + 8 + 1 + 2) + 2);
  int links = 0;
  for (const auto& [name, anchors] : ids) {
    if (!name.ends_with(".html")) continue;
    const std::string& page = p.page(name);
    EXPECT_EQ(page.find("<script"), std::string::npos) << name;
    EXPECT_EQ(page.find("src="), std::string::npos) << name;  // no image or style fetched
    EXPECT_NE(page.find("<p>Demo turnaj, "), std::string::npos) << name;  // the event on each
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
  EXPECT_GT(links, 600);
  // Index to session, ranking to pair, pair to board, board to pair, board to the next and back.
  EXPECT_NE(p.page(kIndexPage).find("href=\"kolo-2.html\""), std::string::npos);
  EXPECT_NE(p.page("kolo-1.html").find("href=\"kolo-1-par-008.html\""), std::string::npos);
  EXPECT_NE(p.page("kolo-1-par-008.html").find("href=\"kolo-1-rozdani-12.html\""),
            std::string::npos);
  const std::string& board5 = p.page("kolo-1-rozdani-05.html");
  EXPECT_NE(board5.find("href=\"kolo-1-par-008.html\""), std::string::npos);
  EXPECT_NE(board5.find("href=\"kolo-1-rozdani-04.html\""), std::string::npos);
  EXPECT_NE(board5.find("href=\"kolo-1-rozdani-06.html\""), std::string::npos);
  EXPECT_NE(board5.find("<p>Demo turnaj, Kolo 1, 24.12.2026</p>"), std::string::npos);
}

TEST(WebPages, ABoardPageShowsItsDealEveryCardOfALongSuitAndItsAnalysis) {
  SamplePublication p;
  p.publish(1, [](Tournament& t) { t.header.dealAnalysis = 1; });
  const std::string& page = p.page("kolo-1-rozdani-01.html");
  // DEMO1.ROZ, board 1: North KJ5 T86432 AJ J3, no one vulnerable, North deals.
  EXPECT_NE(page.find("\u2660 KJ5<br><span class=\"red\">\u2665</span> T86432"), std::string::npos);
  EXPECT_NE(page.find("Rozdávající: N<br>Manko: nikdo"), std::string::npos);
  const auto analysis = tableRows(page, "analysis");
  ASSERT_EQ(analysis.size(), 5u);
  EXPECT_EQ(analysis[1], (std::vector<std::string>{"N", "9", "9", "9", "9", "9"}));
  EXPECT_EQ(analysis[3], (std::vector<std::string>{"E", "7", "7", "7", "7", "7"}));
  EXPECT_NE(page.find("Par: " + html::escape(parText(p.round.analyses.at(1).par))),
            std::string::npos);
  // Without the setting the deal stays, the analysis does not.
  SamplePublication plain;
  plain.publish();
  EXPECT_NE(plain.page("kolo-1-rozdani-01.html").find("KJ5"), std::string::npos);
  EXPECT_EQ(plain.page("kolo-1-rozdani-01.html").find("Analýza"), std::string::npos);

  // Ten spades: the printed diagram's field ends in "+", the page shows them all.
  SamplePublication longSuit;
  longSuit.files.data["DEMO1.ROZ"] =
      " 1 - N AKQJT98765;;;AK2; ;AKQJT9876;AK32;; 432;5432;QJT9;QJ; ;;87654;T9876543;\r\n";
  longSuit.publish();
  const std::string& long1 = longSuit.page("kolo-1-rozdani-01.html");
  EXPECT_NE(long1.find("\u2660 AKQJT98765<br>"), std::string::npos) << long1;
  EXPECT_EQ(longSuit.round.deals.at(1).suitText[0], "AKQJT987+");  // the print keeps its field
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
    EXPECT_NE(p.page("kolo-1.html").find(c.pair2), std::string::npos) << c.file;
    EXPECT_NE(p.page("kolo-1-par-002.html").find(c.pair2), std::string::npos) << c.file;
    EXPECT_TRUE(isValidUtf8(p.page("kolo-1.html"))) << c.file;
  }
}

TEST(WebPages, TextFromDataIsTextNeverMarkupOrControlCharacters) {
  SamplePublication p;
  p.files.data["JMENA.TXT"] = "  1 <i>Zly</i> & \"Spol\"\x01 \u2028 \xc2\x85\r\n";
  const std::string hostile = "\"><img src=x onerror=alert(1)>#2?%.LIS";
  p.publish(1, [&hostile](Tournament& t) {
    t.header.name = "Turnaj <b>\x07";
    t.fileName = hostile;
  });
  for (const char* name :
       {kIndexPage, "kolo-1.html", "kolo-1-par-001.html", "kolo-1-rozdani-03.html"}) {
    const std::string& page = p.page(name);
    EXPECT_EQ(page.find("<i>"), std::string::npos) << name;
    EXPECT_EQ(page.find("<b>"), std::string::npos) << name;
    EXPECT_EQ(page.find("<img"), std::string::npos) << name;
    EXPECT_EQ(page.find("\u2028"), std::string::npos) << name;
    EXPECT_TRUE(std::none_of(page.begin(), page.end(), [](char c) {
      return static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n';
    })) << name;
    EXPECT_NE(page.find("Turnaj &lt;b&gt;?"), std::string::npos) << name;
  }
  const std::string& session = p.page("kolo-1.html");
  EXPECT_NE(session.find("&lt;i&gt;Zly&lt;/i&gt; &amp; &quot;Spol&quot;? ? ?"), std::string::npos);
  // The PBN file's name, from the tournament's, in a link: its address percent-encoded, its
  // text escaped; the file is there under that very name.
  const std::string pbn = "\"><img src=x onerror=alert(1)>#2?%-1.pbn";
  EXPECT_TRUE(p.files.data.contains("DEMO_web/" + pbn));
  EXPECT_NE(
      session.find("href=\"%22%3E%3Cimg%20src%3Dx%20onerror%3Dalert%281%29%3E%232%3F%25-1.pbn\""),
      std::string::npos)
      << session;
  EXPECT_NE(session.find("&quot;&gt;&lt;img src=x onerror=alert(1)&gt;#2?%-1.pbn</a>"),
            std::string::npos);
}

TEST(WebPages, ATravellerShowsTheContractsOfTheLinesEnteredAtTheTables) {
  SamplePublication plain;
  plain.publish();
  SamplePublication czech, english;
  english.choices.language = PageLanguage::english;
  for (SamplePublication* p : {&czech, &english})
    p->publish(1, [p](Tournament& t) { publishtest::withJournal(*p, t); });
  ASSERT_NE(czech.round.tournament.traveller(1, 1).line(2).score,
            plain.round.tournament.traveller(1, 1).line(2).score);

  const auto rows = tableRows(czech.page(boardPageName(1, 1)), "traveller");
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Páry", "Závazek", "Hraje", "Výnos", "Výsledek",
                                               "Body", "Procenta"}));
  EXPECT_NE(english.page(boardPageName(1, 1)).find("<th>Declarer</th>"), std::string::npos);
  const struct {
    int line;
    std::vector<std::string> played;
  } cases[] = {
      {1, {"4\u2660X", "N", "\u2665K"}},  // entered at the table, not the other round's
      {2, {"", "", ""}},                  // typed over since
      {3, {"", "", ""}},                  // typed
      {4, {"3NT", "S", ""}},              // no lead given
  };
  const Traveller& board = czech.round.tournament.traveller(1, 1);
  for (const auto& c : cases) {
    const std::string ns = std::to_string(board.line(c.line).numbers[0]);
    const auto row = std::find_if(rows.begin() + 2, rows.end(),
                                  [&ns](const std::vector<std::string>& r) { return r[0] == ns; });
    ASSERT_NE(row, rows.end()) << "line " << c.line;
    ASSERT_EQ(row->size(), 11u) << "line " << c.line;
    EXPECT_EQ(std::vector<std::string>(row->begin() + 2, row->begin() + 5), c.played)
        << "line " << c.line;
  }
  // A board no table entered, and a publication without a journal, show the scores alone.
  EXPECT_EQ(czech.page(boardPageName(1, 2)).find("Závazek"), std::string::npos);
  EXPECT_EQ(plain.page(boardPageName(1, 1)).find("Závazek"), std::string::npos);
}

TEST(WebPages, PagesAreInCzechOrInEnglishAsAsked) {
  SamplePublication czech;
  czech.publish(1, [](Tournament& t) { t.header.dealAnalysis = 1; });
  SamplePublication english;
  english.choices.language = PageLanguage::english;
  english.publish(1, [](Tournament& t) { t.header.dealAnalysis = 1; });
  struct Case {
    const char* page;
    std::vector<const char*> czech, english;
  } cases[] = {
      {"kolo-1.html",
       {"<html lang=\"cs\">", "Pořadí", "Linka NS", "Páry", "Rozdání",
        "Výsledky pro jiné programy"},
       {"<html lang=\"en\">", "Ranking", "North-South", "Pairs", "Boards",
        "Results for other programs"}},
      {"kolo-1-rozdani-02.html",
       {"Rozdávající: E", "Manko: NS", "Analýza", "Zápis", "Kolo 1", "Další"},
       {"Dealer: E", "Vulnerable: NS", "Analysis", "Traveller", "Session 1", "Next"}},
      {"kolo-1-par-003.html",
       {"Pár 3", "Soupeři", "Směr", "Korekce", "Celkem (12 rozd.)"},
       {"Pair 3", "Opponents", "Dir", "Correction", "Total (12 bds)"}},
  };
  for (const Case& c : cases) {
    for (const char* word : c.czech)
      EXPECT_NE(czech.page(c.page).find(word), std::string::npos) << c.page << ": " << word;
    for (const char* word : c.english)
      EXPECT_NE(english.page(c.page).find(word), std::string::npos) << c.page << ": " << word;
    for (const char* word : c.czech)
      if (std::string(word).find_first_of("\xc3\xc4\xc5") != std::string::npos) {
        EXPECT_EQ(english.page(c.page).find(word), std::string::npos) << c.page << ": " << word;
      }
  }
}

TEST(Html, EscapeMakesDataTextInUtf8AndAddressesLeadToTheirFiles) {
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
      {"line\u2028par\u2029end", TextEncoding::utf8, "line?par?end"},
      {"stray\xa0", TextEncoding::utf8, "stray?"},
      // Above U+10FFFF, an overlong slash, a surrogate: no character, each byte one "?".
      {"big\xf4\x90\x80\x80 \xe0\x80\xaf \xed\xa0\x80", TextEncoding::utf8, "big???? ??? ???"},
  };
  for (const Case& c : cases) EXPECT_EQ(html::escape(c.in, c.encoding), c.out) << c.in;
  EXPECT_EQ(html::address("kolo-1-par-007.html"), "kolo-1-par-007.html");
  EXPECT_EQ(html::address("Zima#2 a?b%.pbn"), "Zima%232%20a%3Fb%25.pbn");
  EXPECT_EQ(html::address("\u010c.pbn"), "%C4%8C.pbn");
  EXPECT_EQ(html::address("kolo-1.html", "poradi"), "kolo-1.html#poradi");
  EXPECT_EQ(html::link("a&b.html", "x"), "<a href=\"a&amp;b.html\">x</a>");
}

}  // namespace
}  // namespace turnaj
