#include "publish/web_pages.h"

#include <algorithm>
#include <cstdio>

#include "core/text_fields.h"
#include "publish/html.h"
#include "reports/board_text.h"
#include "reports/hand_records.h"
#include "reports/score_cards.h"
#include "reports/traveller_print.h"

namespace turnaj {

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

// A table that scrolls sideways when the screen is narrower than it.
std::string table(const std::string& cls, const std::string& head, const std::string& body) {
  std::string out = "<div class=\"scroll\"><table class=\"" + cls + "\">" + kEol;
  if (!head.empty()) out += "<thead>" + std::string(kEol) + head + "</thead>" + kEol;
  return out + "<tbody>" + kEol + body + "</tbody>" + kEol + "</table></div>" + kEol;
}

std::string dateText(DateTime d) {
  return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year) +
         " " + padded(d.hour, 2) + ":" + padded(d.minute, 2);
}

// What the pages call a contestant: "Par" or, in an individual tournament, "Hrac".
std::string contestantWord(const PublishedRound& r) {
  return r.tournament.header.isIndividual() ? "Hrac" : "Par";
}

// The contestant's number, a link to his page when he has one.
std::string numberLink(const PublishedRound& r, int number) {
  const std::string text = std::to_string(number);
  return r.hasPage(number) ? link(contestantPageName(r, number), text) : text;
}

std::string nameText(const PublishedRound& r, int number) {
  return escape(r.names.name(number), r.names.encoding());
}

std::string nameLink(const PublishedRound& r, int number) {
  const std::string name = nameText(r, number);
  return r.hasPage(number) && !name.empty() ? link(contestantPageName(r, number), name) : name;
}

// The head of every page: the tournament and the round, the links around.
std::string pageHead(const PublishedRound& r, const std::string& heading, const std::string& nav) {
  std::string out = "<header>" + std::string(kEol);
  out += "<p>" + escape(r.tournament.header.name) + ", kolo " + std::to_string(r.round()) + "</p>" +
         kEol;
  out += "<h1>" + heading + "</h1>" + kEol;
  out += "<nav>" + nav + "</nav>" + kEol;
  out += "</header>" + std::string(kEol);
  return out;
}

std::string pageTitle(const PublishedRound& r, const std::string& what) {
  return escape(r.tournament.header.name) + " - " + what;
}

// --- index.html

// The rank, the number and the name of a ranking's row p, then its figures.
void addRankingRow(report::Table& ranking, const PublishedRound& r,
                   const std::vector<RankedRow>& rows, std::size_t p,
                   const std::vector<std::string>& figures) {
  std::vector<std::string> cells = {rankText(rows, p), numberLink(r, rows[p].number),
                                    nameLink(r, rows[p].number)};
  cells.insert(cells.end(), figures.begin(), figures.end());
  ranking.rows.push_back(cells);
}

std::string roundRanking(const PublishedRound& r) {
  const std::vector<RankedRow> rows = rankSingleRound(r.results, 0);
  report::Table ranking = rankingLayout(r.kind());
  for (std::size_t p = 0; p < rows.size(); ++p)
    addRankingRow(ranking, r, rows, p, rankedFigures(r.kind(), rows[p]));
  return "<h2 id=\"kolo\">Poradi kola " + std::to_string(r.round()) + "</h2>" + kEol +
         table("ranking", html::tableHead(ranking), html::tableBody(ranking));
}

std::string combinedRanking(const PublishedRound& r) {
  const bool weighted = r.tournament.header.weightRoundsByBoards != 0;
  const std::vector<RankedRow> rows = rankCombined(r.kind(), r.sessions, weighted);
  report::Table ranking = combinedLayout(r.kind(), r.sessions);
  for (std::size_t p = 0; p < rows.size(); ++p)
    if (listedInCombined(r.kind(), rows[p]))
      addRankingRow(ranking, r, rows, p, combinedFigures(rows[p]));
  std::string out = "<h2 id=\"celkem\">Poradi vsech kol</h2>" + std::string(kEol);
  if (weighted) out += "<p>Kola vazena poctem rozdani</p>" + std::string(kEol);
  return out + table("ranking combined", html::tableHead(ranking), html::tableBody(ranking));
}

