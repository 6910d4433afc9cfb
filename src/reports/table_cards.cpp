/*
 * Prints the cards that guide a movement: one per table and one per contestant, as text at most 77
 * characters wide. tableCardCells and guideCardCells turn a planned row into bare texts, and the
 * row functions put these into fixed columns. CardWriter gathers title, headings, rows and names
 * of a card as lines, then trims them and appends them to one growing output. formatMovementCards
 * runs a single writer over all the sections, so the separators and the card count go on across
 * them. The text is moved out at the end, so take() has to be the last call.
 */
#include "reports/table_cards.h"

#include <algorithm>
#include <functional>
#include <set>

#include "core/text_fields.h"
#include "movement/table_plan.h"
#include "reports/board_text.h"

namespace turnaj {

using boardtext::kEol;
using namespace text;

namespace {

constexpr int kLineWidth = 77;
constexpr int kBoardsWidth = 17;
constexpr int kNoteWidth = 13;
// A name cell is the number in 5, two blanks and 31 characters of name. Two such cells make 76,
// which fits the line of 77.
constexpr int kNameCell = 38, kNameWidth = kNameCell - 7;

const std::string kRule(kLineWidth, '=');
const std::string kSeparator(kLineWidth, '-');

// Table card: Kolo 1-5, NS 6-13, EW 14-21, the boards 25-41, the note 42-54, where the EW pair
// goes 55-62 and where the boards go 63-71.
std::string tableRow(const TableCardCells& c, const std::string& boards) {
  return rightText(c.round, 5) + rightText(c.ns, 8) + rightText(c.ew, 8) + blanks(3) +
         leftText(boards, kBoardsWidth) + leftText(c.note, kNoteWidth) + rightText(c.ewNext, 8) +
         rightText(c.boardsNext, 9);
}

// Guide card: Kolo 1-5, Stul 6-12, Smer 13-18, the boards 22-38, in an individual the partner
// 39-46, then the opponents.
std::string guideRow(const GuideCardCells& c, const std::string& boards, bool individual) {
  return rightText(c.round, 5) + rightText(c.table, 7) + rightText(c.side, 6) + blanks(3) +
         leftText(boards, kBoardsWidth) + (individual ? rightText(c.partner, 8) : "") +
         rightText(c.opponents, 10);
}

// The boards in pieces that fit their column, cut after a comma; the first goes on the row,
// the rest on lines of their own under it.
std::vector<std::string> boardPieces(const std::string& boards) {
  // Starting with one empty piece means there is always a first one for the row, even when the
  // board list is empty.
  std::vector<std::string> pieces{""};
  std::size_t start = 0;
  while (start < boards.size()) {
    std::size_t end = boards.find(", ", start);
    // The item keeps its comma but not the blank after it; that blank is skipped when `start`
    // moves on and put back only between items on the same line.
    end = end == std::string::npos ? boards.size() : end + 1;
    const std::string item = boards.substr(start, end - start);
    // For "1-4, 9-12, 17-20, 25-28" the first three items come to exactly 17 characters and stay
    // together, and "25-28" opens a new piece. An item longer than the column is not split but
    // gets a piece to itself.
    if (!pieces.back().empty() && pieces.back().size() + 1 + item.size() > kBoardsWidth)
      pieces.emplace_back();
    if (!pieces.back().empty()) pieces.back() += ' ';
    pieces.back() += item;
    start = end == boards.size() ? end : end + 1;
  }
  return pieces;
}

// `row` builds the complete line around a piece of the boards. It is called for the first piece
// only, so the other cells are not repeated on the continuation lines.
template <typename Row>
void addRows(std::vector<std::string>& lines, const std::string& boards, Row row) {
  const std::vector<std::string> pieces = boardPieces(boards);
  lines.push_back(row(pieces.front()));
  for (std::size_t i = 1; i < pieces.size(); ++i) lines.push_back(blanks(24) + pieces[i]);
}

class CardWriter {
 public:
  CardWriter(const std::string& tournamentName, const NamesFile& names)
      : names_(names),
        encoding_(names.encoding()),
        title_(convertText(cutText(printable(tournamentName), kLineWidth), TextEncoding::cp437,
                           encoding_)) {}

