#include "publish/html.h"

#include <algorithm>

namespace turnaj::html {

namespace {

// Small and inline: tables scroll sideways on a narrow screen instead of squeezing, and print
// without the links' navigation.
constexpr std::string_view kStyle =
    "body{font-family:sans-serif;margin:0 auto;padding:0.5em;max-width:60em;line-height:1.35}\r\n"
    "h1{font-size:1.4em}h2{font-size:1.15em;margin-top:1.2em}\r\n"
    "nav{margin:0.5em 0}nav a{margin-right:1em}\r\n"
    ".scroll{overflow-x:auto}\r\n"
    "table{border-collapse:collapse;margin:0.3em 0}\r\n"
    "th,td{padding:0.15em 0.5em;text-align:right;white-space:nowrap}\r\n"
    "th{border-bottom:1px solid #888}td{border-bottom:1px solid "
    "#ddd}th[colspan]{text-align:center}\r\n"
    "th.name,td.name{text-align:left;white-space:normal}\r\n"
    "ul.links{list-style:none;padding:0}ul.links li{display:inline-block;margin:0 0.8em 0.3em "
    "0}\r\n"
    "table.deal td{border:none;vertical-align:top;text-align:left;padding:0.2em 0.8em}\r\n"
    ".red{color:#c00}table.deal td.compass{text-align:center;vertical-align:middle;color:#666}\r\n"
    "@media print{nav{display:none}a{color:inherit;text-decoration:none}.scroll{overflow:visible}}"
    "\r\n";

// The length of the UTF-8 sequence at text[i]; 1 for a byte that starts none, or a sequence
// cut short, which then stands alone.
std::size_t sequenceLength(const std::string& text, std::size_t i) {
  const auto b = static_cast<unsigned char>(text[i]);
  std::size_t n = 1;
  if (b >= 0xF0 && b < 0xF8)
    n = 4;
  else if (b >= 0xE0 && b < 0xF0)
    n = 3;
  else if (b >= 0xC2 && b < 0xE0)
    n = 2;
  if (i + n > text.size()) return 1;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

}  // namespace

std::string escape(std::string_view text, TextEncoding encoding) {
  const std::string utf8 = convertText(text, encoding, TextEncoding::utf8);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const std::size_t n = sequenceLength(utf8, i);
    // C1 controls are U+0080..U+009F: C2 80 to C2 9F. A byte above 127 alone is no character.
    const bool c1 = n == 2 && b == 0xC2 && static_cast<unsigned char>(utf8[i + 1]) < 0xA0;
    if (b < 0x20 || b == 0x7F || c1 || (n == 1 && b > 0x7F)) {
      out += '?';
    } else if (n > 1) {
      out.append(utf8, i, n);
    } else {
      switch (b) {
        case '&':
          out += "&amp;";
          break;
        case '<':
          out += "&lt;";
          break;
        case '>':
          out += "&gt;";
          break;
        case '"':
          out += "&quot;";
          break;
        case '\'':
          out += "&#39;";
          break;
        default:
          out += static_cast<char>(b);
      }
    }
    i += n;
  }
  return out;
}

std::string page(const std::string& title, const std::string& body) {
  return page(title, body, kStyle);
}

std::string page(const std::string& title, const std::string& body, std::string_view style) {
  std::string out =
      "<!DOCTYPE html>\r\n<html lang=\"cs\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n";
  out += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n";
  out += "<title>" + title + "</title>\r\n<style>\r\n";
  out += style;
  out += "</style>\r\n</head>\r\n<body>\r\n";
  out += body;
  out += "</body>\r\n</html>\r\n";
  return out;
}

std::string link(const std::string& target, const std::string& text) {
  return "<a href=\"" + target + "\">" + text + "</a>";
}

std::string th(const std::string& text, const char* cls) {
  return cls ? "<th class=\"" + std::string(cls) + "\">" + text + "</th>" : "<th>" + text + "</th>";
}

std::string td(const std::string& text, const char* cls) {
  return cls ? "<td class=\"" + std::string(cls) + "\">" + text + "</td>" : "<td>" + text + "</td>";
}

std::string row(const std::string& cells) { return "<tr>" + cells + "</tr>\r\n"; }

namespace {

const char* classOf(const report::Column& c) {
  return c.align == report::Align::left ? "name" : nullptr;
}

}  // namespace

std::string tableHead(const report::Table& table) {
  std::string out;
  if (!table.groups.empty()) {
    std::string cells;
    for (const report::Group& g : table.groups) {
      cells += g.span > 1
                   ? "<th colspan=\"" + std::to_string(g.span) + "\">" + escape(g.heading) + "</th>"
                   : th(escape(g.heading));
    }
    out += row(cells);
  }
  std::string cells;
  for (const report::Column& c : table.columns)
    cells += th(escape(table.groups.empty() ? c.heading + c.unit : c.heading), classOf(c));
  return out + row(cells);
}

std::string tableBody(const report::Table& table) {
  std::string out;
  for (const std::vector<std::string>& cells : table.rows) {
    std::string line;
    for (std::size_t i = 0; i < table.columns.size(); ++i)
      line += td(i < cells.size() ? cells[i] : std::string(), classOf(table.columns[i]));
    out += row(line);
  }
  return out;
}

}  // namespace turnaj::html
