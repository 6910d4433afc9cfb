#pragma once
// What every fuzz target shares: the fuzzer's bytes taken apart from the front, and the check
// of an invariant, which aborts so that libFuzzer keeps the input as a reproducer (and the
// replay of saved inputs fails).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace turnaj::fuzz {

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size)
      : rest_(reinterpret_cast<const char*>(data), size) {}

  // The next byte, 0 when none is left.
  std::uint8_t byte() {
    if (rest_.empty()) return 0;
    const auto b = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return b;
  }
  // A number in lo..hi from the next byte.
  int inRange(int lo, int hi) { return lo + byte() % (hi - lo + 1); }
  // The text up to the next line end (which is dropped), or all that is left.
  std::string line() {
    const std::size_t end = rest_.find('\n');
    std::string out(rest_.substr(0, end));
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return out;
  }
  // Up to n bytes.
  std::string take(std::size_t n) {
    std::string out(rest_.substr(0, n));
    rest_.remove_prefix(out.size());
    return out;
  }
  std::string rest() {
    std::string out(rest_);
    rest_ = {};
    return out;
  }
  bool empty() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// A broken invariant: what broke, then the end.
inline void check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

// No byte of data reaches a report as a control character: CR only before LF, LF only after
// CR, nothing else below 32 and no 127.
inline bool onlyLineEndsBelowBlank(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (b == '\n' && i > 0 && text[i - 1] == '\r') continue;
    if (b < 32 || b == 127) return false;
  }
  return true;
}

}  // namespace turnaj::fuzz
