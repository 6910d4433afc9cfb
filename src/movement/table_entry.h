#pragma once
// The way a table in to entering its results from a phone: the address of the tables' server
// and each table's code. The table cards print them and the server shows and checks them, so
// both come from here.
//
// The codes are six random digits per table and session, kept with the tournament in a text
// file beside it (BASE.KOD), one line a table: "1 A 3 123456" (session, section, table, code).
// A code once handed out stays, so a card printed before the evening and a server started
// later agree, and so do a restart and the cards on the tables; a new session gets new ones.
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/storage_outcome.h"
#include "core/tournament.h"
#include "movement/table_plan.h"
#include "platform/files.h"

namespace turnaj {

// The port the tables' server listens on unless told otherwise.
inline constexpr int kTableEntryPort = 8080;
inline constexpr int kTableCodeDigits = 6;

// "http://HOST:PORT/", the address the phones open. Listening on every address (host empty or
// "0.0.0.0") it is the machine's first own network address, or 127.0.0.1 when it has none.
std::string tableEntryAddress(const std::string& host, int port,
                              const std::vector<std::string>& machineAddresses);
// The same for the server's default, every address on port 8080, with this machine's addresses.
std::string defaultTableEntryAddress();

// "SOUTEZ.KOD" for "SOUTEZ.LIS", in the tournament's folder.
std::string tableCodesFileName(const Tournament& t);

struct TableKey {
  int session = 0, section = 0, table = 0;
  auto operator<=>(const TableKey&) const = default;
};
using TableCodes = std::map<TableKey, std::string>;

// The codes file's text and back; a line that is not "SESSION LETTER TABLE DIGITS" is passed
// over on reading.
TableCodes parseTableCodes(const std::string& text);
std::string formatTableCodes(const TableCodes& codes);

struct SessionCodes {
  StorageOutcome storage;                            // how reading and storing the codes file went
  std::map<std::pair<int, int>, std::string> codes;  // (section, table) -> code
  bool written = false;                              // new codes were stored in the codes file
  std::string code(int section, int table) const;    // empty when the table has none
};

// The codes of every table of the plan in this session: the ones kept, and for a table without
// one a new code from newCode, stored in the codes file before any is handed out. When the
// file cannot be written the new codes are not handed out (nothing printed would hold later).
SessionCodes sessionTableCodes(Files& files, const Tournament& t, int session,
                               const RoundPlan& plan, const std::function<std::string()>& newCode);

}  // namespace turnaj
