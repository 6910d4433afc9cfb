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
  // Made from a file that was there; a default one stands for no names file at all.
  bool fromFile() const { return fromFile_; }

 private:
  std::map<int, std::string> names_;
  bool fromFile_ = false;
  TextEncoding encoding_ = TextEncoding::cp437;
};

// The names file, the one the names list prints: of the current directory, else beside the
// tournament file.
NamesFile loadNames(Files& files, const std::string& tournamentFile);
// What the feedback line says when the names file is missing: "Bez jmen: JMENA.TXT nenalezen".
std::string missingNamesNote();

}  // namespace turnaj
