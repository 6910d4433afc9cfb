#include "publish/web_pages.h"

#include <algorithm>

#include "core/text_fields.h"
#include "publish/federation_file.h"
#include "publish/html.h"
#include "publish/rankings.h"
#include "reports/board_text.h"
#include "reports/hand_records.h"
#include "reports/results_listing.h"
#include "reports/score_cards.h"
#include "reports/traveller_print.h"

namespace turnaj {

using html::address;
using html::escape;
using html::link;
using html::row;
using html::td;
using html::th;

namespace {

const char* const kEol = "\r\n";

std::string padded(int value, int digits) {
  std::string s = std::to_string(value);
  return std::string(static_cast<std::size_t>(std::max(0, digits - static_cast<int>(s.size()))),
                     '0') +
         s;
}

std::string element(const char* tag, const std::string& text) {
  return "<" + std::string(tag) + ">" + text + "</" + tag + ">" + kEol;
}

// A table that scrolls sideways when the screen is narrower than it.
std::string table(const std::string& cls, const std::string& head, const std::string& body) {
  std::string out = "<div class=\"scroll\"><table class=\"" + cls + "\">" + kEol;
  if (!head.empty()) out += "<thead>" + std::string(kEol) + head + "</thead>" + kEol;
  return out + "<tbody>" + kEol + body + "</tbody>" + kEol + "</table></div>" + kEol;
}

std::string dateText(DateTime d) {
  return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
}

std::string sessionText(const PublishedRound& r, int round) {
  return std::string(r.texts().session) + " " + std::to_string(round);
}

std::string sectionText(const PublishedRound& r, int section) {
  return std::string(r.texts().section) + " " + sectionLetter(section);
}

// The contestant's number, a link to his page when he has one.
std::string numberLink(const PublishedRound& r, int number) {
  const std::string text = std::to_string(number);
  return r.hasPage(number) ? link(address(contestantPageName(r, number)), text) : text;
}

std::string nameText(const PublishedRound& r, int number) {
  return escape(r.names.name(number), r.names.encoding());
}

std::string nameLink(const PublishedRound& r, int number, bool linked = true) {
  const std::string name = nameText(r, number);
  return linked && r.hasPage(number) && !name.empty()
             ? link(address(contestantPageName(r, number)), name)
             : name;
}

std::string tournamentName(const PublishedRound& r) { return escape(r.tournament.header.name); }

// The head of every page: the tournament, the session and its date, the links around.
std::string pageHead(const std::string& event, const std::string& heading, const std::string& nav) {
  return "<header>" + std::string(kEol) + "<p>" + event + "</p>" + kEol + element("h1", heading) +
         element("nav", nav) + "</header>" + kEol;
}

std::string sessionEvent(const PublishedRound& r) {
  return tournamentName(r) + ", " + sessionText(r, r.round()) + ", " + dateText(r.date());
}

std::string pageTitle(const PublishedRound& r, const std::string& what) {
  return tournamentName(r) + " - " + what;
}

std::string main(const std::string& body) {
  return "<main>" + std::string(kEol) + body + "</main>" + kEol;
}

// A report's table headed in the pages' words.
report::Table headed(const PublishedRound& r, report::Table layout) {
  return pageTable(std::move(layout), r.texts(), r.tournament.header.isIndividual());
}

// The table with its head and these rows.
std::string reportTable(const std::string& cls, report::Table& t,
                        std::vector<std::vector<std::string>> rows) {
  t.rows = std::move(rows);
  return table(cls, html::tableHead(t), html::tableBody(t));
}

// --- rankings

std::string contestantWord(const PublishedRound& r) {
  return r.tournament.header.isIndividual() ? r.texts().player : r.texts().pair;
}

std::vector<std::string> rankingCells(const PublishedRound& r, const std::vector<RankedRow>& rows,
                                      std::size_t p, const std::vector<std::string>& figures,
                                      bool linked) {
  const int number = rows[p].number;
  std::vector<std::string> cells = {sharedRankText(rows, p),
                                    linked ? numberLink(r, number) : std::to_string(number),
                                    nameLink(r, number, linked)};
  cells.insert(cells.end(), figures.begin(), figures.end());
  return cells;
}

// The headings of a ranking's tables: one table, or one per direction under its name.
std::string fieldHeading(const PublishedRound& r, const RankingField& field, const char* tag) {
  return field.pass == 0 ? "" : element(tag, fieldTitle(r, field.pass));
}

std::string fieldClass(const PublishedRound& r, const char* base, const RankingField& field) {
  const std::string code = fieldCode(r, field.pass);
  std::string cls = base;
  if (!code.empty()) cls += " field-" + code;
  return cls;
}

std::string sessionRankingTables(const PublishedRound& r) {
  report::Table t = headed(r, rankingLayout(r.kind()));
  std::string out;
  for (const RankingField& field : sessionRanking(r)) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t p = 0; p < field.rows.size(); ++p)
      rows.push_back(rankingCells(r, field.rows, p, rankedFigures(r.kind(), field.rows[p]), true));
    out += fieldHeading(r, field, "h3") +
           reportTable(fieldClass(r, "ranking", field), t, std::move(rows));
  }
  return out;
}

