#pragma once
// Turns the bytes a terminal sends into keys in the PC's form (an ordinary key as its code, an
// extended key as code 0 and its scan code). Pure: the terminal's own key strings (from
// terminfo) are passed in, and whether more bytes may still follow is the caller's to say, so
// that every case can be tested byte by byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace turnaj {

// Scan code given for an extended key the program has no use for (the key reader turns it
// into 0).
constexpr std::uint8_t kUnknownScan = 0;

struct KeyString {
  std::string bytes;
  RawKey key;
};

// The terminfo capabilities the console looks up, with the key each one names.
struct TerminfoKey {
  const char* capName;
  RawKey key;
};
const std::vector<TerminfoKey>& terminfoKeys();

struct DecodeStep {
  enum class Kind {
    kNeedMore,  // the bytes so far may be the start of a longer sequence
    kKey,       // `key` was decoded from the first `consumed` bytes
    kDropped,   // the first `consumed` bytes are a character the PC set lacks, and no letter
  };
  Kind kind = Kind::kNeedMore;
  RawKey key{};
  std::size_t consumed = 0;
};

class KeyDecoder {
 public:
  // Strings that do not start with Esc are left out: single control bytes are the program's
  // control-letter keys whatever terminfo calls them.
  explicit KeyDecoder(const std::vector<KeyString>& terminalKeys = {});

  // Decodes the first key of `input`. `inputQuiet` says that no more bytes came within the
  // Esc timeout, so a lone Esc or a sequence cut short must be decided now.
  DecodeStep decode(std::string_view input, bool inputQuiet) const;

  // Buffered use: bytes as they arrive, then keys one by one (consumed from the buffer).
  void feed(std::string_view bytes) { pending_.append(bytes); }
  bool hasPending() const { return !pending_.empty(); }
  DecodeStep next(bool inputQuiet);

 private:
  DecodeStep decodeEscape(std::string_view input, bool inputQuiet) const;

  std::vector<KeyString> terminalKeys_;
  std::string pending_;
};

}  // namespace turnaj
