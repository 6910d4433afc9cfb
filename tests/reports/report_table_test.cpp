// The fixed-width drawing of a report table: where a heading lands in its column's span, and
// how a row is laid out, cell by cell, up to its last figure.
#include "reports/report_table.h"

#include <gtest/gtest.h>

namespace turnaj::report {
namespace {

Column column(const char* heading, int width, Align align = Align::right) {
  return Column(heading, width, align);
}

Table tableOf(std::vector<Column> columns, std::vector<Group> groups = {}) {
  Table t;
  t.columns = std::move(columns);
  t.groups = std::move(groups);
  return t;
}

TEST(ReportTable, EachHeadingLandsWhereItsColumnSaysInTheColumnsSpan) {
  Column gapped = column("NS", 4);
  gapped.gap = 3;
  Column withUnit = column("Res", 5);
  withUnit.unit = " %";  // the span is the cell and its unit
  Column centred = column("ab", 5);
  centred.headingAlign = Align::centre;  // the odd blank goes to the left
  Column leftShifted = column("Name", 8, Align::left);
  leftShifted.headingShift = 2;
  Column intoNeighbour = column("Dir", 3);
  intoNeighbour.headingShift = 1;
  Column unprinted = column("MP", 4);
  unprinted.printed = false;
  Column silent = column("IMP", 4);
  silent.headingPrinted = false;
  struct Case {
    const char* what;
    Table table;
    std::vector<std::string> headings;
  };
  const Case cases[] = {
      {"right in cell and gap", tableOf({column("A", 3), gapped}), {"  A     NS"}},
      {"right over the unit", tableOf({withUnit}), {"    Res"}},
      {"centred", tableOf({centred}), {"  ab "}},
      {"left and shifted", tableOf({leftShifted}), {"  Name  "}},
      {"shifted past the end", tableOf({column("Bd", 2), intoNeighbour}), {"Bd Dir"}},
      {"a page's column takes no room",
       tableOf({column("A", 2), unprinted, column("B", 2)}),
       {" A B"}},
      {"a heading left out keeps its room", tableOf({silent, column("B", 2)}), {"     B"}},
      {"a group spans its printed columns",
       tableOf({column("NS", 4), unprinted, column("EW", 4), column("x", 3)},
               {Group("pts", 3), Group("y", 1, Align::left)}),
       {"   pts  y  ", "  NS  EW  x"}},
  };
  for (const Case& c : cases) EXPECT_EQ(textHeadings(c.table), c.headings) << c.what;
}

TEST(ReportTable, ARowFillsEachSpanAndStopsAfterItsLastFigure) {
  Column gapped = column("", 4);
  gapped.gap = 1;
  Column percent = column("", 6);
  percent.unit = " %";
  Column unprinted = column("", 3);
  unprinted.printed = false;
  const Table table = tableOf({column("", 3), gapped, unprinted, percent, column("", 5)});
  struct Case {
    const char* what;
    std::vector<std::string> cells;
    std::string row;
  };
  const Case cases[] = {
      {"every cell", {"1", "NS", "x", "50.00", "7"}, "  1   NS 50.00 %    7"},
      {"an empty cell is its whole span, unit too",
       {"1", "", "x", "", "7"},
       "  1" + std::string(13, ' ') + "    7"},
      {"nothing after the last figure", {"1", "NS", "", "50.00", ""}, "  1   NS 50.00 %"},
      {"a page's cell is no figure", {"1", "", "x"}, "  1"},
      {"a figure wider than its cell stays whole", {"12345"}, "12345"},
  };
  for (const Case& c : cases) EXPECT_EQ(textRow(table, c.cells), c.row) << c.what;
  EXPECT_EQ(rowWidth(table), 3 + 5 + 8 + 5);
}

TEST(ReportTable, CellsOfAUtf8TableAreMeasuredInLetters) {
  Table table = tableOf({column("", 6, Align::left), column("", 3), column("", 5, Align::centre)});
  table.encoding = TextEncoding::utf8;
  EXPECT_EQ(textRow(table, {"\xc5\xbd\xc3\xa1k", "1", "\xc5\x99"}),
            "\xc5\xbd\xc3\xa1k     1  \xc5\x99  ");
}

}  // namespace
}  // namespace turnaj::report