std::string combinedRankingTables(const PublishedRound& r) {
  const PageTexts& tx = r.texts();
  report::Table t = headed(r, combinedLayout(r.kind(), r.sessions));
  std::string out = "<h2 id=\"celkem\">" + std::string(tx.combinedRanking) + "</h2>" + kEol;
  if (r.tournament.header.weightRoundsByBoards != 0) out += element("p", tx.weighted);
  for (const RankingField& field : combinedRanking(r)) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t p = 0; p < field.rows.size(); ++p)
      rows.push_back(
          rankingCells(r, field.rows, p, combinedRowFigures(r.kind(), field.rows[p]), false));
    out += fieldHeading(r, field, "h3") +
           reportTable(fieldClass(r, "ranking combined", field), t, std::move(rows));
  }
  return out;
}

std::string federationLinks(const PublishedRound& r, bool combined) {
  std::string links;
  for (const FederationFile& f : federationFiles(r)) {
    if (f.combined != combined) continue;
    links +=
        (links.empty() ? "" : " ") + link(address(f.name), escape(f.name, detectEncoding(f.name)));
  }
  return links.empty() ? "" : element("p", std::string(r.texts().forFederation) + ": " + links);
}

// --- index.html

std::string indexPage(const PublishedRound& r, const std::vector<int>& sessions) {
  const PageTexts& tx = r.texts();
  std::string nav;
  for (int s : sessions)
    nav += (nav.empty() ? "" : " ") + link(address(sessionPageName(s)), sessionText(r, s));
  if (r.combined()) nav += " " + link(address("", "celkem"), tx.combinedRanking);
  DateTime latest = r.date();
  std::string list;
  for (int s : sessions) {
    std::string item = sessionText(r, s);
    if (auto d = r.sessionDates.find(s); d != r.sessionDates.end()) {
      item += ", " + dateText(d->second);
      latest = d->second;
    }
    list += "<li>" + link(address(sessionPageName(s)), item) + "</li>";
  }
  std::string body = "<h2 id=\"kola\">" + std::string(tx.sessions) + "</h2>" + kEol +
                     "<ul class=\"sessions\">" + list + "</ul>" + kEol;
  if (r.combined()) body += combinedRankingTables(r) + federationLinks(r, true);
  return html::page(
      tx.language, tournamentName(r),
      pageHead(tournamentName(r) + ", " + dateText(latest), tournamentName(r), nav) + main(body));
}

// --- the session's ranking

std::string sessionPage(const PublishedRound& r) {
  const PageTexts& tx = r.texts();
  const std::string pbn = pbnFileName(r);
  const std::string pbnLink = link(address(pbn), escape(pbn, detectEncoding(pbn)));
  const std::string nav =
      link(kIndexPage, tx.tournament) + " " + link(address("", "rozdani"), tx.boards) + " " +
      link(address("", "soutezici"), r.tournament.header.isIndividual() ? tx.players : tx.pairs) +
      " " + link(address(pbn), "PBN");
  std::string body =
      element("p", std::string(tx.scoredOn) + " " + dateText(r.scoredAt) + " " +
                       padded(r.scoredAt.hour, 2) + ":" + padded(r.scoredAt.minute, 2));
  body += "<h2 id=\"poradi\">" + std::string(tx.ranking) + "</h2>" + kEol;
  body += sessionRankingTables(r);
  body += "<h2 id=\"rozdani\">" + std::string(tx.boards) + "</h2>" + kEol + "<ul class=\"links\">";
  for (int b : r.boards())
    body += "<li>" + link(address(boardPageName(r.round(), b)), std::to_string(b)) + "</li>";
  body += "</ul>" + std::string(kEol);
  body += "<h2 id=\"soutezici\">" +
          std::string(r.tournament.header.isIndividual() ? tx.players : tx.pairs) + "</h2>" + kEol +
          "<ul class=\"links\">";
  for (int c : r.contestants()) {
    std::string text = std::to_string(c);
    if (const std::string name = nameText(r, c); !name.empty()) text += " " + name;
    body += "<li>" + link(address(contestantPageName(r, c)), text) + "</li>";
  }
  body += "</ul>" + std::string(kEol);
  body += element("p", std::string(tx.forPrograms) + ": " + pbnLink) + federationLinks(r, false);
  const std::string heading = std::string(tx.ranking) + " - " + sessionText(r, r.round());
  return html::page(tx.language, pageTitle(r, sessionText(r, r.round())),
                    pageHead(sessionEvent(r), heading, nav) + main(body));
}

