#include "platform/text_encoding.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/memory_files.h"
#include "platform/text_file.h"

namespace turnaj {
namespace {

constexpr TextEncoding kCp437 = TextEncoding::cp437;
constexpr TextEncoding kUtf8 = TextEncoding::utf8;

TEST(TextEncoding, FileIsUtf8OnlyWhenValidAndAboveAscii) {
  struct Case {
    std::string bytes;
    TextEncoding expected;
  };
  const Case cases[] = {
      {"  1 Novak - Svoboda\r\n", kCp437},  // ASCII reads as it always has
      {"", kCp437},
      {"  2 Dvo\u0159\u00E1k - \u010Cern\u00FD\r\n", kUtf8},
      {"\xEF\xBB\xBF  1 Novak\r\n", kUtf8},  // the byte-order mark says so
      {"\U0001F0A1 \u2660", kUtf8},          // four- and three-byte letters
      {"  3 Dvo\x82k\r\n", kCp437},          // e acute of code page 437: a lone continuation
      {"\x8F\x82", kCp437},
      {"\xC3", kCp437},              // cut off at the end
      {"\xC3\xA9\xC3", kCp437},      // valid at first, not at the end
      {"\xC0\xAF", kCp437},          // an overlong "/"
      {"\xE0\x80\xAF", kCp437},      // overlong in three bytes
      {"\xED\xA0\x80", kCp437},      // a surrogate
      {"\xF4\x90\x80\x80", kCp437},  // above U+10FFFF
      {"\xC9\xCD\xCD\xBB", kCp437},  // box drawing of code page 437
  };
  for (const Case& c : cases) EXPECT_EQ(detectEncoding(c.bytes), c.expected) << c.bytes;
}

// Letters, not bytes: a decomposed letter (c and a combining caron) is one, and a cut never
// leaves half a letter behind.
TEST(TextEncoding, CharactersAreCountedAndCutWhole) {
  struct Case {
    std::string text;
    TextEncoding encoding;
    int count;
    int cutAt;
    std::string cut;
  };
  const Case cases[] = {
      {"Dvo\u0159\u00E1k", kUtf8, 6, 4, "Dvo\u0159"},
      {"Dvo\u0159\u00E1k", kCp437, 8, 4, "Dvo\xC5"},  // the same bytes taken as code page 437
      {"\u010Cern\u00FD", kUtf8, 5, 1, "\u010C"},
      {"c\u030Cerny", kUtf8, 5, 1, "c\u030C"},  // the mark stays with its letter
      {"\U0001F0A1x", kUtf8, 2, 1, "\U0001F0A1"},
      {"abc", kUtf8, 3, 5, "abc"},
      {"abc", kUtf8, 3, 0, ""},
      {"abc", kUtf8, 3, -1, ""},
      {"a\xFF"
       "b",
       kUtf8, 3, 2, "a\xFF"},  // a stray byte is a character of its own
      {"Dvo\x82k", kCp437, 5, 4, "Dvo\x82"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(characterCount(c.text, c.encoding), c.count) << c.text;
    EXPECT_EQ(std::string(c.text, 0, characterPrefix(c.text, c.cutAt, c.encoding)), c.cut)
        << c.text;
  }
}

TEST(TextEncoding, Utf8InTheProgramsCharacterSet) {
  const std::pair<std::string, std::string> cases[] = {
      {"Novak - Svoboda\r\n", "Novak - Svoboda\r\n"},
      {"Dvo\u0159\u00E1k", "Dvor\xA0k"},  // a in the set, r caron not
      {"\u010Cern\u00FD \u0160t\u011Bp\u00E1nek", "Cerny Step\xA0nek"},
      {"\u017Dup\u010D\u016F \u0148 \u010F \u0165 \u011A\u0158\u0164\u010E\u0147",
       "Zupcu n d t ERTDN"},
      {"\u00E9\u00C9\u00FC\u00C4\u00F6\u00DF\u00A0", "\x82\x90\x81\x8E\x94\xE1\xFF"},
      {"\u2550\u2554\u00B1", "\xCD\xC9\xF1"},  // glyphs of the set map back to its bytes
      {"c\u030Cerny\u0301", "cerny"},          // combining marks are left out
      {"Nov\u00E1k \u2013 \u201ESvoboda\u201C", "Nov\xA0k - \"Svoboda\""},
      {"\u20AC \u4E2D \U0001F0A1", "? ? ?"},  // nothing near in the set
      {"\u0080\u009F", "??"},                 // C1 controls are no text
      {"\xFFx", "?x"},                        // not UTF-8 after all: one "?" per stray byte
  };
  for (const auto& [utf8, cp437] : cases) {
    EXPECT_EQ(toCp437(utf8, kUtf8), cp437) << utf8;
    // Every character one byte, so columns count as they did in the file.
    EXPECT_EQ(static_cast<int>(toCp437(utf8, kUtf8).size()), characterCount(utf8, kUtf8));
  }
  EXPECT_EQ(toCp437("Dvo\x82k", kCp437), "Dvo\x82k");
}

TEST(TextEncoding, ConversionsBetweenTheTwo) {
  EXPECT_EQ(toUtf8("Dvo\x82k \xCD", kCp437), "Dvo\u00E9k \u2550");
  EXPECT_EQ(toUtf8("Dvo\u0159\u00E1k", kUtf8), "Dvo\u0159\u00E1k");
  EXPECT_EQ(convertText("Dvo\x82k", kCp437, kCp437), "Dvo\x82k");
  EXPECT_EQ(convertText("Dvo\x82k", kCp437, kUtf8), "Dvo\u00E9k");
  EXPECT_EQ(convertText("Dvo\u00E9k", kUtf8, kCp437), "Dvo\x82k");
  EXPECT_EQ(convertText("Dvo\u00E9k", kUtf8, kUtf8), "Dvo\u00E9k");
  // Every byte of the set survives the way there and back.
  std::string all;
  for (int b = 32; b < 256; ++b) all.push_back(static_cast<char>(b));
  all.erase(127 - 32, 1);  // the house: a glyph, but no character a file would hold
  EXPECT_EQ(toCp437(toUtf8(all, kCp437), kUtf8), all);
}

TEST(TextFile, DecodedWithItsEncodingAndWithoutTheByteOrderMark) {
  struct Case {
    std::string bytes;
    TextEncoding encoding;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"\xEF\xBB\xBF"
       "000\r\nA\r\n",
       kUtf8,
       {"000", "A"}},
      {"\xEF\xBB\xBF", kUtf8, {}},
      {"  2 Dvo\u0159\u00E1k\n  3 \u010Cern\u00FD\r\n\x1a",
       kUtf8,
       {"  2 Dvo\u0159\u00E1k", "  3 \u010Cern\u00FD"}},
      {"  3 Dvo\x82k\r\n\r\n  4 X", kCp437, {"  3 Dvo\x82k", "", "  4 X"}},
  };
  for (const Case& c : cases) {
    const TextFile file = decodeTextFile(c.bytes);
    EXPECT_EQ(file.encoding, c.encoding) << c.bytes;
    EXPECT_EQ(file.lines, c.lines) << c.bytes;
  }
  const TextFile utf8 = decodeTextFile(" 12 Dvo\u0159\u00E1k\r\n");
  EXPECT_EQ(utf8.cp437Lines(), std::vector<std::string>{" 12 Dvor\xA0k"});
  const TextFile cp437 = decodeTextFile(" 12 Dvo\x82k\r\n");
  EXPECT_EQ(cp437.cp437Lines(), std::vector<std::string>{" 12 Dvo\x82k"});
}

TEST(TextFile, ReadInAnyLetterCase) {
  MemoryFiles files;
  files.data["dir/jmena.txt"] = "  1 \u010Cern\u00FD\r\n";
  std::optional<TextFile> file = readTextFile(files, "dir/JMENA.TXT");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->encoding, kUtf8);
  EXPECT_EQ(file->lines, std::vector<std::string>{"  1 \u010Cern\u00FD"});
  files.failReads.insert("dir/jmena.txt");
  EXPECT_FALSE(readTextFile(files, "dir/JMENA.TXT"));
  EXPECT_FALSE(readTextFile(files, "dir/NONE.TXT"));
}

}  // namespace
}  // namespace turnaj

