// The layout of the results listings: title, headings and one line per ranked row.
#include "reports/results_listing.h"

#include "core/text_fields.h"
#include "platform/text_encoding.h"

namespace turnaj {

using namespace text;

namespace {

const char* const kCrLf = "\r\n";

std::string rowStart(const std::vector<RankedRow>& rows, std::size_t p, const NamesFile& names) {
  // "  1." for the first row, blanks under a tie.
  return rightText(rankText(rows, p), 4) + rightInt(rows[p].number, 5) + "  " +
         names.field(rows[p].number);
}

// The title is the program's own text (code page 437), written in the listing's encoding.
void writeTitle(std::string& out, const std::string& title, const std::string& suffix,
                TextEncoding encoding) {
  out += "     " + convertText(printable(title), TextEncoding::cp437, encoding) + suffix + kCrLf;
  out += "     " + std::string(static_cast<std::size_t>(textWidth(title)), '=') + kCrLf;
}

}  // namespace

std::string singleRoundListing(TournamentKind kind, const ResultsFileData& file, int round,
                               int passes, const NamesFile& names) {
  static const char* const kPassLabels[] = {" *** North *** ", " *** East *** ", " *** South *** ",
                                            " *** West *** "};
  std::string out;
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
    out += kind == TournamentKind::individual
               ? "Rank   No          Player                               Result"
               : "Rank   No          Pair                                 Result";
    out += kCrLf;
    out += kCrLf;
    const std::vector<RankedRow> rows = rankSingleRound(file, passes > 1 ? j : 0);
    for (std::size_t p = 0; p < rows.size(); ++p) {
      out += rowStart(rows, p, names);
      const std::vector<std::string> figures = rankedFigures(kind, rows[p]);
      switch (kind) {
        case TournamentKind::skupinovka:
          out += rightText(figures[0], 5) + rightText(figures[1], 10) + " IMP";
          break;
        case TournamentKind::instant:
          out += rightText(figures[0], 11);
          break;
        default:
          out += rightText(figures[0], 9) + " %";
          break;
      }
      out += kCrLf;
    }
  }
  return out;
}

std::string combinedListing(TournamentKind kind, const std::vector<CombinedSession>& sessions,
                            bool weightByBoards, const NamesFile& names) {
  std::string title;
  for (const CombinedSession& s : sessions) {
    if (s.file) title = s.file->title;  // the last file read gives the title
  }
  std::string out;
  writeTitle(out, title, "", names.encoding());
  out += kCrLf;
  out += "Rank   No          Pair                             ";
  for (const CombinedSession& s : sessions) out += "Sess." + rightInt(s.round, 2) + " ";
  out += "   Result";
  out += kCrLf;
  out += kCrLf;
  const std::vector<RankedRow> rows = rankCombined(kind, sessions, weightByBoards);
  for (std::size_t p = 0; p < rows.size(); ++p) {
    if (!listedInCombined(kind, rows[p])) continue;
    out += rowStart(rows, p, names);
    const std::vector<std::string> figures = combinedFigures(rows[p]);
    for (std::size_t k = 0; k + 1 < figures.size(); ++k) out += rightText(figures[k], 8);
    out += rightText(figures.back(), 10);
    out += kCrLf;
  }
  return out;
}

}  // namespace turnaj