// --- board pages

const char* const kSuitSymbols[] = {"\u2660", "<span class=\"red\">\u2665</span>",
                                    "<span class=\"red\">\u2666</span>", "\u2663"};

// A suit of a hand: every card of a whole deal, however long the suit; the diagram's field
// where the record holds no whole deal.
std::string suitCards(const DealRecord& d, Seat seat, int suit) {
  if (d.cards) {
    static constexpr std::string_view kRanksDown = "AKQJT98765432";
    const std::uint16_t holding =
        d.cards->holding[static_cast<std::size_t>(seat)][static_cast<std::size_t>(suit)];
    std::string out;
    for (std::size_t i = 0; i < kRanksDown.size(); ++i)
      if (holding & (1U << (14 - i))) out += kRanksDown[i];
    return out.empty() ? "-" : out;
  }
  const std::string& field = d.suitText[suitTextIndex(seat, suit)];
  return escape(field.substr(0, field.find_last_not_of(' ') + 1));
}

std::string handText(const DealRecord& d, Seat seat) {
  std::string out;
  for (int suit = 0; suit < 4; ++suit) {
    if (suit > 0) out += "<br>";
    out += std::string(kSuitSymbols[suit]) + " " + suitCards(d, seat, suit);
  }
  return out;
}

std::string vulnerabilityWord(const PageTexts& tx, char letter) {
  switch (letter) {
    case '-':
      return tx.vulnerability[0];
    case 'N':
      return tx.vulnerability[1];
    case 'E':
      return tx.vulnerability[2];
    case 'B':
      return tx.vulnerability[3];
    default:
      return "?";
  }
}

std::string dealTable(const PublishedRound& r, const DealRecord& d) {
  const PageTexts& tx = r.texts();
  const std::string about = std::string(tx.dealer) + ": " + escape(std::string(1, d.dealer)) +
                            "<br>" + tx.vulnerable + ": " + vulnerabilityWord(tx, d.vulnerability);
  std::string out = element("h2", tx.hands) + "<table class=\"deal\">" + kEol;
  out += row(td(about) + td(handText(d, Seat::north)) + td(""));
  out += row(td(handText(d, Seat::west)) + td("N<br>W &nbsp; E<br>S", "compass") +
             td(handText(d, Seat::east)));
  out += row(td("") + td(handText(d, Seat::south)) + td(""));
  return out + "</table>" + kEol;
}

std::string analysisTable(const PublishedRound& r, const DealAnalysis& a) {
  std::string out = element("h2", r.texts().analysis);
  if (a.status != AnalysisStatus::analysed) return out + element("p", escape(analysisMessage(a)));
  std::string head = th("") + th("NT");
  for (const char* symbol : kSuitSymbols) head += th(symbol);
  std::string body;
  // Declarers as the analysis box lists them: North, South, East, West.
  const std::pair<const char*, Seat> kRows[] = {
      {"N", Seat::north}, {"S", Seat::south}, {"E", Seat::east}, {"W", Seat::west}};
  for (auto [label, seat] : kRows) {
    std::string cells = th(label);
    for (int tricks : a.tricks[static_cast<std::size_t>(seat)]) cells += td(std::to_string(tricks));
    body += row(cells);
  }
  return out + table("analysis", row(head), body) + element("p", "Par: " + escape(parText(a.par)));
}

