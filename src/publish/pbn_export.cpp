#include "publish/pbn_export.h"

#include "core/text_fields.h"
#include "publish/characters.h"
#include "publish/rankings.h"
#include "reports/traveller_print.h"
#include "scoring/possible_scores.h"

namespace turnaj {

using text::leftText;
using text::rightText;

namespace {

const char* const kEol = "\r\n";

// Text for a tag value or a string token: UTF-8, a quote or a backslash escaped, a character
// not to be seen as "?", so no name can end a line or a game.
std::string pbnString(std::string_view text, TextEncoding encoding) {
  std::string out = "\"";
  for (char c : visibleText(text, encoding)) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string tag(const std::string& name, const std::string& quotedValue) {
  return "[" + name + " " + quotedValue + "]" + kEol;
}

// A table: the tag with its columns, names and minimum widths (R aligned right, L left), then
// a row a line, each element padded to its column's width.
struct Column {
  const char* name;
  int width;
  bool left = false;
};

std::string tableText(const std::string& tagName, const std::vector<Column>& columns,
                      const std::vector<std::vector<std::string>>& rows) {
  std::string declared;
  for (const Column& c : columns) {
    if (!declared.empty()) declared += ";";
    declared += std::string(c.name) + "\\" + std::to_string(c.width) + (c.left ? "L" : "R");
  }
  std::string out = tag(tagName, "\"" + declared + "\"");
  for (const std::vector<std::string>& row : rows) {
    std::string line;
    for (std::size_t k = 0; k < columns.size(); ++k) {
      if (k > 0) line += ' ';
      line += columns[k].left ? leftText(row[k], columns[k].width, TextEncoding::utf8)
                              : rightText(row[k], columns[k].width, TextEncoding::utf8);
    }
    // The padding of the last column is not needed to read the row.
    out += line.substr(0, line.find_last_not_of(' ') + 1) + kEol;
  }
  return out;
}

// Dealer and vulnerability of a board as every board is made: dealer N, E, S, W in turn, the
// vulnerability in its cycle of sixteen.
const char* const kDealers[] = {"N", "E", "S", "W"};

std::string dealerOf(const PublishedRound& r, int board) {
  if (auto d = r.deals.find(board); d != r.deals.end()) {
    for (const char* seat : kDealers)
      if (d->second.dealer == seat[0]) return seat;
  }
  return kDealers[(board - 1) % 4];
}

std::string vulnerabilityOf(const PublishedRound& r, int board) {
  if (auto d = r.deals.find(board); d != r.deals.end()) {
    switch (d->second.vulnerability) {
      case '-':
        return "None";
      case 'N':
        return "NS";
      case 'E':
        return "EW";
      case 'B':
        return "All";
      default:
        break;
    }
  }
  switch (boardVulnerability(board)) {
    case Vulnerability::none:
      return "None";
    case Vulnerability::ns:
      return "NS";
    case Vulnerability::ew:
      return "EW";
    case Vulnerability::both:
      return "All";
  }
  return "None";
}

// A side's pair number, or in an individual its two players ("12-7").
std::string sideId(const PublishedRound& r, const TravellerLine& l, int side) {
  const std::size_t first = side == kNS ? 0 : 2;
  std::string id = std::to_string(l.numbers[first]);
  if (r.tournament.header.isIndividual()) id += "-" + std::to_string(l.numbers[first + 1]);
  return id;
}

// A side's score and figures in the row: its own score, or "-" for an adjusted one, whose
// points and per cent are then marked artificial.
void putSide(std::vector<std::string>& row, const TravellerLine& l,
             const std::vector<TravellerRow>& printed, int side) {
  const bool points = l.scoreKind[side] == ScoreKind::points;
  const std::string mark = points ? "" : "^";
  const auto k = static_cast<std::size_t>(side);
  if (points) row[2 + k] = std::to_string(l.score[side] * 10L);
  for (const TravellerRow& p : printed) {
    if (side == kNS ? !p.namesNs : !p.namesEw) continue;
    row[4 + k] = mark + p.figures[side == kNS ? TravellerRow::nsPoints : TravellerRow::ewPoints];
    row[6 + k] = mark + p.figures[side == kNS ? TravellerRow::nsPercent : TravellerRow::ewPercent];
  }
}

// Per table the pairs, each side's own score and its points and per cent as the traveller
// print shows them; an adjusted side has no score and its figures are marked artificial ("^").
std::string scoreTable(const PublishedRound& r, int board) {
  const Tournament& t = r.tournament;
  const bool mp = isPercentKind(r.kind());
  const std::vector<Column> columns = {{"PairId_NS", 3},
                                       {"PairId_EW", 3},
                                       {"Score_NS", 5},
                                       {"Score_EW", 5},
                                       {mp ? "MP_NS" : "IMP_NS", 3},
                                       {mp ? "MP_EW" : "IMP_EW", 3},
                                       {"Percentage_NS", 6},
                                       {"Percentage_EW", 6}};
  std::vector<std::vector<std::string>> rows;
  for (int s = 1; s <= t.sections(); ++s) {
    for (const TravellerLine& l : t.traveller(board, s).lines) {
      const std::vector<TravellerRow> printed = travellerRows(t.header, l);
      if (printed.empty()) continue;
      std::vector<std::string> row = {
          sideId(r, l, kNS), sideId(r, l, kEW), "-", "-", "", "", "", ""};
      for (int side = 0; side < 2; ++side) putSide(row, l, printed, side);
      rows.push_back(std::move(row));
    }
  }
  return tableText("ScoreTable", columns, rows);
}

// The matchpoints with every correction of the round: the results file adds only those above
// zero, while the percentage counts them all.
long correctedMatchpoints(const PublishedRound& r, const RankedRow& row) {
  long total = row.total;
  for (const Correction& c : r.corrections)
    if (c.contestant == row.number && c.adjustPoints < 0) total += c.adjustPoints;
  return total;
}

// The ranking of the round as the results listing ranks it, each direction apart when the
// pages rank it so (then a column names the direction); tied rows share the best rank.
std::string totalScoreTable(const PublishedRound& r) {
  const TournamentKind kind = r.kind();
  const std::vector<RankingField> fields = sessionRanking(r);
  const bool directions = fields.size() > 1;
  std::vector<Column> columns = {{"Rank", 3}, {"PairId", 3}};
  if (directions) columns.push_back({"Direction", 2});
  columns.push_back({"Names", 40, true});
  if (isPercentKind(kind)) {
    columns.push_back({"TotalMP", 4});
    columns.push_back({"TotalPercentage", 6});
  } else if (kind == TournamentKind::skupinovka) {
    columns.push_back({"TotalIMP", 4});
    columns.push_back({"MeanIMP", 6});
  } else {
    columns.push_back({"TotalIMP", 4});
  }
  columns.push_back({"NrBoards", 2});
  std::vector<std::vector<std::string>> rows;
  for (const RankingField& field : fields) {
    const std::vector<RankedRow>& ranked = field.rows;
    for (std::size_t p = 0; p < ranked.size(); ++p) {
      std::vector<std::string> row = {std::to_string(bestPlace(ranked, p)),
                                      std::to_string(ranked[p].number)};
      if (directions) row.push_back(fieldCode(r, field.pass));
      row.push_back(pbnString(r.names.name(ranked[p].number), r.names.encoding()));
      const std::vector<std::string> figures = rankedFigures(kind, ranked[p]);
      if (isPercentKind(kind)) row.push_back(std::to_string(correctedMatchpoints(r, ranked[p])));
      row.insert(row.end(), figures.begin(), figures.end());
      row.push_back(std::to_string(ranked[p].boards));
      rows.push_back(std::move(row));
    }
  }
  return tableText("TotalScoreTable", columns, rows);
}

std::string padded2(int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

}  // namespace

std::string pbnDealValue(const DealCards& cards) {
  static constexpr std::string_view kRanksDown = "AKQJT98765432";
  std::string out = "N:";
  for (std::size_t seat = 0; seat < 4; ++seat) {
    if (seat > 0) out += ' ';
    for (std::size_t suit = 0; suit < 4; ++suit) {
      if (suit > 0) out += '.';
      for (std::size_t i = 0; i < kRanksDown.size(); ++i)
        if (cards.holding[seat][suit] & (1U << (14 - i))) out += kRanksDown[i];
    }
  }
  return out;
}

std::string pbnExport(const PublishedRound& r) {
  std::string out = "% PBN 2.1" + std::string(kEol);
  out += "%Content-type: text/x-pbn; charset=UTF-8" + std::string(kEol);
  // The first game follows at once: a blank line here would be read as an empty game.
  out += "%Creator: turnaj" + std::string(kEol);
  const std::string event = pbnString(r.tournament.header.name, TextEncoding::cp437);
  const DateTime d = r.date();
  const std::string date =
      "\"" + std::to_string(d.year) + "." + padded2(d.month) + "." + padded2(d.day) + "\"";
  bool first = true;
  for (int b : r.boards()) {
    out += tag("Event", event);
    out += tag("Date", date);
    out += tag("Board", "\"" + std::to_string(b) + "\"");
    out += tag("Dealer", "\"" + dealerOf(r, b) + "\"");
    out += tag("Vulnerable", "\"" + vulnerabilityOf(r, b) + "\"");
    if (auto deal = r.deals.find(b); deal != r.deals.end() && deal->second.cards)
      out += tag("Deal", "\"" + pbnDealValue(*deal->second.cards) + "\"");
    out += scoreTable(r, b);
    if (first) out += totalScoreTable(r);
    first = false;
    out += kEol;  // the blank line that ends a game
  }
  return out;
}

}  // namespace turnaj