  // The headings go through tableRow like the figures and so follow any change of the widths. The
  // line above them starts after 54 characters, the sum 5 + 8 + 8 + 3 + 17 + 13, and its 17 cover
  // the last two columns (8 + 9), which tell where the pair and the boards go next.
  void tableCard(const TableCard& card) {
    std::vector<std::string> lines{
        title_,
        tableCardTitle(card),
        kRule,
        blanks(54) + rightText("Dale na stul", 17),
        tableRow({"Kolo", "NS", "EW", "", "Poznamka", "EW", "Krabice"}, "Rozdani"),
        kRule};
    for (const TableCardRow& row : card.rows) {
      const TableCardCells cells = tableCardCells(row);
      addRows(lines, cells.boards, [&](const std::string& b) { return tableRow(cells, b); });
    }
    finish(lines, contestantsOn(card));
  }

  // `individual` must be the same for the heading and the rows, since it decides whether the
  // partner's 8 characters are there at all.
  void guideCard(const GuideCard& card, bool individual) {
    std::vector<std::string> lines{
        title_, guideCardTitle(card, individual), kRule,
        guideRow({"Kolo", "Stul", "Smer", "", "Partner", "Proti"}, "Rozdani", individual), kRule};
    for (const GuideCardRow& row : card.rows) {
      const GuideCardCells cells = guideCardCells(row);
      addRows(lines, cells.boards,
              [&](const std::string& b) { return guideRow(cells, b, individual); });
    }
    finish(lines, contestantsOn(card));
  }

  // The output is moved out, which leaves the writer without its text.
  CardsReport take() { return {std::move(out_), encoding_, cards_}; }

 private:
  // The names of those on the card, two to a line, under a rule; the rows' trailing blanks go.
  void finish(std::vector<std::string>& lines, const std::vector<int>& contestants) {
    std::vector<std::string> cells;
    for (int c : contestants) {
      const std::string name = printable(names_.name(c));
      // Contestants without a name are dropped before the cells are paired off, so no gap is left
      // between the names. If nobody has a name, the rule is left out as well.
      if (name.empty()) continue;
      cells.push_back(rightInt(c, 5) + "  " + cutText(name, kNameWidth, encoding_));
    }
    if (!cells.empty()) lines.push_back(kRule);
    for (std::size_t i = 0; i < cells.size(); i += 2) {
      std::string line = cells[i];
      // The left cell is padded, with its width taken in the names' encoding, so that the
      // right-hand names line up. With an odd number of names the last one stands alone.
      if (i + 1 < cells.size()) line = leftText(line, kNameCell, encoding_) + cells[i + 1];
      lines.push_back(line);
    }
    // The separator is written before each card but the first, so the text does not end with one.
    // The same counter becomes the number of cards in the report.
    if (cards_++ > 0)
      out_ += std::string(kEol) + kSeparator + std::string(kEol) + std::string(kEol);
    for (std::string& line : lines) {
      // Only a movement far from any real one (a set shared by many tables) fills a row past
      // the width; its row is cut rather than the width broken.
      line = cutText(line, kLineWidth, encoding_);
      // On a line of blanks only, find_last_not_of gives npos, and adding 1 wraps round to 0, so
      // the whole line is erased.
      line.erase(line.find_last_not_of(' ') + 1);
      out_ += line;
      out_ += kEol;
    }
  }

