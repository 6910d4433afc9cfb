// The names file JMENA.TXT: a number and a name on each line that has one.
#include "reports/names_file.h"

#include <string_view>

#include "core/text_fields.h"
#include "platform/number_parse.h"
#include "platform/text_file.h"

namespace turnaj {

using namespace text;

NamesFile::NamesFile(const std::string& bytes) : fromFile_(true) {
  TextFile file = decodeTextFile(bytes);
  encoding_ = file.encoding;
  for (const std::string& line : file.lines) {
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
      if (parseWordInteger(rest.substr(start, end - start), number)) {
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
  return leftText(cutText(printable(trimBlanks(it->second)), kNameField - 1, encoding_), kNameField,
                  encoding_);
}

std::string NamesFile::name(int number) const {
  auto it = names_.find(number);
  return it == names_.end() ? std::string() : std::string(trimBlanks(it->second));
}

NamesFile loadNames(Files& files, const std::string& tournamentFile) {
  std::optional<std::string> text =
      files.readText(findInputFile(files, kNamesFileName, tournamentFile));
  return text ? NamesFile(*text) : NamesFile();
}

std::string missingNamesNote() { return std::string("Bez jmen: ") + kNamesFileName + " nenalezen"; }

}  // namespace turnaj
