// The round's two results files: the matchpoint view (".VY") and the IMP view (".IV").
#include <functional>

#include "core/text_fields.h"
#include "scoring/scoring_run.h"

namespace turnaj {

using namespace text;

namespace {

std::string headerLines(const Tournament& t, DateTime when, const char* columns) {
  std::string out;
  auto line = [&out](const std::string& s) { out += s + "\r\n"; };
  // The title is one line whatever the header holds: its readers count the lines.
  line(printable(t.header.name));
  line(std::to_string(when.day) + "." + std::to_string(when.month) + "." +
       std::to_string(when.year) + rightInt(when.hour, 6) + ":" + std::to_string(when.minute));
  line(rightInt(t.header.sectionCount, 3) + "   sekci");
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
  for (std::size_t seat : {0, 2, 1, 3}) appendRightInt(out, c.seatCount[seat], 4);
  out += "\r\n";
}

// The sum of the closing line is kept in full, not cut to 16 bits.
std::string closingLine(long long sum) {
  return rightInt(0, 5) + rightInt(sum, 8) + rightInt(0, 15) + rightInt(0, 6) + "\r\n";
}

StorageOutcome writeFile(Files& files, const std::string& name, const std::string& text) {
  if (files.replaceText(name, text)) return {};
  return systemFailure(StorageFailure::writeFailed, name);
}

}  // namespace

std::string matchpointFileName(const Tournament& t, int round) {
  return tournamentBaseName(t.fileName) + ".VY" + std::to_string(round);
}

std::string impFileName(const Tournament& t, int round) {
  return tournamentBaseName(t.fileName) + ".IV" + std::to_string(round);
}

std::string formatMatchpointFile(const Tournament& t, const ContestantTotals& totals,
                                 DateTime when) {
  std::string out = headerLines(t, when, "Cislo    TPSbody     TPSProc  rozd.  N   E   S   W");
  long long sum = 0;
  for (int i = 1; i <= kMaxContestant; ++i) {
    const ContestantTotal& c = totals[static_cast<std::size_t>(i)];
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
    if (c.boardsPlayed > 0) appendDataLine(out, i, c.impTotal, c.impAverage, c);
  }
  return out + closingLine(sum);
}

StorageOutcome writeResultsFiles(Files& files, const Clock& clock, const Tournament& t,
                                 const ContestantTotals& totals) {
  const DateTime when = clock.now();
  const int round = t.currentRound;
  // A listing must never be printed from an older file: the first failure ends the run.
  StorageOutcome written =
      writeFile(files, matchpointFileName(t, round), formatMatchpointFile(t, totals, when));
  if (!written.ok()) return written;
  return writeFile(files, impFileName(t, round), formatImpFile(t, totals, when));
}

}  // namespace turnaj
