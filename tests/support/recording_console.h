#pragma once
// A scripted console that keeps the screen as it stood before every key read, so a test can
// see message boxes that have since put back what they covered.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scripted_console.h"

namespace turnaj::testing {

class RecordingConsole : public ScriptedConsole {
 public:
  using ScriptedConsole::ScriptedConsole;
  RawKey readKey() override {
    auto action = before.find(seen.size());
    if (action != before.end()) action->second();
    seen.push_back(lastPresented);
    return ScriptedConsole::readKey();
  }
  std::vector<TextScreen> seen;
  // Things that happen to the world just before the n-th key (from 0) is read.
  std::map<std::size_t, std::function<void()>> before;
};

}  // namespace turnaj::testing
