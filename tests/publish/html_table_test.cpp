// A report's table drawn on a page: the head from the same columns the text draws, the unit
// once in a heading, the cells as given.
#include <gtest/gtest.h>

#include "publish/html.h"
#include "publish/page_texts.h"
#include "reports/results_listing.h"
#include "reports/score_cards.h"
#include "reports/traveller_print.h"

namespace turnaj {
namespace {

using report::Align;
using report::Column;
using report::Group;

TEST(HtmlTable, TheHeadCarriesTheGroupsTheHeadingsAndTheUnitsWhereNoGroupNamesThem) {
  Column percent("Result", 9);
  percent.unit = " %";
  Column pageOnly("MP", 4);
  pageOnly.printed = false;
  report::Table ungrouped;
  ungrouped.columns = {Column("No", 5), Column("P&Q", 40, Align::left), pageOnly, percent};
  EXPECT_EQ(html::tableHead(ungrouped),
            "<tr><th>No</th><th class=\"name\">P&amp;Q</th><th>MP</th><th>Result %</th></tr>\r\n");

  report::Table grouped;
  grouped.columns = {Column("N/S", 7), percent, percent};
  grouped.groups = {Group("players", 1), Group("per cent", 2)};
  EXPECT_EQ(html::tableHead(grouped),
            "<tr><th>players</th><th colspan=\"2\">per cent</th></tr>\r\n"
            "<tr><th>N/S</th><th>Result</th><th>Result</th></tr>\r\n");
}

TEST(HtmlTable, EveryColumnGetsACellAndTheCellsStandAsGiven) {
  report::Table t;
  t.columns = {Column("No", 5), Column("Name", 40, Align::left), Column("Result", 9)};
  t.rows = {{"<a href=\"par-001.html\">1</a>", "Nov&aacute;k", "55.00"}, {"2"}};
  EXPECT_EQ(html::tableBody(t),
            "<tr><td><a href=\"par-001.html\">1</a></td><td class=\"name\">Nov&aacute;k</td>"
            "<td>55.00</td></tr>\r\n"
            "<tr><td>2</td><td class=\"name\"></td><td></td></tr>\r\n");
}

// The reports' own tables on a Czech page: the columns the text has, in its order and alignment,
// a column or group with a key headed in Czech (none left with the text's English word), one
// without a key (a sign) as the text heads it; no unit after a heading. Pairs and players get
// their own words where the headings name them.
TEST(HtmlTable, APageHeadsTheReportsColumnsInItsOwnWords) {
  const std::vector<CombinedSession> sessions = {{.round = 1, .file = {}},
                                                 {.round = 2, .file = {}}};
  struct Case {
    const char* what;
    report::Table layout;
    bool individual;
    std::vector<std::string> headings;  // the groups', then the columns'
  } cases[] = {
      {"session, per cent",
       rankingLayout(TournamentKind::pairs),
       false,
       {"Poř.", "Č.", "Pár", "%"}},
      {"session, IMPs",
       rankingLayout(TournamentKind::skupinovka),
       false,
       {"Poř.", "Č.", "Pár", "IMP", "Průměr"}},
      {"session, individual",
       rankingLayout(TournamentKind::individual),
       true,
       {"Poř.", "Č.", "Hráč", "%"}},
      {"combined, IMPs",
       combinedLayout(TournamentKind::instant, sessions),
       false,
       {"Poř.", "Č.", "Pár", "Kolo 1", "Kolo 2", "IMP celkem", "Výsledek"}},
      {"traveller",
       travellerLayout(),
       true,
       {"Hráči", "Výsledek", "Body", "Procenta", "N/S", "E/W", "NS", "EW", "NS", "EW", "NS", "EW"}},
      {"card, pairs",
       cardLayout(TournamentKind::pairs),
       false,
       {"Rozdání", "Soupeři", "Směr", "Výsledek", "Body", "%"}},
      {"card, individual",
       cardLayout(TournamentKind::individual),
       true,
       {"Rozdání", "Partner", "Směr", "Výsledek", "Body", "%"}},
  };
  for (const Case& c : cases) {
    const report::Table page = pageTable(c.layout, pageTexts(PageLanguage::czech), c.individual);
    std::vector<std::string> headings;
    for (const report::Group& g : page.groups) headings.push_back(g.heading);
    ASSERT_EQ(page.columns.size(), c.layout.columns.size()) << c.what;
    for (std::size_t i = 0; i < page.columns.size(); ++i) {
      headings.push_back(page.columns[i].heading);
      EXPECT_EQ(page.columns[i].align, c.layout.columns[i].align) << c.what << " " << i;
      EXPECT_EQ(page.columns[i].unit, "") << c.what << " " << i;
    }
    EXPECT_EQ(headings, c.headings) << c.what;
  }
}

}  // namespace
}  // namespace turnaj
