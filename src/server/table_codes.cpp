/*
 * Keeps the tables' codes in step with a text file: codes are drawn at random, formatted, parsed
 * back and looked up by section and table. loadCodes merges the file's book with the tables of the
 * round, and renewCode replaces one entry. Both build a complete new book, write it when it
 * differs, and hand it to the caller only after the write has succeeded, so the codes in memory
 * never run ahead of the file.
 */
#include "server/table_codes.h"

#include <cstdint>
#include <sstream>

#include "platform/number_parse.h"
#include "server/table_logins.h"

namespace turnaj::server {

namespace {

constexpr std::uint32_t kCodes = 1000000;

std::optional<long> number(const std::string& word) {
  long value = 0;
  if (!parseInteger(word, value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<TableCode> CodeBook::code(const TableRef& table) const {
  const auto it = codes.find({table.section, table.table});
  if (it == codes.end()) return std::nullopt;
  return it->second;
}

std::string codesFileName(const Tournament& t) { return tournamentBaseName(t.fileName) + ".KOD"; }

std::optional<std::string> randomCode() {
  // The largest multiple of a million below 2^32 bounds the draw, so no code is likelier.
  constexpr std::uint32_t kLimit = UINT32_MAX - UINT32_MAX % kCodes;
  for (;;) {
    const std::optional<Token> bytes = randomToken();
    if (!bytes) return std::nullopt;
    for (std::size_t i = 0; i + 4 <= bytes->size(); i += 4) {
      const std::uint32_t value = (std::uint32_t{(*bytes)[i]} << 24) |
                                  (std::uint32_t{(*bytes)[i + 1]} << 16) |
                                  (std::uint32_t{(*bytes)[i + 2]} << 8) | (*bytes)[i + 3];
      // kLimit is 4294000000. The 967296 values from there up would give the codes 000000 to
      // 967295 one chance more than the rest, so they are passed over. A token holds four draws; a
      // new one is fetched when all four fail.
      if (value >= kLimit) continue;
      std::string code = std::to_string(value % kCodes);
      // to_string drops leading zeros, so 4207 is padded to 004207.
      return std::string(6 - code.size(), '0') + code;
    }
  }
}

std::string formatCodes(const CodeBook& book) {
  std::string out = "KOLO " + std::to_string(book.round) + "\r\n";
  for (const auto& [key, code] : book.codes)
    out += key.first + " " + std::to_string(key.second) + " " + code.code + " " +
           std::to_string(code.generation) + "\r\n";
  return out;
}

CodeBook parseCodes(const std::string& text) {
  CodeBook book;
  bool first = true;
  for (const std::string& line : splitLines(text)) {
    std::istringstream words(line);
    std::string a, b, c, d, more;
    words >> a >> b >> c >> d >> more;
    // The first line is taken as the header whatever it holds. An unreadable one leaves the round
    // at 0, which loadCodes compares with the current round.
    if (first) {
      first = false;
      const auto round = number(b);
      if (a == "KOLO" && round && c.empty()) book.round = static_cast<int>(*round);
      continue;
    }
    const auto table = number(b);
    const auto generation = number(d);
    const bool sixDigits = c.size() == 6 && c.find_first_not_of("0123456789") == std::string::npos;
    if (a.size() != 1 || a[0] < 'A' || a[0] > 'Z' || !table || *table < 1 ||
        *table > kLinesPerTraveller || !sixDigits || !generation || *generation < 1 ||
        *generation > 1000000 || !more.empty())
      continue;
    // The limits checked above keep both casts lossless. A table named on two lines keeps the
    // later one.
    book.codes[{a, static_cast<int>(*table)}] = {c, static_cast<int>(*generation)};
  }
  return book;
}

StorageOutcome loadCodes(Files& files, const Tournament& t,
                         const std::vector<SectionTables>& sections, CodeBook& book) {
  const std::string name = codesFileName(t);
  CodeBook kept;
  if (const std::optional<std::string> text = files.readText(name)) kept = parseCodes(*text);
  if (kept.round != t.currentRound) kept = CodeBook{};
  CodeBook made{t.currentRound, {}};
  // With nothing kept the file is written even if no table needs a code, so that it names this
  // round.
  bool changed = kept.codes.empty();
  for (const SectionTables& s : sections) {
    for (int table = 1; table <= s.tables; ++table) {
      // Only the tables of the sections reach the new book. A kept code of another table is left
      // out, though that alone does not rewrite the file.
      if (const std::optional<TableCode> code = kept.code({s.section, table})) {
        made.codes[{s.section, table}] = *code;
        continue;
      }
      const std::optional<std::string> code = randomCode();
      if (!code) return {StorageFailure::writeFailed, name};
      made.codes[{s.section, table}] = {*code, 1};
      changed = true;
    }
  }
  if (changed && !files.replaceText(name, formatCodes(made)))
    return {StorageFailure::writeFailed, name};
  book = std::move(made);
  return {};
}

StorageOutcome renewCode(Files& files, const Tournament& t, CodeBook& book, const TableRef& table) {
  const std::string name = codesFileName(t);
  const std::optional<TableCode> old = book.code(table);
  const std::optional<std::string> code = randomCode();
  if (!old || !code) return {StorageFailure::writeFailed, name};
  CodeBook renewed = book;
  renewed.codes[{table.section, table.table}] = {*code, old->generation + 1};
  if (!files.replaceText(name, formatCodes(renewed))) return {StorageFailure::writeFailed, name};
  book = std::move(renewed);
  return {};
}

}  // namespace turnaj::server
