// Corrections per round in memory and the corrections file beside the tournament file.
#include "scoring/corrections.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>

#include "core/text_fields.h"
#include "platform/files.h"
#include "platform/text_file.h"

namespace turnaj {

using namespace text;

namespace {

constexpr const char* kHeading = "Pair Sess  Board Points TScore %       Reason";
constexpr int kReasonLength = 40;

void skipBlanks(const std::string& s, std::size_t& pos) {
  while (pos < s.size() && isBlank(s[pos])) ++pos;
}

// An optional sign and decimal digits, blanks before it skipped; stops at the next blank.
bool readInteger(const std::string& s, std::size_t& pos, long& value) {
  skipBlanks(s, pos);
  std::size_t p = pos;
  if (p < s.size() && (s[p] == '+' || s[p] == '-')) ++p;
  const std::size_t digits = p;
  while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) ++p;
  if (p == digits || p - digits > 9) return false;
  if (p < s.size() && !isBlank(s[p])) return false;
  value = std::strtol(s.substr(pos, p - pos).c_str(), nullptr, 10);
  pos = p;
  return true;
}

// A decimal real: sign, digits with an optional fraction, an optional exponent.
bool readReal(const std::string& s, std::size_t& pos, double& value) {
  skipBlanks(s, pos);
  std::size_t p = pos;
  auto digitsAt = [&](std::size_t& q) {
    const std::size_t from = q;
    while (q < s.size() && std::isdigit(static_cast<unsigned char>(s[q]))) ++q;
    return q - from;
  };
  if (p < s.size() && (s[p] == '+' || s[p] == '-')) ++p;
  std::size_t mantissa = digitsAt(p);
  if (p < s.size() && s[p] == '.') {
    ++p;
    mantissa += digitsAt(p);
  }
  if (mantissa == 0) return false;
  if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
    ++p;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) ++p;
    if (digitsAt(p) == 0) return false;
  }
  if (p < s.size() && !isBlank(s[p])) return false;
  errno = 0;
  value = std::strtod(s.substr(pos, p - pos).c_str(), nullptr);
  if (errno == ERANGE) return false;
  pos = p;
  return true;
}

bool inRange(long v, long lo, long hi) { return v >= lo && v <= hi; }

// One line of the file; false when it does not parse or a value is out of range.
bool parseLine(const std::string& line, int roundCount, Correction& c) {
  std::size_t pos = 0;
  long contestant, round, board, pts, top;
  double percent;
  if (!readInteger(line, pos, contestant) || !readInteger(line, pos, round) ||
      !readInteger(line, pos, board) || !readInteger(line, pos, pts) ||
      !readInteger(line, pos, top) || !readReal(line, pos, percent)) {
    return false;
  }
  constexpr long kMin16 = std::numeric_limits<std::int16_t>::min();
  constexpr long kMax16 = std::numeric_limits<std::int16_t>::max();
  if (!inRange(contestant, 0, kMaxContestant) || !inRange(round, 1, roundCount) ||
      !inRange(board, 0, kMaxBoards) || !inRange(pts, kMin16, kMax16) ||
      !inRange(top, kMin16, kMax16)) {
    return false;
  }
  // The reason starts after the separator blanks (and any the director typed before it), so
  // a reason of the full 40 characters survives.
  skipBlanks(line, pos);
  c.contestant = static_cast<int>(contestant);
  c.round = static_cast<int>(round);
  c.board = static_cast<int>(board);
  c.adjustPoints = static_cast<int>(pts);
  c.topScore = static_cast<int>(top);
  c.adjustPercent = percent;
  c.reason = cutText(std::string_view(line).substr(pos), kReasonLength);
  return true;
}

// Files written before fields were kept apart stand in fixed columns, and a field that filled
// its width touched the one before it (points of -10000 after board 5 read "5-10000", a
// percentage of 100000.00 after top 24 "24100000.00"). The line read with a blank put at each
// column's end; only a line of that shape, the percentage's point in its column.
constexpr std::size_t kColumnEnds[] = {3, 9, 15, 21, 27, 36};
constexpr std::size_t kPercentPoint = 33;

bool parseColumns(const std::string& line, int roundCount, Correction& c) {
  const std::size_t last = kColumnEnds[std::size(kColumnEnds) - 1];
  if (line.size() < last || line[kPercentPoint] != '.') return false;
  if (line.size() > last && !isBlank(line[last])) return false;
  std::string apart;
  std::size_t from = 0;
  for (std::size_t end : kColumnEnds) {
    apart += line.substr(from, end - from);
    apart += ' ';
    from = end;
  }
  apart += line.substr(from);
  return parseLine(apart, roundCount, c);
}

bool blankLine(const std::string& line) { return trimBlanks(line).empty(); }

}  // namespace

