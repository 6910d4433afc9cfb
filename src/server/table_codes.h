#pragma once
// The tables' codes: six random digits per table of the session being served, kept in a file
// beside the tournament (its base name with ".KOD") so that a restart shows the same codes and
// the cards on the tables stay valid. A new session (another round) gets new codes; a code
// given anew (a lost card) raises the table's generation, which ends the logins made with the
// old one.
//
// The file, one line each, CR LF: "KOLO <round>", then "<section letter> <table> <code>
// <generation>".
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/storage_outcome.h"
#include "core/tournament.h"
#include "platform/files.h"
#include "server/table_desk.h"

namespace turnaj::server {

struct CodeBook {
  int round = 0;
  std::map<std::pair<std::string, int>, TableCode> codes;  // (section letter, table)

  std::optional<TableCode> code(const TableRef& table) const;
};

std::string codesFileName(const Tournament& t);
// Six digits from the system's random source, each of the million equally likely; nothing when
// the system gives no random bytes.
std::optional<std::string> randomCode();

std::string formatCodes(const CodeBook& book);
// A line that cannot be read is passed over; its table gets a new code.
CodeBook parseCodes(const std::string& text);

// The codes of the round's tables: those of the file when it holds this round, new ones for
// the tables it lacks (all of them for another round), the file written when anything is new.
// writeFailed when it cannot be written: the codes would not survive a restart.
StorageOutcome loadCodes(Files& files, const Tournament& t,
                         const std::vector<SectionTables>& sections, CodeBook& book);
// A new code for the table, written at once; the book is unchanged when it cannot be.
StorageOutcome renewCode(Files& files, const Tournament& t, CodeBook& book, const TableRef& table);

}  // namespace turnaj::server
