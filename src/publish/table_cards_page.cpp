/*
 * Turns the movement's cards into one HTML page and writes it to a folder. A writer object
 * collects the cards in the order they are added, table cards before guide cards. Each table card
 * builds its link, draws it as a QR code, and leaves both out when either comes back empty. The
 * finished body is set into the page frame with the style, and a separate function makes the
 * folder and replaces the file.
 */
#include "publish/table_cards_page.h"

#include <qrencode.h>

#include <memory>
#include <string_view>

#include "core/text_fields.h"
#include "publish/html.h"
#include "publish/publication.h"

namespace turnaj {

namespace {

constexpr int kQuietZone = 4;  // modules of white around the code, as readers want it

// Half an A4 sheet less a little, so that two cards never spill onto a third page; the cut
// mark stands at the foot of the first card of each sheet.
constexpr std::string_view kStyle =
    "@page{size:A4;margin:0}\r\n"
    "html,body{margin:0;padding:0}\r\n"
    "body{font-family:sans-serif;font-size:9.5pt;color:#000;background:#fff}\r\n"
    ".card{box-sizing:border-box;width:210mm;height:148mm;padding:9mm 12mm 6mm;"
    "position:relative;overflow:hidden;break-inside:avoid;page-break-inside:avoid}\r\n"
    ".card:nth-of-type(even){break-after:page;page-break-after:always}\r\n"
    ".card:last-of-type{break-after:auto;page-break-after:auto}\r\n"
    ".card:nth-of-type(odd){border-bottom:0.2mm dashed #999}\r\n"
    ".card:nth-of-type(odd)::before,.card:nth-of-type(odd)::after{content:\"\";position:absolute;"
    "bottom:-0.2mm;width:10mm;border-bottom:0.4mm solid #000}\r\n"
    ".card::before{left:0}.card::after{right:0}\r\n"
    "p.tournament{margin:0;font-size:10pt}\r\n"
    "h2{margin:0.5mm 0 3mm;font-size:13pt;white-space:pre}\r\n"
    ".qr{float:right;width:40mm;margin-left:4mm;text-align:center}\r\n"
    ".qr svg{display:block;width:34mm;height:34mm;margin:0 auto;shape-rendering:crispEdges}\r\n"
    ".qr p{margin:1mm 0 0;font-size:6.5pt;overflow-wrap:anywhere}\r\n"
    ".qr a{color:#000;text-decoration:none}\r\n"
    "table{border-collapse:collapse}\r\n"
    "th,td{padding:0.3mm 2.5mm;text-align:right;white-space:nowrap;border-bottom:0.1mm solid "
    "#bbb}\r\n"
    "th{border-bottom:0.3mm solid #000;font-weight:bold}\r\n"
    "th.boards,td.boards,td.note{text-align:left}\r\n"
    "ul.names{clear:both;margin:2.5mm 0 0;padding:0;list-style:none;columns:4;column-gap:4mm;"
    "font-size:8pt}\r\n"
    "ul.names li{white-space:nowrap;overflow:hidden;text-overflow:ellipsis}\r\n"
    "@media screen{body{background:#999}.card{background:#fff;margin:0 auto 4mm}}\r\n";

// What a link holds as it is: the unreserved characters, and in the address also the
// delimiters that give it its parts; everything else is percent-encoded.
bool addressCharacter(unsigned char c) {
  // The percent sign counts as an address character, so an address that is already encoded, say
  // with %20 in it, is not encoded a second time.
  return html::isUnreserved(c) ||
         std::string_view(":/?#[]@!$&'()*+,;=%").find(static_cast<char>(c)) !=
             std::string_view::npos;
}

// The text is escaped here, so callers pass it raw. The class goes in as it is and has to be a
// plain literal.
std::string cell(const std::string& text, const char* cls = nullptr) {
  return std::string(cls ? "<td class=\"" + std::string(cls) + "\">" : "<td>") +
         html::escape(text) + "</td>";
}

// The boards column is recognised by its heading text and gets the class that aligns it left like
// its cells. A caller that renames the heading has to change the comparison too, or the heading
// falls back to right alignment.
std::string headRow(std::initializer_list<const char*> heads) {
  std::string out = "<thead><tr>";
  for (const char* h : heads) {
    const std::string_view head(h);
    out += head == "Rozdani" ? "<th class=\"boards\">" : "<th>";
    out += html::escape(head);
    out += "</th>";
  }
  return out + "</tr></thead>\r\n";
}

// Gathers the cards into one growing body. It keeps a reference to the names, not a copy, so the
// names file must outlive the writer; the tournament line is escaped and built once, then repeated
// on every card.
class CardsPageWriter {
 public:
  CardsPageWriter(const std::string& tournamentName, const NamesFile& names, bool individual)
      : names_(names),
        individual_(individual),
        tournament_("<p class=\"tournament\">" + html::escape(tournamentName) + "</p>\r\n") {}

