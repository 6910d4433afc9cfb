// The layout tables of docs/file-formats.md against the named layout the codecs use: a field
// moved or widened in one and not the other fails here, so the page stays the file's truth.
#include "core/record_layout.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/tournament.h"
#include "platform/files.h"
#include "support/files.h"
#include "support/records.h"

namespace turnaj {
namespace {

namespace traveller = layout::traveller;

struct Row {
  std::string field;  // the table's field cell
  std::size_t offset, width;
  bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& r) {
  return out << r.field << " at " << r.offset << ", " << r.width << " wide";
}

// The rows of the first table under the heading: offset, width and field cells.
std::vector<Row> documentedRows(const std::string& doc, const std::string& heading) {
  std::vector<Row> rows;
  const std::vector<std::string> lines = splitLines(doc);
  std::size_t i = 0;
  while (i < lines.size() && lines[i] != heading) ++i;
  EXPECT_LT(i, lines.size()) << heading;
  while (i < lines.size() && !lines[i].starts_with("|")) ++i;
  for (i += 2; i < lines.size() && lines[i].starts_with("|"); ++i) {
    std::vector<std::string> cells;
    std::istringstream cellsIn(lines[i].substr(1));
    for (std::string cell; std::getline(cellsIn, cell, '|');)
      cells.emplace_back(cell.substr(1, cell.size() - 2));
    EXPECT_GE(cells.size(), 4u) << lines[i];
    if (cells.size() < 4) continue;
    rows.push_back({cells[3], std::stoul(cells[0]), std::stoul(cells[1])});
  }
  return rows;
}

// What the page's table must say of a field: its name in backticks (the reserved bytes
// without), an element's index in brackets.
Row rowOf(const std::string& name, layout::Field f, std::size_t element, std::size_t elements) {
  const std::string cell = name == "reserved" ? name : "`" + name + "`";
  if (elements == 1) return {cell, f.offset, f.width};
  return {cell + "[" + std::to_string(element) + "]", f.at(element), f.width};
}

TEST(RecordLayout, TheFileFormatsPageShowsTheLayoutTheCodecsUse) {
  const std::string doc =
      testing::readFile(std::string(TURNAJ_SOURCE_DIR) + "/docs/file-formats.md");
  ASSERT_FALSE(doc.empty());
  std::vector<Row> headerRows;
  for (const auto& [name, field] : testing::headerFields())
    headerRows.push_back(rowOf(name, field, 0, 1));
  EXPECT_EQ(documentedRows(doc, "### The header (record 0)"), headerRows);

  const std::vector<Row> travellerRows = {
      rowOf("resultCount", traveller::kResultCount, 0, 1),
      {"`adjustedCount`[NS]", traveller::kAdjustedCount.at(0), 1},
      {"`adjustedCount`[EW]", traveller::kAdjustedCount.at(1), 1},
      {"`lines`", traveller::kLines.offset, kLinesPerTraveller * traveller::kLines.width},
      rowOf("saved", traveller::kSaved, 0, 1),
  };
  EXPECT_EQ(documentedRows(doc, "### The traveller record"), travellerRows);

  std::vector<Row> lineRows;
  for (const testing::LineField& f : testing::lineFields())
    for (std::size_t k = 0; k < f.elements; ++k)
      lineRows.push_back(rowOf(f.name, f.field, k, f.elements));
  EXPECT_EQ(documentedRows(doc, "### The traveller line"), lineRows);
}

}  // namespace
}  // namespace turnaj