namespace turnaj {

TEST(Windows1250, CzechLettersAreTheirBytesAndOthersTheirPlainLetters) {
  struct Case {
    std::string in;
    TextEncoding from;
    std::string out;
  } cases[] = {
      {"Dvo\u0159\u00e1k - \u010cern\u00fd", TextEncoding::utf8,
       "Dvo\xf8\xe1k - \xc8"
       "ern\xfd"},
      {"\u0165\u010f\u0148\u016f\u011b\u0161\u017e", TextEncoding::utf8,
       "\x9d\xef\xf2\xf9\xec\x9a\x9e"},
      {"\u00c5se \u00d8stby", TextEncoding::utf8, "Ase Ostby"},  // not in the page
      {"c\u030c", TextEncoding::utf8, "c"},                      // a mark alone has no byte
      // No byte and no plain letter, or no character at all: "?".
      {"\u20a7 5 \u20ac \u2603 \xff", TextEncoding::utf8, "? 5 \x80 ? ?"},
      {"\x9e", TextEncoding::cp437, "?"},
      {"Andr\x82 M\x81ller", TextEncoding::cp437,
       "Andr\xe9 M\xfc"
       "ller"},
      {"plain; ASCII", TextEncoding::cp437, "plain; ASCII"},
  };
  for (const Case& c : cases) EXPECT_EQ(toWindows1250(c.in, c.from), c.out) << c.in;
}

}  // namespace turnaj
