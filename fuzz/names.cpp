// The names file: whatever it holds, every name field of the results listing is 40 characters
// wide with a blank at its end, and neither the field nor the names list lets a control
// character through.
#include <cstdint>

#include "core/text_fields.h"
#include "fuzz_input.h"
#include "platform/text_file.h"
#include "reports/names_file.h"
#include "reports/names_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace turnaj;
  using turnaj::fuzz::check;
  turnaj::fuzz::FuzzInput in(data, size);
  const int asked = static_cast<std::int16_t>(in.byte() | (in.byte() << 8));
  const std::string text = in.rest();

  const NamesFile names(text);
  for (int number : {asked, 0, 1, 2, 7, 12, 99, 500}) {
    const std::string field = names.field(number);
    check(text::textWidth(field, names.encoding()) == 40, "name field of 40 letters");
    check(field.back() == ' ', "a blank before the result");
    check(turnaj::fuzz::onlyLineEndsBelowBlank(field), "no control character in a name");
  }

  const TextFile file = decodeTextFile(text);
  const std::string list = formatNamesList(file);
  check(turnaj::fuzz::onlyLineEndsBelowBlank(list), "no control character in the names list");
  const std::vector<std::string> printed = splitLines(list);
  check(printed.size() == file.lines.size(), "one printed line a line");
  for (const std::string& line : printed)
    check(characterCount(line, file.encoding) <= 255, "a line of at most 255 letters");
  return 0;
}