  void tableCard(const TableCard& card, const TableAccess& access) {
    std::string body;
    // An empty std::function throws when called, so the code getter is tested first. Without one
    // the link stays empty, and so does the drawing.
    const std::string link = access.code ? tableLink(access.address, card.section, card.table,
                                                     access.code(card.section, card.table))
                                         : "";
    const std::string svg = link.empty() ? "" : qrSvg(link);
    if (!svg.empty()) {
      // The printed link breaks before its fragment when it takes two lines.
      const std::size_t fragment = link.find('#');
      // A link that is not empty has a '#' because tableLink adds one, so the position is valid
      // here; at npos the second substr would throw.
      const std::string shown =
          html::escape(link.substr(0, fragment)) + "<wbr>" + html::escape(link.substr(fragment));
      // The block floats right, so it has to precede the title and the table for them to stand
      // beside it.
      body += "<div class=\"qr\">" + svg + "<p><a href=\"" + html::escape(link) + "\">" + shown +
              "</a></p></div>\r\n";
    }
    body += tournament_ + "<h2>" + html::escape(tableCardTitle(card)) + "</h2>\r\n";
    body += "<table class=\"rounds\">\r\n" +
            headRow({"Kolo", "NS", "EW", "Rozdani", "Poznamka", "EW na stul", "Krabice na stul"}) +
            "<tbody>\r\n";
    for (const TableCardRow& row : card.rows) {
      const TableCardCells c = tableCardCells(row);
      body += "<tr>" + cell(c.round) + cell(c.ns) + cell(c.ew) + cell(c.boards, "boards") +
              cell(c.note, "note") + cell(c.ewNext) + cell(c.boardsNext) + "</tr>\r\n";
    }
    addCard(body + "</tbody>\r\n</table>\r\n", contestantsOn(card));
  }

  // An individual's card has six columns and a pair's five. The same flag picks the headings and
  // adds the partner cell, so the two must change together.
  void guideCard(const GuideCard& card) {
    std::string body = tournament_ + "<h2>" + html::escape(guideCardTitle(card, individual_)) +
                       "</h2>\r\n<table class=\"rounds\">\r\n";
    body += individual_ ? headRow({"Kolo", "Stul", "Smer", "Rozdani", "Partner", "Proti"})
                        : headRow({"Kolo", "Stul", "Smer", "Rozdani", "Proti"});
    body += "<tbody>\r\n";
    for (const GuideCardRow& row : card.rows) {
      const GuideCardCells c = guideCardCells(row);
      body += "<tr>" + cell(c.round) + cell(c.table) + cell(c.side) + cell(c.boards, "boards") +
              (individual_ ? cell(c.partner) : "") + cell(c.opponents) + "</tr>\r\n";
    }
    addCard(body + "</tbody>\r\n</table>\r\n", contestantsOn(card));
  }

  const std::string& body() const { return body_; }

 private:
  void addCard(const std::string& content, const std::vector<int>& contestants) {
    // Contestants without a name are skipped, and when none has a name the list is left out
    // altogether.
    std::string names;
    for (int c : contestants) {
      const std::string name = names_.name(c);
      if (!name.empty())
        names += "<li><b>" + std::to_string(c) + "</b> " + html::escape(name, names_.encoding()) +
                 "</li>\r\n";
    }
    // The style finds the upper and lower half of a sheet by nth-of-type, which counts section
    // elements among their siblings. Another section element between the cards would shift the
    // page breaks and the cut marks.
    body_ += "<section class=\"card\">\r\n" + content;
    if (!names.empty()) body_ += "<ul class=\"names\">\r\n" + names + "</ul>\r\n";
    body_ += "</section>\r\n";
  }

