// A report's table drawn on a page: the head from the same columns the text draws, the unit
// once in a heading, the cells as given.
#include <gtest/gtest.h>

#include "publish/html.h"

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

}  // namespace
}  // namespace turnaj
