#pragma once
// The pieces every page of the publication is made of: text made safe for HTML, table cells
// and a report's table, and the page around a body. Pages are UTF-8 and stand alone: their style is
// in them, they run no script and fetch nothing, so a folder copied anywhere (a club's web space, a
// phone) reads the same.
#include <string>
#include <string_view>

#include "platform/text_encoding.h"
#include "reports/report_table.h"

namespace turnaj::html {

// Text for a page, in UTF-8 from its own encoding: &, <, >, " and ' as entities, a control
// character as "?", so no byte of data becomes markup or reaches the page unseen.
std::string escape(std::string_view text, TextEncoding encoding = TextEncoding::cp437);

// A whole page, CR LF line ends: the title (already escaped) in its head, the body as given,
// with the publication's style or with a style of its own.
std::string page(const std::string& title, const std::string& body);
std::string page(const std::string& title, const std::string& body, std::string_view style);

// <a href="target">text</a>, the text already escaped.
std::string link(const std::string& target, const std::string& text);

// <th>, <td> with the class when one is given, and a row of cells ending its line; the text
// already escaped.
std::string th(const std::string& text, const char* cls = nullptr);
std::string td(const std::string& text, const char* cls = nullptr);
std::string row(const std::string& cells);

// A report's table on a page. The head: the groups' row when there are groups, then the
// columns' headings, a unit after its column's heading where no group heading stands above.
// The body: a row per table row, its cells as given (already escaped or links), a short row
// filled with empty cells. A left-aligned column's cells and heading are of class "name".
std::string tableHead(const report::Table& table);
std::string tableBody(const report::Table& table);

}  // namespace turnaj::html
