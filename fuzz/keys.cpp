// The key decoder fed the terminal's bytes in chunks: however the bytes are cut up on their
// way, the keys are the same as from all of them at once; every step takes at least one byte,
// and once the input is quiet nothing waits for more (no stall).
#include <cstdint>
#include <vector>

#include "fuzz_input.h"
#include "platform/key_decoder.h"

namespace turnaj::fuzz {
namespace {

// The strings an xterm sends for the keys the console looks up.
std::vector<KeyString> xtermKeys() {
  return {{"\x1bOP", {0, 59}},     {"\x1bOQ", {0, 60}},     {"\x1bOR", {0, 61}},
          {"\x1bOS", {0, 62}},     {"\x1b[15~", {0, 63}},   {"\x1b[17~", {0, 64}},
          {"\x1b[18~", {0, 65}},   {"\x1b[19~", {0, 66}},   {"\x1b[20~", {0, 67}},
          {"\x1b[21~", {0, 68}},   {"\x1bOH", {0, 71}},     {"\x1bOF", {0, 79}},
          {"\x1b[5~", {0, 73}},    {"\x1b[6~", {0, 81}},    {"\x1b[2~", {0, 82}},
          {"\x1b[3~", {0, 83}},    {"\x1bOA", {0, 72}},     {"\x1bOB", {0, 80}},
          {"\x1bOD", {0, 75}},     {"\x1bOC", {0, 77}},     {"\x1b[1;5D", {0, 115}},
          {"\x1b[1;5C", {0, 116}}, {"\x1b[5;5~", {0, 132}}, {"\x1b[6;5~", {0, 118}}};
}

struct Decoded {
  std::vector<RawKey> keys;
  std::size_t dropped = 0;
  bool operator==(const Decoded&) const = default;
};

void take(KeyDecoder& d, bool quiet, Decoded& out) {
  while (d.hasPending()) {
    const DecodeStep s = d.next(quiet);
    if (s.kind == DecodeStep::Kind::kNeedMore) {
      check(!quiet, "quiet input decided at once");
      return;
    }
    check(s.consumed >= 1, "every step takes a byte");
    if (s.kind == DecodeStep::Kind::kKey) {
      out.keys.push_back(s.key);
    } else {
      ++out.dropped;
    }
  }
}

Decoded decodeInChunks(const std::string& bytes, const std::vector<std::size_t>& cuts) {
  KeyDecoder d(xtermKeys());
  Decoded out;
  std::size_t from = 0;
  for (std::size_t cut : cuts) {
    d.feed(bytes.substr(from, cut - from));
    take(d, false, out);
    from = cut;
  }
  d.feed(bytes.substr(from));
  take(d, false, out);
  take(d, true, out);
  check(!d.hasPending(), "nothing left once quiet");
  return out;
}

}  // namespace
}  // namespace turnaj::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace turnaj::fuzz;
  FuzzInput in(data, size);
  // The first byte cuts the rest into chunks of 1 to 8 bytes.
  std::uint32_t state = in.byte();
  const std::string bytes = in.rest();
  std::vector<std::size_t> cuts;
  for (std::size_t at = 0;;) {
    state = state * 1103515245u + 12345u;
    at += 1 + (state >> 16) % 8;
    if (at >= bytes.size()) break;
    cuts.push_back(at);
  }
  check(decodeInChunks(bytes, cuts) == decodeInChunks(bytes, {}), "the same keys however cut");
  return 0;
}
