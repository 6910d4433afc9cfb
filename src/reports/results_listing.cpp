#include "reports/results_listing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "core/text_fields.h"
#include "platform/files.h"
#include "platform/number_parse.h"
#include "platform/text_file.h"
#include "reports/names_list.h"

namespace turnaj {

using namespace text;

namespace {

constexpr int kNameField = 40;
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

NamesFile::NamesFile(const std::string& bytes) : fromFile_(true) {
  TextFile file = decodeTextFile(bytes);
  encoding_ = file.encoding;
  for (const std::string& line : file.lines) {
    std::string_view rest = line;
    // A word that is not a number is passed over by itself, so a number later on the same
    // line still counts; the first number found takes the rest of its line as the name.
    while (true) {
      std::size_t start = 0;
      while (start < rest.size() && isBlank(rest[start])) ++start;
      if (start == rest.size()) break;
      std::size_t end = start;
      while (end < rest.size() && !isBlank(rest[end])) ++end;
      long number = 0;
      if (parseWordInteger(rest.substr(start, end - start), number)) {
        names_.emplace(static_cast<int>(number), std::string(rest.substr(end)));
        break;
      }
      rest.remove_prefix(end);
    }
  }
}

std::string NamesFile::field(int number) const {
  auto it = names_.find(number);
  if (it == names_.end()) return blanks(kNameField);
  // A name of the full width would touch the result: it keeps one blank before it.
  return leftText(cutText(printable(trimBlanks(it->second)), kNameField - 1, encoding_), kNameField,
                  encoding_);
}

std::string NamesFile::name(int number) const {
  auto it = names_.find(number);
  return it == names_.end() ? std::string() : std::string(trimBlanks(it->second));
}

std::string rankText(const std::vector<RankedRow>& rows, std::size_t p) {
  if (p > 0 && rows[p].result == rows[p - 1].result) return "";
  return std::to_string(p + 1) + ".";
}

std::vector<std::string> rankedFigures(TournamentKind kind, const RankedRow& row) {
  switch (kind) {
    case TournamentKind::skupinovka:
      return {std::to_string(row.total), fixedPoint(row.result, 3)};
    case TournamentKind::instant:
      return {std::to_string(row.total)};
    default:
      return {fixedPoint(row.result, 2)};
  }
}

std::vector<std::string> combinedFigures(const RankedRow& row) {
  std::vector<std::string> out;
  for (double r : row.sessionResults) out.push_back(fixedPoint(r, 2));
  out.push_back(fixedPoint(row.result, 2));
  return out;
}

bool listedInCombined(TournamentKind kind, const RankedRow& row) {
  return !(isPercentKind(kind) && !(row.result > 0) && row.boards == 0);
}

NamesFile loadNames(Files& files, const std::string& tournamentFile) {
  std::optional<std::string> text =
      files.readText(findInputFile(files, kNamesFileName, tournamentFile));
  return text ? NamesFile(*text) : NamesFile();
}

std::string missingNamesNote() { return std::string("Bez jmen: ") + kNamesFileName + " nenalezen"; }

bool playsInDirection(const std::array<int, 4>& seats, long boards, int pass) {
  // At least five sixths of the boards in the pass's direction, in whole numbers.
  return 6L * seats[static_cast<std::size_t>(pass - 1)] >= 5L * boards;
}

std::vector<RankedRow> rankSingleRound(const ResultsFileData& file, int pass) {
  std::vector<RankedRow> rows;
  for (const ResultsFileLine& line : file.lines) {
    if (line.boards <= 0) continue;
    if (pass >= 1 && pass <= 4 && !playsInDirection(line.seats, line.boards, pass)) continue;
    rows.push_back(RankedRow{line.number, line.total, line.result, {}, line.boards});
  }
  // Descending, and among equal results the one read later first, as if each row were put in
  // before the first row not better than it, but in n log n: a results file of a hundred
  // thousand lines is listed at once. A result that is not a number stands last.
  std::reverse(rows.begin(), rows.end());
  std::stable_sort(rows.begin(), rows.end(), [](const RankedRow& a, const RankedRow& b) {
    if (std::isnan(a.result)) return false;
    return std::isnan(b.result) || a.result > b.result;
  });
  return rows;
}

namespace {

// A total of a results file is whatever the file holds: added up, it stops at the end of long.
long addedTotal(long sum, long more) {
  long out = 0;
  if (!__builtin_add_overflow(sum, more, &out)) return out;
  return more > 0 ? std::numeric_limits<long>::max() : std::numeric_limits<long>::min();
}

// One row per contestant of any session, in order of first appearance, with its result and
// boards in every session (0 where it did not play).
void collectSessions(const std::vector<CombinedSession>& sessions, std::vector<RankedRow>& rows,
                     std::vector<std::vector<int>>& boards) {
  const std::size_t s = sessions.size();
  std::map<int, std::size_t> rowOf;
  for (std::size_t k = 0; k < s; ++k) {
    if (!sessions[k].file) continue;
    for (const ResultsFileLine& line : sessions[k].file->lines) {
      if (line.number <= 0) continue;
      auto [it, added] = rowOf.emplace(line.number, rows.size());
      if (added) {
        rows.push_back(RankedRow{line.number, 0, 0, std::vector<double>(s, 0.0)});
        boards.emplace_back(s, 0);
      }
      rows[it->second].sessionResults[k] = line.result;
      rows[it->second].total = addedTotal(rows[it->second].total, line.total);
      rows[it->second].boards += line.boards;
      boards[it->second][k] = line.boards;
    }
  }
}

// The mean of the row's session results, weighted by the boards played when asked.
double combinedResult(const RankedRow& row, const std::vector<int>& boards, bool weightByBoards) {
  const std::size_t s = row.sessionResults.size();
  double sum = 0;
  long boardSum = 0;
  for (std::size_t k = 0; k < s; ++k) {
    if (weightByBoards) {
      sum += row.sessionResults[k] * boards[k];
      boardSum += boards[k];
    } else {
      sum += row.sessionResults[k];
    }
  }
  if (weightByBoards) return boardSum > 0 ? sum / static_cast<double>(boardSum) : 0.0;
  return s > 0 ? sum / static_cast<double>(s) : 0.0;
}

// A zero result of a contestant who played no board takes the last row into its place; the
// moved row is looked at in turn, and the last row itself is never looked at (it is left out
// when printing instead). One who played and scored nothing stays.
void dropZeroResults(std::vector<RankedRow>& rows) {
  std::size_t i = 0;
  while (i + 1 < rows.size()) {
    if (rows[i].result == 0 && rows[i].boards == 0) {
      rows[i] = rows.back();
      rows.pop_back();
    } else {
      ++i;
    }
  }
}

}  // namespace

std::vector<RankedRow> rankCombined(TournamentKind kind,
                                    const std::vector<CombinedSession>& sessions,
                                    bool weightByBoards) {
  std::vector<RankedRow> rows;
  std::vector<std::vector<int>> boards;
  collectSessions(sessions, rows, boards);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].result = combinedResult(rows[i], boards[i], weightByBoards);
  }
  if (isPercentKind(kind)) dropZeroResults(rows);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const RankedRow& a, const RankedRow& b) { return a.result > b.result; });
  return rows;
}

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
