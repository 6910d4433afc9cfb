/*
 * Lays out a table's headings and rows as plain text from one list of columns. Headings and cells
 * line up because both advance by the same span, a column's gap, width and unit together, and both
 * skip columns that are not printed. Heading lines are filled in by position, while a row is built
 * from left to right.
 */
#include "reports/report_table.h"

#include <algorithm>

#include "core/text_fields.h"

namespace turnaj::report {

namespace {

int spanWidth(const Column& c) { return c.gap + c.width + text::textWidth(c.unit); }

// The first character of a text `width` wide set in a span of `span` characters.
int placed(Align align, int span, int width, int shift) {
  switch (align) {
    case Align::left:
      return shift;
    case Align::centre:
      // An odd blank left over goes before the text: width 5 in a span of 10 starts at 3, with 2
      // blanks after it.
      return (span - width + 1) / 2 + shift;
    default:
      return span - width + shift;
  }
}

// Writes the heading into the line at `at`, the line growing when it runs past its end.
void setAt(std::string& line, int at, const std::string& heading) {
  // A heading wider than its span can get a negative start; it then begins at the line's first
  // character.
  const auto from = static_cast<std::size_t>(std::max(0, at));
  if (line.size() < from + heading.size()) line.resize(from + heading.size(), ' ');
  line.replace(from, heading.size(), heading);
}

}  // namespace

int rowWidth(const Table& table) {
  int width = 0;
  for (const Column& c : table.columns)
    if (c.printed) width += spanWidth(c);
  return width;
}

std::vector<std::string> textHeadings(const Table& table) {
  std::vector<std::string> out;
  const auto width = static_cast<std::size_t>(rowWidth(table));
  if (!table.groups.empty()) {
    std::string line(width, ' ');
    int start = 0;
    std::size_t first = 0;
    // A group's span counts columns whether printed or not, so the index moves past hidden ones
    // while only printed ones add width.
    for (const Group& g : table.groups) {
      int span = 0;
      for (std::size_t i = first; i < first + static_cast<std::size_t>(g.span); ++i)
        if (i < table.columns.size() && table.columns[i].printed)
          span += spanWidth(table.columns[i]);
      setAt(line, start + placed(g.align, span, text::textWidth(g.heading), g.shift), g.heading);
      start += span;
      first += static_cast<std::size_t>(g.span);
    }
    out.push_back(line);
  }
  std::string line(width, ' ');
  int start = 0;
  for (const Column& c : table.columns) {
    if (!c.printed) continue;
    if (c.headingPrinted) {
      setAt(
          line,
          start + placed(c.headingAlign, spanWidth(c), text::textWidth(c.heading), c.headingShift),
          c.heading);
    }
    // A column whose heading is not printed still takes its room, or the later headings would slip
    // left.
    start += spanWidth(c);
  }
  out.push_back(line);
  return out;
}

std::string textRow(const Table& table, const std::vector<std::string>& cells) {
  const std::size_t n = std::min(cells.size(), table.columns.size());
  // Empty or unprinted cells at the end are dropped, so a row may be shorter than rowWidth: "1",
  // "2", "" stops after the second cell.
  std::size_t last = n;
  while (last > 0 && (cells[last - 1].empty() || !table.columns[last - 1].printed)) --last;
  std::string out;
  for (std::size_t i = 0; i < last; ++i) {
    const Column& c = table.columns[i];
    if (!c.printed) continue;
    // An empty cell before the last filled one blanks out its unit too, so no unit stands without
    // a value.
    if (cells[i].empty()) {
      out += text::blanks(spanWidth(c));
      continue;
    }
    out += text::blanks(c.gap);
    switch (c.align) {
      case Align::left:
        out += text::leftText(cells[i], c.width, table.encoding);
        break;
      case Align::centre: {
        const int before =
            placed(Align::centre, c.width, text::textWidth(cells[i], table.encoding), 0);
        out += text::leftText(text::blanks(before) + cells[i], c.width, table.encoding);
        break;
      }
      case Align::right:
        out += text::rightText(cells[i], c.width, table.encoding);
        break;
    }
    out += c.unit;
  }
  return out;
}

std::string withoutTrailingBlanks(std::string text) {
  // For a text of blanks alone the search gives npos, and adding 1 wraps it to 0, so the whole
  // text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace turnaj::report
