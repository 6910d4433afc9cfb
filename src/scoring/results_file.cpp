// The round's two results files: the matchpoint view (".VY") and the IMP view (".IV").
#include "scoring/results_file.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string_view>

#include "core/text_fields.h"
#include "platform/number_parse.h"

namespace turnaj {

using namespace text;

namespace {

constexpr const char* kMatchpointExtension = ".VY";
constexpr const char* kImpExtension = ".IV";
// The header lines before the data lines.
constexpr std::size_t kHeaderLines = 7;

// The file name the listings read and the search for rounds both ask here, so they agree on the
// extension.
bool readsImpFiles(const Tournament& t) {
  const TournamentKind k = t.header.tournamentKind();
  return k == TournamentKind::skupinovka || k == TournamentKind::instant;
}

std::string fileName(const Tournament& t, const char* extension, int round) {
  return tournamentBaseName(t.fileName) + extension + std::to_string(round);
}

std::string headerLines(const Tournament& t, DateTime when, const char* columns) {
  std::string out;
  auto line = [&out](const std::string& s) { out += s + "\r\n"; };
  // The title is one line whatever the header holds: its readers count the lines.
  line(printable(t.header.name));
  // Day, month and minute carry no leading zeros, so five past ten is written 10:5. writtenAt
  // splits the line into words and does not depend on their width.
  line(std::to_string(when.day) + "." + std::to_string(when.month) + "." +
       std::to_string(when.year) + rightInt(when.hour, 6) + ":" + std::to_string(when.minute));
  line(rightInt(t.header.sectionCount, 3) + "   sekci");
  // parseResultsFile takes the round count from the first word of the fourth line, so this line
  // has to keep its place and begin with the number.
  line(rightInt(t.header.roundCount, 3) + "   kol  ");
  line(rightInt(t.currentRound, 3) + ".   kolo  ");
  line(rightInt(t.header.boardCount, 3) + "   rozdani");
  line(columns);
  return out;
}

// Appended in place: a full round has a thousand of these lines.
void appendDataLine(std::string& out, int number, long long total, double result,
                    const ContestantTotal& c) {
  appendRightInt(out, number, 5);
  appendRightInt(out, total, 8);
  appendRightReal(out, result, 15, 4, ZeroSign::kept);
  appendRightInt(out, c.boardsPlayed, 6);
  // seatCount is stored North, South, East, West, while the columns run North, East, South, West;
  // hence the order 0, 2, 1, 3.
  for (std::size_t seat : {0, 2, 1, 3}) appendRightInt(out, c.seatCount[seat], 4);
  out += "\r\n";
}

// The sum of the closing line is kept in full, not cut to 16 bits.
std::string closingLine(long long sum) {
  // Number and board count are 0, which no contestant's line has: those start at 1 and need a
  // board played. The four words are enough for parseResultsFile to keep this as a line too.
  return rightInt(0, 5) + rightInt(sum, 8) + rightInt(0, 15) + rightInt(0, 6) + "\r\n";
}

// Line 2 as headerLines writes it: "21.12.2026    10:5".
std::optional<DateTime> writtenAt(std::string line) {
  // With the separators blanked, the example above falls into the words 21, 12, 2026, 10 and 5.
  // The parameter is a copy, so the caller's line stays as it was.
  for (char& c : line)
    if (c == '.' || c == ':') c = ' ';
  const std::vector<std::string_view> w = words(line);
  long v[5] = {};
  if (w.size() != 5) return std::nullopt;
  for (std::size_t k = 0; k < 5; ++k)
    if (!parseWordInteger(w[k], v[k])) return std::nullopt;
  const DateTime d{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                   static_cast<int>(v[3]), static_cast<int>(v[4])};
  // Each field is checked on its own and the year not at all: day 31 passes in month 2, hour 24 is
  // refused.
  if (d.day < 1 || d.day > 31 || d.month < 1 || d.month > 12 || d.hour < 0 || d.hour > 23 ||
      d.minute < 0 || d.minute > 59)
    return std::nullopt;
  return d;
}

StorageOutcome writeFile(Files& files, const std::string& name, const std::string& text) {
  if (files.replaceText(name, text)) return {};
  return systemFailure(StorageFailure::writeFailed, name);
}

}  // namespace

std::string matchpointFileName(const Tournament& t, int round) {
  return fileName(t, kMatchpointExtension, round);
}

std::string impFileName(const Tournament& t, int round) {
  return fileName(t, kImpExtension, round);
}

std::string resultsFileName(const Tournament& t, int round) {
  return readsImpFiles(t) ? impFileName(t, round) : matchpointFileName(t, round);
}

// Only names ending in a round number count, so a copy such as T.VY1.BAK is not taken for a
// round.
std::vector<int> roundsWithResultsFiles(Files& files, const Tournament& t) {
  const std::string base = tournamentBaseName(t.fileName);
  const std::string prefix =
      fileNamePart(base) + (readsImpFiles(t) ? kImpExtension : kMatchpointExtension);
  std::vector<int> rounds;
  for (const std::string& name : files.findFiles(directoryPart(base), prefix + "*")) {
    // The prefix is cut off by its length, not compared, so its letter case in the found name does
    // not matter here.
    const std::string suffix = name.substr(prefix.size());
    // At most four digits keep the number within int, and the digit test spares std::stoi a text
    // it would throw on. The lambda takes unsigned char because std::isdigit is undefined for
    // negative values other than EOF.
    if (suffix.empty() || suffix.size() > 4 ||
        !std::all_of(suffix.begin(), suffix.end(),
                     [](unsigned char c) { return std::isdigit(c); })) {
      continue;
    }
    const int r = std::stoi(suffix);
    if (r >= 1) rounds.push_back(r);
  }
  std::sort(rounds.begin(), rounds.end());
  // T.VY1 and T.VY01 both give round 1. std::unique drops only neighbouring duplicates, so the
  // sort has to come first.
  rounds.erase(std::unique(rounds.begin(), rounds.end()), rounds.end());
  return rounds;
}

std::string formatMatchpointFile(const Tournament& t, const ContestantTotals& totals,
                                 DateTime when) {
  std::string out = headerLines(t, when, "Cislo    TPSbody     TPSProc  rozd.  N   E   S   W");
  long long sum = 0;
  // Record 0 is left out of both the lines and the sum.
  for (int i = 1; i <= kMaxContestant; ++i) {
    const ContestantTotal& c = totals[static_cast<std::size_t>(i)];
    // Added before the test for boards played, so the closing sum also holds points that a
    // correction gave to a contestant without a board, who gets no line.
    sum += c.matchpointTotal;
    // Whoever played is listed, a pair that lost every comparison too.
    if (c.boardsPlayed > 0) appendDataLine(out, i, c.matchpointTotal, c.percentResult, c);
  }
  return out + closingLine(sum);
}

std::string formatImpFile(const Tournament& t, const ContestantTotals& totals, DateTime when) {
  std::string out = headerLines(t, when, "Cislo    IMPbody     IMPPrum  rozd.  N   E   S   W");
  long long sum = 0;
  for (int i = 1; i <= kMaxContestant; ++i) {
    const ContestantTotal& c = totals[static_cast<std::size_t>(i)];
    sum += c.impTotal;
    // The line has the same shape as in the matchpoint file, with the IMP total and average in the
    // total and result columns, so one parser reads both files.
    if (c.boardsPlayed > 0) appendDataLine(out, i, c.impTotal, c.impAverage, c);
  }
  return out + closingLine(sum);
}

StorageOutcome writeResultsFiles(Files& files, const Clock& clock, const Tournament& t,
                                 const ContestantTotals& totals) {
  // The clock is read once, so both files of a run carry the same time.
  const DateTime when = clock.now();
  const int round = t.currentRound;
  // A listing must never be printed from an older file: the first failure ends the run.
  StorageOutcome written =
      writeFile(files, matchpointFileName(t, round), formatMatchpointFile(t, totals, when));
  if (!written.ok()) return written;
  return writeFile(files, impFileName(t, round), formatImpFile(t, totals, when));
}

// Takes what the text offers: a short or damaged file gives default fields and fewer lines, not a
// failure. An unreadable time leaves only the written field empty.
ResultsFileData parseResultsFile(const std::string& text) {
  ResultsFileData d;
  const std::vector<std::string> lines = splitLines(text);
  if (!lines.empty()) d.title = lines[0];
  if (lines.size() >= 2) d.written = writtenAt(lines[1]);
  if (lines.size() >= 4) {
    // For a line such as "  5   kol  " the first word gives 5; when it is missing or no number,
    // roundCount stays 0.
    std::vector<std::string_view> w = words(lines[3]);
    long count = 0;
    if (!w.empty() && parseWordInteger(w[0], count)) d.roundCount = static_cast<int>(count);
  }
  for (std::size_t i = kHeaderLines; i < lines.size(); ++i) {
    std::vector<std::string_view> w = words(lines[i]);
    ResultsFileLine line;
    long number = 0, boards = 0;
    // A blank or foreign line is skipped without ending the reading, so the good lines after it
    // still count.
    if (w.size() < 4 || !parseWordInteger(w[0], number) || !parseWordInteger(w[1], line.total) ||
        !parseWordReal(w[2], line.result) || !parseWordInteger(w[3], boards)) {
      continue;
    }
    line.number = static_cast<int>(number);
    line.boards = static_cast<int>(boards);
    // The seat counts are optional. The closing line has none and keeps four zeros, and a word
    // that is no number leaves just its own seat at 0.
    for (std::size_t s = 0; s < 4 && 4 + s < w.size(); ++s) {
      long seat = 0;
      if (parseWordInteger(w[4 + s], seat)) line.seats[s] = static_cast<int>(seat);
    }
    d.lines.push_back(line);
  }
  return d;
}

std::optional<ResultsFileData> readResultsFile(Files& files, const Tournament& t, int round) {
  const std::optional<std::string> text =
      files.readText(resolveNameCase(files, resultsFileName(t, round)));
  if (!text) return std::nullopt;
  return parseResultsFile(*text);
}

std::vector<CombinedSession> readCombinedSessions(Files& files, const Tournament& t,
                                                  const std::vector<int>& rounds) {
  std::vector<CombinedSession> sessions;
  sessions.reserve(rounds.size());
  // A round whose file cannot be read still gets its entry, so the sessions match the given rounds
  // in number and order.
  for (int r : rounds) sessions.push_back({r, readResultsFile(files, t, r)});
  return sessions;
}

}  // namespace turnaj