  const NamesFile& names_;
  bool individual_;
  std::string tournament_;
  std::string body_;
};

}  // namespace

std::string cardsPageName(int round) { return "karty-" + std::to_string(round) + ".html"; }

std::string tableLink(const std::string& address, int section, int table, const std::string& code) {
  if (!address.starts_with("http://") && !address.starts_with("https://")) return "";
  std::string link = html::percentEncoded(address, addressCharacter);
  // Added after the encoding and before the fragment, so an address that ends in its port still
  // gets a path.
  if (!link.ends_with('/')) link += '/';
  return link + "#s=" + html::percentEncoded(sectionLetter(section)) +
         "&t=" + std::to_string(table) + "&c=" + html::percentEncoded(code);
}

std::string qrSvg(const std::string& text) {
  // Version 0 lets the library choose the smallest symbol that holds the text, and the last
  // argument keeps upper and lower case apart. The pointer frees the symbol with the library's own
  // function on each way out; a text too long gives null.
  const std::unique_ptr<QRcode, void (*)(QRcode*)> code(
      QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
  if (!code) return "";
  const int width = code->width;
  // The white border lies on both sides: a symbol 33 modules wide gives a view box of 41.
  const int size = width + 2 * kQuietZone;
  // One path of the dark runs of each row: small, and crisp at any print size.
  std::string path;
  for (int y = 0; y < width; ++y)
    for (int x = 0; x < width;) {
      // Just the lowest bit of a module's byte tells dark from light; the other bits describe its
      // role in the symbol and have to be masked off.
      if ((code->data[y * width + x] & 1) == 0) {
        ++x;
        continue;
      }
      // A run of dark modules becomes one rectangle. Dark modules 2 to 4 of row 0 give "M6
      // 4h3v1h-3z": the start moved by the quiet zone, three wide and one high. The loop then
      // jumps past the run.
      int run = 1;
      while (x + run < width && (code->data[y * width + x + run] & 1) != 0) ++run;
      path += "M" + std::to_string(x + kQuietZone) + " " + std::to_string(y + kQuietZone) + "h" +
              std::to_string(run) + "v1h-" + std::to_string(run) + "z";
      x += run;
    }
  const std::string s = std::to_string(size);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + s + " " + s +
         "\" role=\"img\" aria-label=\"QR\"><rect width=\"" + s + "\" height=\"" + s +
         "\" fill=\"#fff\"/><path fill=\"#000\" d=\"" + path + "\"/></svg>";
}

std::string cardsPage(const std::string& tournamentName, int round, const MovementCards& cards,
                      CardChoice which, const NamesFile& names, const TableAccess& access) {
  CardsPageWriter writer(tournamentName, names, cards.individual);
  if (includesTableCards(which))
    for (const SectionCards& s : cards.sections)
      for (const TableCard& card : s.tables) writer.tableCard(card, access);
  if (includesGuideCards(which))
    for (const SectionCards& s : cards.sections)
      for (const GuideCard& card : s.guides) writer.guideCard(card);
  const std::string title =
      "Karty stolu - " + html::escape(tournamentName) + ", kolo " + std::to_string(round);
  return html::page("cs", title, writer.body(), kStyle);
}

CardsPageOutcome writeCardsPage(Files& files, const std::string& folder, int round,
                                const std::string& page) {
  // The folder has to exist before the file can be placed in it. On failure the written path stays
  // empty and the outcome names what failed.
  if (!files.makeDirectory(folder)) return {{StorageFailure::writeFailed, folder}, ""};
  const std::string path = pathInFolder(folder, cardsPageName(round));
  if (!files.replaceText(path, page)) return {{StorageFailure::writeFailed, path}, ""};
  return {{}, path};
}

}  // namespace turnaj
