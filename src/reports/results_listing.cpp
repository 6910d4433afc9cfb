// The layout of the results listings: their columns, title, headings and one line per ranked
// row.
#include "reports/results_listing.h"

#include "core/text_fields.h"
#include "platform/text_encoding.h"

namespace turnaj {

using namespace text;

namespace {

const char* const kCrLf = "\r\n";
// Index into the columns from rowStartColumns. combinedListing uses it to change the name heading,
// so it must follow any change in the order of those columns.
constexpr std::size_t kNameColumn = 2;  // after the rank and the number

// Rank, number and name: "  1.", the number in 5, two blanks and the name field.
std::vector<report::Column> rowStartColumns(TournamentKind kind) {
  report::Column rank{"Rank", 4};
  rank.key = report::Key::rank;
  report::Column number{"No", 5};
  number.key = report::Key::number;
  report::Column name{kind == TournamentKind::individual ? "Player" : "Pair", kNameField,
                      report::Align::left};
  name.gap = 2;
  // The heading keeps the left alignment of the cells and is then moved 10 characters from the
  // start of the span, gap included. With rank (4) and number (5) in front, 19 characters precede
  // "Pair" or "Player".
  name.headingShift = 10;
  name.key = report::Key::contestant;
  return {rank, number, name};
}

// The first three cells, in the order of rowStartColumns. p is the index in the whole ranking,
// which rankText receives together with the rows.
std::vector<std::string> rowStart(const std::vector<RankedRow>& rows, std::size_t p,
                                  const NamesFile& names) {
  return {rankText(rows, p), std::to_string(rows[p].number), names.field(rows[p].number)};
}

void writeHeading(std::string& out, const report::Table& table) {
  for (const std::string& line : report::textHeadings(table))
    out += report::withoutTrailingBlanks(line) + kCrLf;
}

// Cells meet their columns by position alone, so the figures must follow the order of the layout's
// columns after the name. An unprinted column needs its cell too, or the later figures would slip
// one column to the left. The cells are taken by value because the figures are appended to them.
void writeRow(std::string& out, const report::Table& table, std::vector<std::string> cells,
              const std::vector<std::string>& figures) {
  cells.insert(cells.end(), figures.begin(), figures.end());
  out += report::textRow(table, cells) + kCrLf;
}

// The title is the program's own text (code page 437), written in the listing's encoding.
void writeTitle(std::string& out, const std::string& title, const std::string& suffix,
                TextEncoding encoding) {
  out += "     " + convertText(printable(title), TextEncoding::cp437, encoding) + suffix + kCrLf;
  // The underline is measured on the title alone, so a session suffix stands beyond its end.
  out += "     " + std::string(static_cast<std::size_t>(textWidth(title)), '=') + kCrLf;
}

}  // namespace

report::Table rankingLayout(TournamentKind kind) {
  report::Table t;
  t.columns = rowStartColumns(kind);
  switch (kind) {
    case TournamentKind::skupinovka: {
      // One heading over the two figures in the text, "Result" from the average's first place.
      report::Column total{"IMP", 5};
      // The figure itself is still printed. After the name a row holds 5 characters of total, then
      // 10 of average and 4 of unit, 19 in all.
      total.headingPrinted = false;
      report::Column average{"Result", 10};
      average.unit = " IMP";
      average.key = report::Key::average;
      average.headingAlign = report::Align::left;
      t.columns.push_back(total);
      t.columns.push_back(average);
      break;
    }
    case TournamentKind::instant: {
      report::Column result{"Result", 11};
      result.key = report::Key::result;
      t.columns.push_back(result);
      break;
    }
    // Every kind without a case of its own is laid out as a percentage, and a newly added kind
    // would be too.
    default: {
      report::Column result{"Result", 9};
      result.unit = " %";
      result.key = report::Key::percent;
      t.columns.push_back(result);
      break;
    }
  }
  return t;
}

report::Table combinedLayout(TournamentKind kind, const std::vector<CombinedSession>& sessions) {
  report::Table t;
  t.columns = rowStartColumns(kind);
  // One column per session, in the order of the vector, whether or not its file was read. The
  // heading of round 3 is "Sess. 3", 7 characters in a column of 8.
  for (const CombinedSession& s : sessions) {
    report::Column session{"Sess." + rightInt(s.round, 2), 8};
    session.key = report::Key::session;
    session.session = s.round;
    t.columns.push_back(session);
  }
  // The total stands just before the result, the place where combinedRowFigures inserts its cell.
  // Both test isPercentKind, and they must go on agreeing.
  if (!isPercentKind(kind)) {
    report::Column total{"IMP", 6};
    total.printed = false;  // the printed listing has no room for it
    total.key = report::Key::totalImps;
    t.columns.push_back(total);
  }
  report::Column result{"Result", 10};
  result.key = report::Key::result;
  t.columns.push_back(result);
  return t;
}

std::vector<std::string> combinedRowFigures(TournamentKind kind, const RankedRow& row) {
  std::vector<std::string> figures = combinedFigures(row);
  // The combined result is the last figure, so the total goes in before it: session 1, session 2,
  // result becomes session 1, session 2, total, result. end() - 1 needs at least that one figure
  // to be there.
  if (!isPercentKind(kind)) figures.insert(figures.end() - 1, std::to_string(row.total));
  return figures;
}

std::string singleRoundListing(TournamentKind kind, const ResultsFileData& file, int round,
                               int passes, const NamesFile& names) {
  static const char* const kPassLabels[] = {" *** North *** ", " *** East *** ", " *** South *** ",
                                            " *** West *** "};
  report::Table layout = rankingLayout(kind);
  layout.encoding = names.encoding();
  std::string out;
  // Each pass is a ranking of its own with its own headings, while the title is written in the
  // first pass only. Two passes are labelled North and East, four take all the labels.
  for (int j = 1; j <= passes; ++j) {
    if (j == 1) {
      writeTitle(out, file.title,
                 file.roundCount > 1 ? "    Session No " + std::to_string(round) : "",
                 names.encoding());
    } else {
      out += kCrLf;
    }
    if (passes > 1) out += std::string(kPassLabels[(j - 1) % 4]) + kCrLf;
    out += kCrLf;
    writeHeading(out, layout);
    out += kCrLf;
    // A line number is handed over only when the listing is split by lines; 0 stands for the
    // undivided ranking.
    const std::vector<RankedRow> rows = rankSingleRound(file, passes > 1 ? j : 0);
    for (std::size_t p = 0; p < rows.size(); ++p)
      writeRow(out, layout, rowStart(rows, p, names), rankedFigures(kind, rows[p]));
  }
  return out;
}

std::string combinedListing(TournamentKind kind, const std::vector<CombinedSession>& sessions,
                            bool weightByBoards, const NamesFile& names) {
  // Sessions without a file are passed over. When none has one, the title stays empty and so does
  // its underline.
  std::string title;
  for (const CombinedSession& s : sessions) {
    if (s.file) title = s.file->title;  // the last file read gives the title
  }
  std::string out;
  writeTitle(out, title, "", names.encoding());
  out += kCrLf;
  report::Table layout = combinedLayout(kind, sessions);
  layout.encoding = names.encoding();
  // The printed combined listing heads its names "Pair" in every kind, the individual too.
  layout.columns[kNameColumn].heading = "Pair";
  writeHeading(out, layout);
  out += kCrLf;
  const std::vector<RankedRow> rows = rankCombined(kind, sessions, weightByBoards);
  // Rows that are not listed are skipped here and not removed from the vector, so p still indexes
  // the full ranking that rankText works on.
  for (std::size_t p = 0; p < rows.size(); ++p)
    if (listedInCombined(kind, rows[p]))
      writeRow(out, layout, rowStart(rows, p, names), combinedRowFigures(kind, rows[p]));
  return out;
}

}  // namespace turnaj
