#pragma once
// The names file: the contestants' names by their numbers, as the listings print them.
#include <map>
#include <string>

#include "platform/files.h"
#include "platform/text_encoding.h"

namespace turnaj {

inline constexpr const char* kNamesFileName = "JMENA.TXT";
// The width of a name field in the listings.
inline constexpr int kNameField = 40;

// The names file (JMENA.TXT): the first line with a number gives that number's name. The file
// may be UTF-8 or code page 437; its names stay in its own encoding.
class NamesFile {
 public:
  NamesFile() = default;  // no names file: every name field is blank
  explicit NamesFile(const std::string& bytes);
  // The name field (kNameField characters): trimmed, a name of 40 or more letters cut to its
  // first 39.
  std::string field(int number) const;
  // The name itself, trimmed and whole, in the file's encoding; empty when there is none.
  std::string name(int number) const;
  TextEncoding encoding() const { return encoding_; }

 private:
  std::map<int, std::string> names_;
  TextEncoding encoding_ = TextEncoding::cp437;
};

// The names file of the current directory, the one the names list prints.
NamesFile loadNames(Files& files);

}  // namespace turnaj
