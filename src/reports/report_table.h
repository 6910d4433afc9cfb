#pragma once
// A report's table as one description that the fixed-width text and the web pages both draw:
// its columns (heading, width, alignment), the headings over groups of them, and rows of cells.
// The columns are written here once; the text renderer sets their headings in a heading row,
// the HTML renderer (publish/html.h) in the table's head, where the pages head them in their
// own language by the columns' keys.
#include <string>
#include <utility>
#include <vector>

#include "platform/text_encoding.h"

namespace turnaj::report {

enum class Align { left, centre, right };

// What a column or a group holds, whatever words head it, so that a page in another language
// can head it in its own (publish/page_texts.h). none: the heading is a sign or an abbreviation
// every language writes alike ("N/S", "IMP"), the pages show it as the text does. The headings
// that name the contestants (the name column, the traveller's sides, the card's other side)
// have one key for pairs and players alike.
enum class Key {
  none,
  rank,
  number,
  contestant,  // the name column: the pair, the player
  result,
  percent,  // a session's per cent, headed by its sign alone on the pages
  average,
  session,  // a session's figure, of the session `Column::session`
  totalImps,
  sides,  // the traveller's two sides: pairs, players
  score,
  points,
  perCent,
  board,
  others,  // the card's other side: the opponents, the partner in an individual
  direction,
  matchpoints,
};

struct Column {
  Column(std::string heading_, int width_, Align align_ = Align::right)
      : heading(std::move(heading_)), width(width_), align(align_), headingAlign(align_) {}

  std::string heading;
  int width = 0;  // a cell's characters in the text
  Align align = Align::right;
  int gap = 0;       // blanks before the cell in the text
  std::string unit;  // written after every filled cell in the text (" %"); the HTML renderer
                     // shows it once, after the heading, unless a group heading stands above
                     // the column (the pages' own headings name it themselves)
  // Where the text's heading row sets the heading within the column's span (gap, cell and
  // unit): aligned so (as the cells unless told; centred with the odd blank on the left), then
  // moved this many characters to the right (to the left when negative, into a neighbour's
  // span when need be).
  Align headingAlign;
  int headingShift = 0;
  bool headingPrinted = true;  // false: the text's heading row leaves this heading out
  bool printed = true;         // false: only the pages have this column
  Key key = Key::none;
  int session = 0;  // a session column's session
};

// A heading over `span` neighbouring columns, set in the text over their spans together.
struct Group {
  Group(std::string heading_, int span_, Align align_ = Align::centre, int shift_ = 0)
      : heading(std::move(heading_)), span(span_), align(align_), shift(shift_) {}

  std::string heading;
  int span = 1;
  Align align = Align::centre;
  int shift = 0;
  Key key = Key::none;
};

struct Table {
  std::vector<Group> groups;  // empty, or covering every column, the unprinted ones included
  std::vector<Column> columns;
  // A cell per column, a row may stop short: the rows html::tableBody draws. The text is
  // written a row at a time with textRow, its cells as the report formats them.
  std::vector<std::vector<std::string>> rows;
  TextEncoding encoding = TextEncoding::cp437;  // of the text cells, for their widths
};

// The text's heading rows (the groups' row first when there is one), each as wide as the
// printed columns' spans, or wider when a heading moved past the end. No line end.
std::vector<std::string> textHeadings(const Table& table);
// One row as text: every printed column's span up to the last filled cell, nothing after it.
// No line end.
std::string textRow(const Table& table, const std::vector<std::string>& cells);
// The characters a printed row spans at most.
int rowWidth(const Table& table);
// The text without the blanks at its end.
std::string withoutTrailingBlanks(std::string text);

}  // namespace turnaj::report