// The pair (players) of one side of a line, each number a link.
std::string sideCell(const PublishedRound& r, const TravellerLine& l, int side) {
  const std::size_t first = side == kNS ? 0 : 2;
  if (!r.tournament.header.isIndividual()) return numberLink(r, l.numbers[first]);
  return numberLink(r, l.numbers[first]) + "/" + numberLink(r, l.numbers[first + 1]);
}

// A suit's symbol for its letter in a contract or a lead ("S", "H", "D", "C"); "NT" for "N".
std::string strainText(char strain) {
  const std::string_view kStrains = "SHDC";
  const std::size_t suit = kStrains.find(strain);
  return suit == std::string_view::npos ? "NT" : kSuitSymbols[suit];
}

// The cells of the contract, declarer and lead of a line entered at a table, as the journal
// holds them ("4S", "X", "N", "HK"; the lead may be missing), with the suits' symbols.
std::vector<std::string> contractCells(const PublishedRound& r, const PlayedResult& p) {
  if (p.contract.size() != 2) return {r.texts().passedOut, "", ""};
  std::string lead;
  if (p.lead.size() >= 2) {
    const std::string rank = p.lead.substr(1);
    lead = strainText(p.lead[0]) + (rank == "T" ? std::string("10") : escape(rank));
  }
  return {escape(p.contract.substr(0, 1)) + strainText(p.contract[1]) + escape(p.doubled),
          escape(p.declarer), lead};
}

// The rows of a traveller line (section, board, line), with the contracts' cells when the
// traveller has them.
void addLineRows(const PublishedRound& r, bool contracts, const std::tuple<int, int, int>& where,
                 std::vector<std::vector<std::string>>& rows) {
  const auto [s, board, k] = where;
  const TravellerLine& l = r.tournament.traveller(board, s).line(k);
  const auto entered = r.contracts.find(where);
  std::vector<std::string> played;
  if (contracts)
    played = entered == r.contracts.end() ? std::vector<std::string>(3)
                                          : contractCells(r, entered->second);
  for (const TravellerRow& tr : travellerRows(r.tournament.header, l)) {
    std::vector<std::string> cells = {tr.namesNs ? sideCell(r, l, kNS) : "",
                                      tr.namesEw ? sideCell(r, l, kEW) : ""};
    cells.insert(cells.end(), played.begin(), played.end());
    cells.insert(cells.end(), tr.figures.begin(), tr.figures.end());
    rows.push_back(std::move(cells));
  }
}

std::string travellerTable(const PublishedRound& r, int board) {
  const PageTexts& tx = r.texts();
  const Tournament& t = r.tournament;
  const BoardSlot& slot = t.slot(board);
  std::string out = element("h2", tx.traveller);
  out += element("p", std::string(tx.datum) + " = " + std::to_string(slot.datum * 10L) + ", " +
                          tx.top + " = " + std::to_string(boardtext::boardTop(slot.resultCount)));
  report::Table layout = headed(r, travellerLayout());
  // The contracts' columns, after the sides, only when results of the board came from the
  // tables.
  const bool contracts = std::ranges::any_of(
      r.contracts, [board](const auto& c) { return std::get<1>(c.first) == board; });
  if (contracts) {
    report::Column pageOnly{"", 3, report::Align::centre};
    pageOnly.printed = false;
    layout.columns.insert(layout.columns.begin() + 2, 3, pageOnly);
    const report::Group played[] = {{tx.contract, 1}, {tx.declarer, 1}, {tx.lead, 1}};
    layout.groups.insert(layout.groups.begin() + 1, std::begin(played), std::end(played));
  }
  std::string body;
  for (int s = 1; s <= t.sections(); ++s) {
    layout.rows.clear();
    for (int k = 1; k <= kLinesPerTraveller; ++k)
      addLineRows(r, contracts, {s, board, k}, layout.rows);
    // Sections by their letters, as the entry screen names them.
    if (t.sections() > 1 && !layout.rows.empty())
      body += row("<th colspan=\"" + std::to_string(layout.columns.size()) +
                  "\" class=\"section\">" + sectionText(r, s) + "</th>");
    body += html::tableBody(layout);
  }
  return out + table("traveller", html::tableHead(layout), body);
}

