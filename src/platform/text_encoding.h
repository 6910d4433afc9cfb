#pragma once
// The two encodings text arrives in: code page 437, the PC character set of the program's own
// files, screens and typed text, and UTF-8, in which today's editors save the files a director
// prepares (names with Czech letters that code page 437 has no byte for).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace turnaj {

enum class TextEncoding { cp437, utf8 };

// Well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// One character of UTF-8 text, at a byte of it: its code point and its length in bytes. A byte
// that starts no well-formed sequence is a character of its own, one byte long and not valid.
struct Utf8Character {
  char32_t c = 0;
  std::size_t length = 1;
  bool valid = true;
};
Utf8Character utf8CharacterAt(std::string_view text, std::size_t at);

// The encoding of a file's bytes: UTF-8 when they are valid UTF-8 and hold at least one byte
// above 127, otherwise code page 437 (so a plain ASCII file reads exactly as it always has).
TextEncoding detectEncoding(std::string_view bytes);

// Characters, as a reader sees them: one byte each in code page 437; in UTF-8 one per code
// point, a combining mark (U+0300..U+036F) counting with the letter before it. Text tagged UTF-8
// that is not well formed counts each stray byte as one character.
int characterCount(std::string_view text, TextEncoding encoding);
// How many bytes the first `count` characters take; a UTF-8 sequence is never split, and the
// combining marks of the last character taken stay with it.
std::size_t characterPrefix(std::string_view text, int count, TextEncoding encoding);

// A character in code page 437: its byte where the set has it, else its plain letter (c caron
// as c, R caron as R), a dash or quote as its ASCII one; none for anything else.
std::optional<std::uint8_t> cp437Character(char32_t c);

// Text in code page 437. A UTF-8 character the set has is its byte; a letter it lacks becomes
// its plain letter (c caron as c, R caron as R), a dash or quote its ASCII one; a combining
// mark is left out and anything else becomes "?". Each character takes one byte, so columns
// count as they did in the file.
std::string toCp437(std::string_view text, TextEncoding from);
// Text in UTF-8: code page 437 bytes above 127 become their glyphs, ASCII stays.
std::string toUtf8(std::string_view text, TextEncoding from);
std::string convertText(std::string_view text, TextEncoding from, TextEncoding to);
// Text in Windows-1250, the code page of Czech Windows (the federation's files): a character the
// page has is its byte, a letter it lacks its plain letter as in toCp437, anything else "?".
std::string toWindows1250(std::string_view text, TextEncoding from);

}  // namespace turnaj
