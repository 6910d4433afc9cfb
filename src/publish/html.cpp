#include "publish/html.h"

#include "publish/characters.h"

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

}  // namespace

std::string escape(std::string_view text, TextEncoding encoding) {
  const std::string visible = visibleText(text, encoding);
  std::string out;
  out.reserve(visible.size());
  for (char c : visible) {
    switch (c) {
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
        out += c;
    }
  }
  return out;
}

bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

std::string percentEncoded(std::string_view text, bool (*keep)(unsigned char)) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (keep(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string address(std::string_view fileName, std::string_view anchor) {
  std::string out = percentEncoded(fileName);
  if (!anchor.empty()) out += "#" + percentEncoded(anchor);
  return out;
}

std::string page(const std::string& language, const std::string& title, const std::string& body) {
  return page(language, title, body, kStyle);
}

std::string page(const std::string& language, const std::string& title, const std::string& body,
                 std::string_view style) {
  std::string out = "<!DOCTYPE html>\r\n<html lang=\"" + escape(language) +
                    "\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n";
  out += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n";
  out += "<title>" + title + "</title>\r\n<style>\r\n";
  out += style;
  out += "</style>\r\n</head>\r\n<body>\r\n";
  out += body;
  out += "</body>\r\n</html>\r\n";
  return out;
}

std::string link(const std::string& address, const std::string& text) {
  return "<a href=\"" + escape(address) + "\">" + text + "</a>";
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
  // The headings are the program's own words: UTF-8 on the pages, ASCII in the text reports.
  auto heading = [](const std::string& text) { return escape(text, TextEncoding::utf8); };
  std::string out;
  if (!table.groups.empty()) {
    std::string cells;
    for (const report::Group& g : table.groups) {
      const std::string text = heading(g.heading);
      cells += g.span > 1 ? "<th colspan=\"" + std::to_string(g.span) + "\">" + text + "</th>"
                          : th(text);
    }
    out += row(cells);
  }
  std::string cells;
  for (const report::Column& c : table.columns)
    cells += th(heading(table.groups.empty() ? c.heading + c.unit : c.heading), classOf(c));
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
