#pragma once
// The one reader of the text files a director prepares outside the program (names, movement,
// corrections, deal files): it tells their encoding and splits them into lines.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/text_encoding.h"

namespace turnaj {

struct TextFile {
  TextEncoding encoding = TextEncoding::cp437;
  std::vector<std::string> lines;  // in `encoding`, without their line ends

  // The lines in code page 437, one byte per character, for readers that find numbers,
  // keywords and short texts by their columns and keep them as the program's own text.
  std::vector<std::string> cp437Lines() const;
};

// The file's bytes as lines: a UTF-8 byte-order mark at the start is skipped, the encoding is
// detectEncoding's, and lines end as splitLines says (CR LF or LF, a trailing Ctrl+Z ignored).
TextFile decodeTextFile(std::string_view bytes);

// Reads and decodes a file, found in any letter case (resolveNameCase); nullopt when it cannot
// be opened or read.
std::optional<TextFile> readTextFile(Files& files, const std::string& path);

}  // namespace turnaj