void resetCorrections(Corrections& c, Files& files, const Tournament& t) {
  c.lists.clear();
  c.built = false;
  c.unsaved = false;
  c.readFailed = false;
  c.badLines.clear();
  c.firstBadLineNumber = 0;
  c.badLinesReported = false;
  // A tournament carried over from another system may have its file in capitals.
  c.fileName = resolveNameCase(files, tournamentBaseName(t.fileName) + ".kor");
  c.fileExists = files.exists(c.fileName);
}

StorageOutcome loadCorrections(Files& files, Corrections& c, const Tournament& t) {
  if (c.built) return {};
  c.lists.assign(static_cast<std::size_t>(t.header.roundCount) + 1, {});
  c.badLines.clear();
  c.firstBadLineNumber = 0;
  c.badLinesReported = false;
  c.readFailed = false;
  if (c.fileExists) {
    std::optional<std::string> text = files.readText(c.fileName);
    if (!text) {
      // The lists stay unbuilt: saving them now would wipe the director's corrections.
      c.readFailed = true;
      return systemFailure(StorageFailure::readFailed, c.fileName);
    }
    parseCorrectionsFile(*text, t.header.roundCount, c);
  }
  c.built = true;
  if (c.badLines.empty()) return {};
  c.badLinesReported = true;
  return {StorageFailure::badLine, c.fileName, c.firstBadLineNumber};
}

StorageOutcome saveCorrections(Files& files, Corrections& c) {
  if (!c.built || c.readFailed || (!c.badLines.empty() && !c.badLinesReported)) {
    return {StorageFailure::refused, c.fileName};
  }
  if (!files.replaceText(c.fileName, formatCorrectionsFile(c))) {
    return systemFailure(StorageFailure::writeFailed, c.fileName);
  }
  c.fileExists = true;
  c.unsaved = false;
  return {};
}

void addCorrection(Corrections& c, int contestant, int round, int board, int points, int top,
                   double percent, const std::string& reason) {
  if (round < 1) return;
  if (static_cast<std::size_t>(round) >= c.lists.size()) {
    c.lists.resize(static_cast<std::size_t>(round) + 1);
  }
  Correction corr;
  corr.contestant = contestant;
  corr.round = round;
  corr.board = board;
  corr.adjustPoints = points;
  corr.topScore = top;
  corr.adjustPercent = percent;
  corr.reason = reason;
  c.round(round).push_back(std::move(corr));
}

void removeAutomaticCorrections(Corrections& c, int round) {
  if (round < 1 || static_cast<std::size_t>(round) >= c.lists.size()) return;
  c.round(round).remove_if(
      [](const Correction& k) { return !k.reason.empty() && k.reason[0] == '#'; });
}

std::string formatCorrectionLine(const Correction& c) {
  // A field that fills its width gets a blank before it all the same, so that fields never run
  // together: every value the editor takes reads back as it was written.
  auto apart = [](std::string field) { return field.front() == ' ' ? field : ' ' + field; };
  return rightInt(c.contestant, 3) + apart(rightInt(c.round, 6)) + apart(rightInt(c.board, 6)) +
         apart(rightInt(c.adjustPoints, 6)) + apart(rightInt(c.topScore, 6)) +
         apart(rightReal(c.adjustPercent, 9, 2, ZeroSign::kept)) + "  " +
         cutText(c.reason, kReasonLength);
}

std::string formatCorrectionsFile(const Corrections& c) {
  std::string out = std::string(kHeading) + "\r\n";
  for (std::size_t r = 1; r < c.lists.size(); ++r) {
    for (const Correction& corr : c.lists[r]) out += formatCorrectionLine(corr) + "\r\n";
  }
  // Lines that could not be read stay in the file as they were, for the director to mend.
  for (const std::string& bad : c.badLines) out += bad + "\r\n";
  // A file that is valid UTF-8 with a byte above 127 is read as UTF-8. Reasons in the PC
  // character set can happen to be that (a box-drawing character and an accented letter can
  // make the UTF-8 of another letter): such a file is written in UTF-8 instead, which reads
  // back as the same letters.
  if (detectEncoding(out) == TextEncoding::utf8) out = toUtf8(out, TextEncoding::cp437);
  return out;
}

void parseCorrectionsFile(const std::string& text, int roundCount, Corrections& c) {
  c.lists.assign(static_cast<std::size_t>(std::max(roundCount, 0)) + 1, {});
  c.badLines.clear();
  c.firstBadLineNumber = 0;
  // The reasons are kept, and written back, in the program's own character set.
  const std::vector<std::string> lines = decodeTextFile(text).cp437Lines();
  for (std::size_t i = 1; i < lines.size(); ++i) {  // line 1 is the heading
    const std::string& line = lines[i];
    if (blankLine(line)) continue;
    Correction corr;
    if (parseLine(line, roundCount, corr) || parseColumns(line, roundCount, corr)) {
      c.round(corr.round).push_back(std::move(corr));
    } else {
      if (c.badLines.empty()) c.firstBadLineNumber = static_cast<int>(i) + 1;
      c.badLines.push_back(line);
    }
  }
}

}  // namespace turnaj
