// What the publication makes of text from data and of IDCBS.TXT: whatever the bytes, a page's
// text has no markup character and nothing unseen, a link address only the characters an
// address keeps and its escapes, the text of the PBN and federation files is valid UTF-8
// without a control character or line separator (and stays without one in Windows-1250); and
// the IDs read are what the file's lines may hold, the rest named as bad lines in order.
#include <algorithm>
#include <cstdint>

#include "core/tournament.h"
#include "fuzz_input.h"
#include "platform/text_file.h"
#include "publish/characters.h"
#include "publish/html.h"
#include "publish/published_round.h"

namespace turnaj::fuzz {
namespace {

bool unreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

bool isAddress(const std::string& a) {
  static constexpr std::string_view kHex = "0123456789ABCDEF";
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (unreserved(a[i]) || a[i] == '#') continue;
    if (a[i] != '%' || i + 2 >= a.size() || kHex.find(a[i + 1]) == std::string_view::npos ||
        kHex.find(a[i + 2]) == std::string_view::npos)
      return false;
    i += 2;
  }
  return true;
}

bool nothingUnseen(const std::string& utf8) {
  if (!isValidUtf8(utf8)) return false;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x20 || b == 0x7F) return false;
    const auto next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0;
    if (b == 0xC2 && next >= 0x80 && next < 0xA0) return false;  // C1
    if (b == 0xE2 && next == 0x80 && i + 2 < utf8.size() &&
        (utf8[i + 2] == '\xA8' || utf8[i + 2] == '\xA9'))
      return false;  // the line and paragraph separators
  }
  return true;
}

void checkText(const std::string& text, TextEncoding encoding) {
  const std::string escaped = html::escape(text, encoding);
  check(escaped.find_first_of("<>\"'") == std::string::npos, "no markup character in a page");
  check(nothingUnseen(escaped), "a page's text all to be seen");
  check(isAddress(html::address(text, text)), "an address of its characters and escapes");
  const std::string visible = visibleText(text, encoding);
  check(nothingUnseen(visible), "a file's text all to be seen");
  const std::string cp1250 = toWindows1250(visible, TextEncoding::utf8);
  check(std::none_of(cp1250.begin(), cp1250.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }),
        "no control character in Windows-1250");
  check(cp1250.size() <= visible.size(), "a byte at most a character");
}

void checkIds(const std::string& text, bool individual) {
  const FederationIds read = parseFederationIds(text, individual);
  const std::size_t lines = decodeTextFile(text).lines.size();
  for (const auto& [number, ids] : read.ids) {
    check(number >= 1 && number <= kMaxContestant, "a contestant's number");
    check(!ids.empty() && ids.size() <= (individual ? 1u : 2u), "an ID a player");
    for (const std::string& id : ids)
      check(!id.empty() && std::all_of(id.begin(), id.end(), unreserved) &&
                id.find_first_of("-._~") == std::string::npos,
            "an ID of letters and digits");
  }
  check(std::is_sorted(read.badLines.begin(), read.badLines.end()) &&
            std::adjacent_find(read.badLines.begin(), read.badLines.end()) == read.badLines.end(),
        "bad lines in order, each once");
  for (int n : read.badLines)
    check(n >= 1 && static_cast<std::size_t>(n) <= lines, "a bad line of the file");
}

}  // namespace
}  // namespace turnaj::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace turnaj;
  fuzz::FuzzInput in(data, size);
  const std::uint8_t options = in.byte();
  const std::string text = in.rest();
  fuzz::checkText(text, (options & 1) != 0 ? TextEncoding::utf8 : TextEncoding::cp437);
  fuzz::checkIds(text, (options & 2) != 0);
  return 0;
}
