/*
 * Provides what a table needs to enter its results: the address of the server and a code for each
 * table, the codes kept in a text file beside the tournament. sessionTableCodes reads that file
 * through parseTableCodes, fills the gaps for the tables of the plan and writes the whole map back
 * through formatTableCodes only when a code was added. The SessionCodes it returns answer by
 * section and table, the session being fixed by then.
 */
#include "movement/table_entry.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "platform/network.h"
#include "platform/number_parse.h"

namespace turnaj {

std::string tableEntryAddress(const std::string& host, int port,
                              const std::vector<std::string>& machineAddresses) {
  std::string shown = host;
  if (shown.empty() || shown == "0.0.0.0")
    shown = machineAddresses.empty() ? "127.0.0.1" : machineAddresses.front();
  return "http://" + shown + ":" + std::to_string(port) + "/";
}

std::string defaultTableEntryAddress() {
  return tableEntryAddress("", kTableEntryPort, machineIpv4Addresses());
}

std::string tableCodesFileName(const Tournament& t) {
  return tournamentBaseName(t.fileName) + ".KOD";
}

namespace {

bool isCode(const std::string& s) {
  return s.size() == kTableCodeDigits &&
         std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; });
}

// Numbers outside 1 to 9999 count as unreadable, so a 0 in the file never becomes part of a key.
std::optional<int> positive(const std::string& s) {
  long n = 0;
  if (!parseInteger(s, n) || n < 1 || n > 9999) return std::nullopt;
  return static_cast<int>(n);
}

}  // namespace

TableCodes parseTableCodes(const std::string& text) {
  TableCodes codes;
  for (const std::string& line : splitLines(text)) {
    std::istringstream in(line);
    std::string session, section, table, code, more;
    // Exactly four fields make a line; a fifth drops it. "1 A 3 123456" is kept under session 1,
    // section 1, table 3, but "1 A 3 12345" fails isCode.
    if (!(in >> session >> section >> table >> code) || (in >> more)) continue;
    const std::optional<int> s = positive(session), t = positive(table);
    if (!s || !t || section.size() != 1 || section[0] < 'A' || section[0] > 'Z' || !isCode(code))
      continue;
    codes[{*s, section[0] - 'A' + 1, *t}] = code;
  }
  return codes;
}

std::string formatTableCodes(const TableCodes& codes) {
  std::string out;
  for (const auto& [key, code] : codes)
    out += std::to_string(key.session) + " " + sectionLetter(key.section) + " " +
           std::to_string(key.table) + " " + code + "\r\n";
  return out;
}

std::string SessionCodes::code(int section, int table) const {
  const auto it = codes.find({section, table});
  return it == codes.end() ? "" : it->second;
}

SessionCodes sessionTableCodes(Files& files, const Tournament& t, int session,
                               const RoundPlan& plan, const std::function<std::string()>& newCode) {
  SessionCodes out;
  const std::string name = resolveNameCase(files, tableCodesFileName(t));
  TableCodes kept;
  if (files.exists(name)) {
    const std::optional<std::string> text = files.readText(name);
    if (!text) {
      // Codes that cannot be read are never written over: the cards on the tables hold them.
      out.storage = {StorageFailure::readFailed, name};
      return out;
    }
    kept = parseTableCodes(*text);
  }
  bool added = false;
  for (const SectionPlan& s : plan.sections)
    for (const TablePlan& table : s.tables) {
      // kept also holds the other sessions' codes, which must stay in it because the file is
      // replaced whole. Indexing adds an empty entry for a table without a code, and the reference
      // puts the new code straight into that map.
      std::string& code = kept[{session, s.section, table.table}];
      if (code.empty()) {
        code = newCode();
        if (!isCode(code)) {
          out.storage = {StorageFailure::writeFailed, name};
          return out;
        }
        added = true;
      }
      out.codes[{s.section, table.table}] = code;
    }
  if (!added) return out;
  if (!files.replaceText(name, formatTableCodes(kept))) {
    out.storage = {StorageFailure::writeFailed, name};
    // Even the codes that were already in the file are withheld here.
    out.codes.clear();
    return out;
  }
  out.written = true;
  return out;
}

}  // namespace turnaj