std::string boardPage(const PublishedRound& r, const std::vector<int>& boards, std::size_t i) {
  const PageTexts& tx = r.texts();
  const int board = boards[i];
  std::string nav;
  if (i > 0)
    nav += link(address(boardPageName(r.round(), boards[i - 1])),
                "&larr; " + std::string(tx.previous)) +
           " ";
  nav += link(address(sessionPageName(r.round()), "poradi"), tx.ranking);
  if (i + 1 < boards.size())
    nav += " " +
           link(address(boardPageName(r.round(), boards[i + 1])), std::string(tx.next) + " &rarr;");
  const std::string heading = std::string(tx.board) + " " + std::to_string(board);
  std::string body;
  if (auto deal = r.deals.find(board); deal != r.deals.end()) {
    body += dealTable(r, deal->second);
    if (auto a = r.analyses.find(board); a != r.analyses.end()) body += analysisTable(r, a->second);
  }
  body += travellerTable(r, board);
  return html::page(tx.language, pageTitle(r, sessionText(r, r.round()) + ", " + heading),
                    pageHead(sessionEvent(r), heading, nav) + main(body));
}

// --- pair and player pages

// The contestant's matchpoints on the board: the points the traveller print shows for his side.
std::string matchpointsOf(const PublishedRound& r, const CardEntry& e) {
  const TravellerLine& l = r.tournament.traveller(e.board, e.section).line(e.line);
  for (const TravellerRow& tr : travellerRows(r.tournament.header, l)) {
    if (e.side == kNS && tr.namesNs) return tr.figures[TravellerRow::nsPoints];
    if (e.side == kEW && tr.namesEw) return tr.figures[TravellerRow::ewPoints];
  }
  return "";
}

// The score from the contestant's own side, as his own side wrote it; none for an adjusted one.
std::string ownScore(const PublishedRound& r, const CardEntry& e) {
  const TravellerLine& l = r.tournament.traveller(e.board, e.section).line(e.line);
  if (l.scoreKind[e.side] != ScoreKind::points) return "";
  return std::to_string(l.score[e.side] * 10L);
}

std::string correctionsTable(const PublishedRound& r, int contestant) {
  const PageTexts& tx = r.texts();
  std::string body;
  for (const Correction& c : r.corrections) {
    if (c.contestant != contestant) continue;
    body += row(td(std::to_string(c.board)) + td(std::to_string(c.adjustPoints)) +
                td(std::to_string(c.topScore)) +
                td(text::fixedPoint(c.adjustPercent, 2, text::ZeroSign::kept)) +
                td(escape(c.reason), "name"));
  }
  if (body.empty()) return "";
  return element("h2", tx.corrections) +
         table("corrections",
               row(th(tx.board) + th(tx.points) + th("Top") + th("%") + th(tx.reason, "name")),
               body);
}

// Where the contestant stands: his field and place in the session's ranking.
struct Standing {
  const RankingField* field = nullptr;
  std::size_t place = 0;
};

Standing standingOf(const std::vector<RankingField>& fields, int contestant) {
  for (const RankingField& f : fields)
    for (std::size_t p = 0; p < f.rows.size(); ++p)
      if (f.rows[p].number == contestant) return {&f, p};
  return {};
}

std::string resultText(const PublishedRound& r, const RankedRow& row) {
  const std::vector<std::string> figures = rankedFigures(r.kind(), row);
  switch (r.kind()) {
    case TournamentKind::skupinovka:
      return figures[0] + " IMP (" + figures[1] + ")";
    case TournamentKind::instant:
      return figures[0];
    default:
      return figures[0] + " %";
  }
}

std::string standingText(const PublishedRound& r, const Standing& s) {
  const PageTexts& tx = r.texts();
  const RankedRow& row = s.field->rows[s.place];
  std::string text = std::string(tx.ranking) + " " + sharedRankText(s.field->rows, s.place);
  if (s.field->pass != 0) text += " (" + fieldTitle(r, s.field->pass) + ")";
  return "<p class=\"standing\">" + text + ", " + tx.result + " " + resultText(r, row) + "</p>" +
         kEol;
}

std::string contestantNav(const PublishedRound& r, const Standing& s) {
  const PageTexts& tx = r.texts();
  std::string nav;
  if (s.field && s.place > 0) {
    const int before = s.field->rows[s.place - 1].number;
    if (r.hasPage(before))
      nav +=
          link(address(contestantPageName(r, before)), "&larr; " + std::string(tx.previous)) + " ";
  }
  nav += link(address(sessionPageName(r.round()), "poradi"), tx.ranking);
  if (s.field && s.place + 1 < s.field->rows.size()) {
    const int after = s.field->rows[s.place + 1].number;
    if (r.hasPage(after))
      nav += " " + link(address(contestantPageName(r, after)), std::string(tx.next) + " &rarr;");
  }
  return nav;
}

