// The tables' codes file, whatever it holds: every code read is six digits of a session,
// section and table in range, and what is written of them reads back as the same codes.
#include <cstdint>

#include "fuzz_input.h"
#include "movement/table_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace turnaj;
  using turnaj::fuzz::check;
  turnaj::fuzz::FuzzInput in(data, size);
  const TableCodes codes = parseTableCodes(in.rest());
  for (const auto& [key, code] : codes) {
    check(key.session >= 1 && key.section >= 1 && key.section <= 26 && key.table >= 1,
          "a session, section and table");
    check(code.size() == 6 && code.find_first_not_of("0123456789") == std::string::npos,
          "six digits");
  }
  check(parseTableCodes(formatTableCodes(codes)) == codes, "written as read");
  return 0;
}