  // The members are initialised in this order: title_ is converted with encoding_ and must stay
  // below it. The names are held by reference and have to outlive the writer.
  const NamesFile& names_;
  TextEncoding encoding_;
  std::string title_;
  std::string out_;
  int cards_ = 0;
};

std::string joined(const std::vector<int>& numbers, const std::string& between) {
  std::string out;
  for (int n : numbers) out += (out.empty() ? "" : between) + std::to_string(n);
  return out;
}

// `first` is 0 for North-South and 2 for East-West. A seat of 0 is empty and left out: 5 and 12
// give "5/12", 5 and 0 give "5".
std::string seatText(const TableSeats& seats, std::size_t first) {
  std::vector<int> who;
  for (std::size_t seat : {first, first + 1})
    if (seats[seat] != 0) who.push_back(seats[seat]);
  return joined(who, "/");
}

}  // namespace

std::string nextPlaceText(const NextPlace& next) {
  switch (next.kind) {
    case NextPlace::Kind::tables:
      return joined(next.tables, "/");
    case NextPlace::Kind::sitsOut:
      return "stoji";
    case NextPlace::Kind::aside:
      return "stranou";
    // Any other kind leaves the cell blank.
    default:
      return "";
  }
}

TableCardCells tableCardCells(const TableCardRow& row) {
  TableCardCells c;
  c.round = std::to_string(row.round);
  c.ns = seatText(row.seats, 0);
  c.ew = seatText(row.seats, 2);
  c.boards = row.boards.empty() ? "stoji" : boardRanges(row.boards);
  if (row.relay)
    c.note = row.sharedWith != 0 ? "sdilene s " + std::to_string(row.sharedWith) : "sdilene";
  // Resting boards come second on purpose: their note replaces one about sharing. "krabice 17-20"
  // takes exactly the 13 characters of the column; a longer list is cut down to the bare word.
  if (!row.resting.empty()) {
    const std::string resting = "krabice " + boardRanges(row.resting);
    c.note = textWidth(resting) <= kNoteWidth ? resting : "krabice";
  }
  // In an individual East and West go their own ways; once when they go together.
  std::vector<std::string> ew;
  for (const NextPlace& next : row.ewNext) ew.push_back(nextPlaceText(next));
  // Looks for two neighbours that differ. When there are none, a single entry is kept: "3" and "3"
  // become "3", while "3" and "5" become "3/5". An empty list stays empty.
  if (std::ranges::adjacent_find(ew, std::not_equal_to<>()) == ew.end())
    ew.resize(std::min<std::size_t>(ew.size(), 1));
  for (const std::string& s : ew) c.ewNext += (c.ewNext.empty() ? "" : "/") + s;
  c.boardsNext = nextPlaceText(row.boardsNext);
  return c;
}

GuideCardCells guideCardCells(const GuideCardRow& row) {
  GuideCardCells c;
  c.round = std::to_string(row.round);
  if (row.table != 0) c.table = std::to_string(row.table);
  // The direction depends on there being boards to play: a contestant who sits out gets a blank
  // here and the sitting-out word in the boards column.
  if (!row.boards.empty()) c.side = row.side == kNS ? "NS" : "EW";
  c.boards = row.boards.empty() ? "stoji" : boardRanges(row.boards);
  if (row.partner != 0) c.partner = std::to_string(row.partner);
  c.opponents = joined(row.opponents, " a ");
  return c;
}

std::string tableCardTitle(const TableCard& card) {
  return "Karta stolu   Sekce " + sectionLetter(card.section) + "   Stul " +
         std::to_string(card.table);
}

std::string guideCardTitle(const GuideCard& card, bool individual) {
  return std::string(individual ? "Karta hrace   Sekce " : "Karta paru   Sekce ") +
         sectionLetter(card.section) + (individual ? "   Hrac " : "   Par ") +
         std::to_string(card.contestant);
}

std::vector<int> contestantsOn(const TableCard& card) {
  // The set removes the repeats from round to round and gives the numbers in ascending order, the
  // order in which the names are printed.
  std::set<int> on;
  for (const TableCardRow& row : card.rows)
    for (int c : row.seats)
      if (c != 0) on.insert(c);
  return {on.begin(), on.end()};
}

std::vector<int> contestantsOn(const GuideCard& card) {
  // The card's owner goes in first, so he is named even if he never meets anyone.
  std::set<int> on{card.contestant};
  for (const GuideCardRow& row : card.rows) {
    if (row.partner != 0) on.insert(row.partner);
    on.insert(row.opponents.begin(), row.opponents.end());
  }
  return {on.begin(), on.end()};
}

// Both tests work by exclusion, so a choice that is neither `tables` nor `guides` includes both
// sorts of card.
bool includesTableCards(CardChoice which) { return which != CardChoice::guides; }
bool includesGuideCards(CardChoice which) { return which != CardChoice::tables; }

CardsReport formatMovementCards(const std::string& tournamentName, const MovementCards& cards,
                                CardChoice which, const NamesFile& names) {
  // The table cards of all the sections come before the first guide card. With nothing to print,
  // the text is empty and the count is 0.
  CardWriter writer(tournamentName, names);
  if (includesTableCards(which))
    for (const SectionCards& s : cards.sections)
      for (const TableCard& card : s.tables) writer.tableCard(card);
  if (includesGuideCards(which))
    for (const SectionCards& s : cards.sections)
      for (const GuideCard& card : s.guides) writer.guideCard(card, cards.individual);
  return writer.take();
}

CardsReport movementCardsReport(const Tournament& t, const MovementParse* movement,
                                CardChoice which, const NamesFile& names) {
  return formatMovementCards(t.header.name, movementCards(planTables(t, movement)), which, names);
}

}  // namespace turnaj
