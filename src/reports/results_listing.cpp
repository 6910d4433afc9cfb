#include "reports/results_listing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/text_fields.h"
#include "platform/files.h"

namespace turnaj {

using namespace text;

namespace {

constexpr int kHeaderLines = 7;
constexpr int kNameField = 40;
const char* const kCrLf = "\r\n";

std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isBlank(line[i])) ++i;
    std::size_t start = i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// Whole-word parsers; from_chars keeps the decimal point whatever the locale says.
bool toLong(std::string_view w, long& v) {
  if (!w.empty() && w[0] == '+') w.remove_prefix(1);
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  return ec == std::errc() && p == w.data() + w.size();
}

bool toDouble(std::string_view w, double& v) {
  if (!w.empty() && w[0] == '+') w.remove_prefix(1);
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v, std::chars_format::fixed);
  return ec == std::errc() && p == w.data() + w.size();
}

// "  1." for the first row, blanks for a result equal to the one above, else the position.
std::string rankField(const std::vector<RankedRow>& rows, std::size_t p) {
  if (p > 0 && rows[p].result == rows[p - 1].result) return "    ";
  return rightInt(static_cast<long>(p + 1), 3) + ".";
}

std::string rowStart(const std::vector<RankedRow>& rows, std::size_t p, const NamesFile& names) {
  return rankField(rows, p) + rightInt(rows[p].number, 5) + "  " + names.field(rows[p].number);
}

bool isPercentKind(TournamentKind kind) {
  return kind == TournamentKind::pairs || kind == TournamentKind::individual;
}

void writeTitle(std::string& out, const std::string& title, const std::string& suffix) {
  out += "     " + printable(title) + suffix + kCrLf;
  out += "     " + std::string(title.size(), '=') + kCrLf;
}

}  // namespace

ResultsFileData parseResultsFile(const std::string& text) {
  ResultsFileData d;
  const std::vector<std::string> lines = splitLines(text);
  if (!lines.empty()) d.title = lines[0];
  if (lines.size() >= 4) {
    std::vector<std::string_view> w = words(lines[3]);
    long count = 0;
    if (!w.empty() && toLong(w[0], count)) d.roundCount = static_cast<int>(count);
  }
  for (std::size_t i = kHeaderLines; i < lines.size(); ++i) {
    std::vector<std::string_view> w = words(lines[i]);
    ResultsFileLine line;
    long number = 0, boards = 0;
    if (w.size() < 4 || !toLong(w[0], number) || !toLong(w[1], line.total) ||
        !toDouble(w[2], line.result) || !toLong(w[3], boards)) {
      continue;
    }
    line.number = static_cast<int>(number);
    line.boards = static_cast<int>(boards);
    for (std::size_t s = 0; s < 4 && 4 + s < w.size(); ++s) {
      long seat = 0;
      if (toLong(w[4 + s], seat)) line.seats[s] = static_cast<int>(seat);
    }
    d.lines.push_back(line);
  }
  return d;
}

NamesFile::NamesFile(const std::string& text) {
  for (const std::string& line : splitLines(text)) {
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
      if (toLong(rest.substr(start, end - start), number)) {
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
  return leftText(cutText(printable(trimBlanks(it->second)), kNameField - 1), kNameField);
}

std::vector<RankedRow> rankSingleRound(const ResultsFileData& file, int pass) {
  std::vector<RankedRow> rows;
  for (const ResultsFileLine& line : file.lines) {
    if (line.boards <= 0) continue;
    // At least five sixths of the boards in the pass's direction, in whole numbers.
    if (pass >= 1 && pass <= 4 &&
        6L * line.seats[static_cast<std::size_t>(pass - 1)] < 5L * line.boards) {
      continue;
    }
    rows.push_back(RankedRow{line.number, line.total, line.result, {}});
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

std::vector<RankedRow> rankCombined(TournamentKind kind,
                                    const std::vector<CombinedSession>& sessions,
                                    bool weightByBoards) {
  const std::size_t s = sessions.size();
  std::vector<RankedRow> rows;
  std::vector<std::vector<int>> boards;
  std::map<int, std::size_t> rowOf;  // rows stand in order of first appearance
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
      boards[it->second][k] = line.boards;
    }
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    double sum = 0;
    long boardSum = 0;
    for (std::size_t k = 0; k < s; ++k) {
      if (weightByBoards) {
        sum += rows[i].sessionResults[k] * boards[i][k];
        boardSum += boards[i][k];
      } else {
        sum += rows[i].sessionResults[k];
      }
    }
    if (weightByBoards) {
      rows[i].result = boardSum > 0 ? sum / static_cast<double>(boardSum) : 0.0;
    } else {
      rows[i].result = s > 0 ? sum / static_cast<double>(s) : 0.0;
    }
  }
  if (isPercentKind(kind)) {
    // A zero result takes the last row into its place; the moved row is looked at in turn,
    // and the last row itself is never looked at (it is left out when printing instead).
    std::size_t i = 0;
    while (i + 1 < rows.size()) {
      if (rows[i].result == 0) {
        rows[i] = rows.back();
        rows.pop_back();
      } else {
        ++i;
      }
    }
  }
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
                 file.roundCount > 1 ? "    Session No " + std::to_string(round) : "");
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
      switch (kind) {
        case TournamentKind::skupinovka:
          out += rightInt(rows[p].total, 5) + rightReal(rows[p].result, 10, 3) + " IMP";
          break;
        case TournamentKind::instant:
          out += rightInt(rows[p].total, 11);
          break;
        default:
          out += rightReal(rows[p].result, 9, 2) + " %";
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
  writeTitle(out, title, "");
  out += kCrLf;
  out += "Rank   No          Pair                             ";
  for (const CombinedSession& s : sessions) out += "Sess." + rightInt(s.round, 2) + " ";
  out += "   Result";
  out += kCrLf;
  out += kCrLf;
  const std::vector<RankedRow> rows = rankCombined(kind, sessions, weightByBoards);
  for (std::size_t p = 0; p < rows.size(); ++p) {
    if (isPercentKind(kind) && !(rows[p].result > 0)) continue;
    out += rowStart(rows, p, names);
    for (double r : rows[p].sessionResults) out += rightReal(r, 8, 2);
    out += rightReal(rows[p].result, 10, 2);
    out += kCrLf;
  }
  return out;
}

}  // namespace turnaj
