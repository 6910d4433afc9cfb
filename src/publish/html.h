#pragma once
// The pieces every page of the publication is made of: text made safe for HTML, link addresses,
// table cells and a report's table, and the page around a body. Pages are UTF-8 and stand
// alone: their style is in them, they run no script and fetch nothing, so a folder copied
// anywhere (a club's web space, a phone) reads the same.
#include <string>
#include <string_view>

#include "platform/text_encoding.h"
#include "reports/report_table.h"

namespace turnaj::html {

// Text for a page or an attribute's value, in UTF-8 from its own encoding: &, <, >, " and ' as
// entities, a character not to be seen as "?" (visibleText), so no byte of data becomes markup
// or reaches the page unseen.
std::string escape(std::string_view text, TextEncoding encoding = TextEncoding::cp437);

// The unreserved characters of an address (ASCII letters, digits and "-._~"), which stand for
// themselves.
bool isUnreserved(unsigned char c);
// Every byte of text percent-encoded but those `keep` takes as they are.
std::string percentEncoded(std::string_view text, bool (*keep)(unsigned char) = isUnreserved);

// The address of a file of the folder, its bytes percent-encoded but for the unreserved
// characters, so a name with "#", "?", "%", a quote or a blank still leads to its file; and of
// an anchor in it when one is given.
std::string address(std::string_view fileName, std::string_view anchor = {});

// A whole page, CR LF line ends, in the language named ("cs", "en"): the title (already
// escaped) in its head, the body as given, with the publication's style or with a style of its
// own.
std::string page(const std::string& language, const std::string& title, const std::string& body);
std::string page(const std::string& language, const std::string& title, const std::string& body,
                 std::string_view style);

// <a href="address">text</a>: the address as address() makes it, the text already escaped.
std::string link(const std::string& address, const std::string& text);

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