std::string indexPage(const PublishedRound& r, const std::string& pbnName) {
  std::string nav = link("#kolo", "Poradi kola");
  if (r.combined()) nav += " " + link("#celkem", "Poradi vsech kol");
  nav += " " + link("#rozdani", "Rozdani") + " " + link("#soutezici", "Soutezici") + " " +
         link(pbnName, "PBN");
  std::string body = pageHead(r, escape(r.tournament.header.name), nav);
  body += "<main>" + std::string(kEol);
  body += "<p>Vyhodnoceno " + dateText(r.scoredAt) + "</p>" + kEol;
  body += roundRanking(r);
  if (r.combined()) body += combinedRanking(r);
  body += "<h2 id=\"rozdani\">Rozdani</h2>" + std::string(kEol) + "<ul class=\"links\">";
  for (int b : r.boards()) body += "<li>" + link(boardPageName(b), std::to_string(b)) + "</li>";
  body += "</ul>" + std::string(kEol);
  body += "<h2 id=\"soutezici\">" +
          std::string(r.tournament.header.isIndividual() ? "Hraci" : "Pary") + "</h2>" + kEol +
          "<ul class=\"links\">";
  for (int c : r.contestants()) {
    std::string text = std::to_string(c);
    if (const std::string name = nameText(r, c); !name.empty()) text += " " + name;
    body += "<li>" + link(contestantPageName(r, c), text) + "</li>";
  }
  body += "</ul>" + std::string(kEol);
  body += "<p>Vysledky pro jine programy: " + link(pbnName, escape(pbnName)) + "</p>" + kEol;
  body += "</main>" + std::string(kEol);
  return html::page(pageTitle(r, "kolo " + std::to_string(r.round())), body);
}

// --- board pages

const char* const kSuitSymbols[] = {"\u2660", "<span class=\"red\">\u2665</span>",
                                    "<span class=\"red\">\u2666</span>", "\u2663"};

std::string handText(const DealRecord& d, Seat seat) {
  std::string out;
  for (int suit = 0; suit < 4; ++suit) {
    if (suit > 0) out += "<br>";
    const std::string& field = d.suitText[suitTextIndex(seat, suit)];
    out += std::string(kSuitSymbols[suit]) + " " +
           escape(field.substr(0, field.find_last_not_of(' ') + 1));
  }
  return out;
}

std::string dealTable(const DealRecord& d) {
  const std::string vulnerability = vulnerabilityText(d.vulnerability);
  const std::string about =
      "Rozdava " + escape(std::string(1, d.dealer)) + "<br>Zona " +
      escape(vulnerability.substr(0, vulnerability.find_last_not_of(' ') + 1));
  std::string out = "<h2>Karty</h2>" + std::string(kEol) + "<table class=\"deal\">" + kEol;
  out += row(td(about) + td(handText(d, Seat::north)) + td(""));
  out += row(td(handText(d, Seat::west)) + td("N<br>W &nbsp; E<br>S", "compass") +
             td(handText(d, Seat::east)));
  out += row(td("") + td(handText(d, Seat::south)) + td(""));
  return out + "</table>" + kEol;
}

std::string analysisTable(const DealAnalysis& a) {
  std::string out = "<h2>Analyza</h2>" + std::string(kEol);
  if (a.status != AnalysisStatus::analysed) return out + "<p>" + analysisMessage(a) + "</p>" + kEol;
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
  return out + table("analysis", row(head), body) + "<p>Par: " + escape(parText(a.par)) + "</p>" +
         kEol;
}

// The pair (players) of one side of a line, each number a link.
std::string sideCell(const PublishedRound& r, const TravellerLine& l, int side) {
  const std::size_t first = side == kNS ? 0 : 2;
  if (!r.tournament.header.isIndividual()) return numberLink(r, l.numbers[first]);
  return numberLink(r, l.numbers[first]) + "/" + numberLink(r, l.numbers[first + 1]);
}

std::string travellerTable(const PublishedRound& r, int board) {
  const Tournament& t = r.tournament;
  const BoardSlot& slot = t.slot(board);
  std::string out = "<h2>Zapisovy listek</h2>" + std::string(kEol);
  out += "<p>Average = " + std::to_string(slot.datum * 10L) +
         ", 100% = " + std::to_string(boardtext::boardTop(slot.resultCount)) + "</p>" + kEol;
  report::Table traveller = travellerLayout();
  for (int s = 1; s <= t.sections(); ++s) {
    for (const TravellerLine& l : t.traveller(board, s).lines) {
      for (const TravellerRow& tr : travellerRows(t.header, l)) {
        std::vector<std::string> cells = {tr.namesNs ? sideCell(r, l, kNS) : "",
                                          tr.namesEw ? sideCell(r, l, kEW) : ""};
        cells.insert(cells.end(), tr.figures.begin(), tr.figures.end());
        traveller.rows.push_back(cells);
      }
    }
  }
  return out + table("traveller", html::tableHead(traveller), html::tableBody(traveller));
}

