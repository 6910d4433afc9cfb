#pragma once
// Console for tests: keys come from a script, bells are counted, the last presented screen is
// kept. When the script runs out it throws ScriptExhausted, so a test never waits for a key.
//
// Script syntax: plain characters stand for themselves; braces name a key: {Enter} {Esc}
// {Tab} {BS} {Del} {Ins} {Left} {Right} {Up} {Down} {Home} {End} {PgUp} {PgDn} {F1}..{F10}
// {C-Left} {C-Right} {C-PgUp} {C-PgDn}, {C-a}..{C-z} for control letters, {Other} for an
// unknown extended key, {{ and }} for the braces themselves.
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace turnaj {

struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("key script exhausted") {}
};

std::vector<RawKey> parseKeyScript(std::string_view script);

class ScriptedConsole : public Console {
 public:
  explicit ScriptedConsole(std::string_view script = "") { type(script); }
  void type(std::string_view script);  // appends keys to the script
  void present(const TextScreen& screen) override {
    lastPresented = screen;
    ++presentCount;
  }
  RawKey readKey() override;
  void bell() override { ++bells; }

  std::size_t pendingKeys() const { return keys_.size(); }

  int bells = 0;
  int presentCount = 0;
  TextScreen lastPresented;

 private:
  std::deque<RawKey> keys_;
};

}  // namespace turnaj