std::string cardTable(const PublishedRound& r, int contestant, int& section) {
  const TournamentKind kind = r.kind();
  report::Table t = headed(r, cardLayout(kind));
  // The page writes the other side's names after their numbers: a column of names.
  for (report::Column& c : t.columns)
    if (c.key == report::Key::others) c.align = report::Align::left;
  std::vector<std::vector<std::string>> rows;
  for (int b : r.boards()) {
    const std::optional<CardEntry> e = cardEntry(r.tournament, contestant, b);
    if (!e) continue;
    if (section == 0) section = e->section;
    std::string other = numberLink(r, e->other);
    if (const std::string name = nameText(r, e->other); !name.empty()) other += " " + name;
    std::vector<std::string> cells = {link(address(boardPageName(r.round(), b)), std::to_string(b)),
                                      other, e->side == kNS ? "NS" : "EW", ownScore(r, *e)};
    if (isPercentKind(kind)) cells.push_back(matchpointsOf(r, *e));
    cells.push_back(e->figure);
    rows.push_back(std::move(cells));
  }
  return reportTable("card", t, std::move(rows));
}

std::string contestantPage(const PublishedRound& r, const std::vector<RankingField>& fields,
                           int contestant) {
  const PageTexts& tx = r.texts();
  const std::string heading = contestantWord(r) + " " + std::to_string(contestant);
  const Standing standing = standingOf(fields, contestant);
  std::string body;
  if (const std::string name = nameText(r, contestant); !name.empty())
    body += "<p class=\"name\">" + name + "</p>" + kEol;
  if (standing.field) body += standingText(r, standing);
  int section = 0;
  const std::string card = cardTable(r, contestant, section);
  if (r.tournament.sections() > 1 && section > 0) body += element("p", sectionText(r, section));
  body += card;
  const CardSummary s = cardSummary(r.kind(), r.totals[static_cast<std::size_t>(contestant)],
                                    r.corrections, contestant);
  body += table("summary", "",
                row(th(tx.correction, "name") + td(s.correction)) +
                    row(th(std::string(tx.total) + " (" + std::to_string(s.boardsPlayed) + " " +
                               tx.boardsPlayed + ")",
                           "name") +
                        td(s.total)) +
                    row(th(tx.result, "name") + td(s.result)));
  body += correctionsTable(r, contestant);
  return html::page(tx.language, pageTitle(r, sessionText(r, r.round()) + ", " + heading),
                    pageHead(sessionEvent(r), heading, contestantNav(r, standing)) + main(body));
}

}  // namespace

std::string sessionPageName(int round) { return "kolo-" + std::to_string(round) + ".html"; }

std::string boardPageName(int round, int board) {
  return "kolo-" + std::to_string(round) + "-rozdani-" + padded(board, 2) + ".html";
}

std::string contestantPageName(const PublishedRound& r, int contestant) {
  return "kolo-" + std::to_string(r.round()) +
         (r.tournament.header.isIndividual() ? "-hrac-" : "-par-") + padded(contestant, 3) +
         ".html";
}

int sessionOfPageName(const std::string& name) {
  static constexpr std::string_view kStart = "kolo-", kEnd = ".html";
  if (!name.starts_with(kStart) || !name.ends_with(kEnd)) return 0;
  const std::string digits = name.substr(kStart.size(), name.size() - kStart.size() - kEnd.size());
  if (digits.empty() || digits.size() > 4 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return std::stoi(digits);
}

std::map<std::string, std::string> webPages(const PublishedRound& r,
                                            const std::vector<int>& publishedSessions) {
  std::map<std::string, std::string> pages;
  pages[kIndexPage] = indexPage(r, publishedSessions);
  pages[sessionPageName(r.round())] = sessionPage(r);
  const std::vector<int> boards = r.boards();
  for (std::size_t i = 0; i < boards.size(); ++i)
    pages[boardPageName(r.round(), boards[i])] = boardPage(r, boards, i);
  const std::vector<RankingField> fields = sessionRanking(r);
  for (int c : r.contestants()) pages[contestantPageName(r, c)] = contestantPage(r, fields, c);
  return pages;
}

}  // namespace turnaj