std::string boardPage(const PublishedRound& r, const std::vector<int>& boards, std::size_t i) {
  const int board = boards[i];
  std::string nav;
  if (i > 0) nav += link(boardPageName(boards[i - 1]), "&larr; Predchozi") + " ";
  nav += link(kIndexPage, "Poradi");
  if (i + 1 < boards.size()) nav += " " + link(boardPageName(boards[i + 1]), "Dalsi &rarr;");
  const std::string heading = "Rozdani " + std::to_string(board);
  std::string body = pageHead(r, heading, nav) + "<main>" + kEol;
  if (auto deal = r.deals.find(board); deal != r.deals.end()) {
    body += dealTable(deal->second);
    if (auto a = r.analyses.find(board); a != r.analyses.end()) body += analysisTable(a->second);
  }
  body += travellerTable(r, board);
  body += "</main>" + std::string(kEol);
  return html::page(pageTitle(r, heading), body);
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

std::string correctionsTable(const PublishedRound& r, int contestant) {
  std::string body;
  for (const Correction& c : r.corrections) {
    if (c.contestant != contestant) continue;
    body += row(td(std::to_string(c.board)) + td(std::to_string(c.adjustPoints)) +
                td(std::to_string(c.topScore)) +
                td(text::fixedPoint(c.adjustPercent, 2, text::ZeroSign::kept)) +
                td(escape(c.reason), "name"));
  }
  if (body.empty()) return "";
  return "<h2>Korekce</h2>" + std::string(kEol) +
         table("corrections",
               row(th("Board") + th("Points") + th("TScore") + th("%") + th("Reason", "name")),
               body);
}

std::string contestantPage(const PublishedRound& r, int contestant) {
  const TournamentKind kind = r.kind();
  const std::string heading = contestantWord(r) + " " + std::to_string(contestant);
  std::string body = pageHead(r, heading, link(kIndexPage, "Poradi"));
  body += "<main>" + std::string(kEol);
  if (const std::string name = nameText(r, contestant); !name.empty())
    body += "<p class=\"name\">" + name + "</p>" + kEol;
  report::Table card = cardLayout(kind);
  for (int b : r.boards()) {
    const std::optional<CardEntry> e = cardEntry(r.tournament, contestant, b);
    if (!e) continue;
    std::vector<std::string> cells = cardCells(r.tournament, *e, matchpointsOf(r, *e));
    cells[0] = link(boardPageName(b), cells[0]);
    cells[1] = numberLink(r, e->other);
    card.rows.push_back(cells);
  }
  body += table("card", html::tableHead(card), html::tableBody(card));
  const CardSummary s =
      cardSummary(kind, r.totals[static_cast<std::size_t>(contestant)], r.corrections, contestant);
  body += table(
      "summary", "",
      row(th("Correction", "name") + td(s.correction)) +
          row(th("Total (" + std::to_string(s.boardsPlayed) + " bds)", "name") + td(s.total)) +
          row(th("Result", "name") + td(s.result)));
  body += correctionsTable(r, contestant);
  body += "</main>" + std::string(kEol);
  return html::page(pageTitle(r, heading), body);
}

}  // namespace

std::string boardPageName(int board) { return "rozdani-" + padded(board, 2) + ".html"; }

std::string contestantPageName(const PublishedRound& r, int contestant) {
  return (r.tournament.header.isIndividual() ? "hrac-" : "par-") + padded(contestant, 3) + ".html";
}

std::map<std::string, std::string> webPages(const PublishedRound& r) {
  std::map<std::string, std::string> pages;
  pages[kIndexPage] = indexPage(r, pbnFileName(r));
  const std::vector<int> boards = r.boards();
  for (std::size_t i = 0; i < boards.size(); ++i)
    pages[boardPageName(boards[i])] = boardPage(r, boards, i);
  for (int c : r.contestants()) pages[contestantPageName(r, c)] = contestantPage(r, c);
  return pages;
}

}  // namespace turnaj
