#include "platform/scripted_console.h"

#include <cctype>
#include <map>

namespace turnaj {

namespace {

const std::map<std::string, RawKey, std::less<>>& namedKeys() {
  static const std::map<std::string, RawKey, std::less<>> keys = {
      {"Enter", {13, 0}},
      {"Esc", {27, 0}},
      {"Tab", {9, 0}},
      {"BS", {8, 0}},
      {"Del", {0, scan::kDel}},
      {"Ins", {0, scan::kIns}},
      {"Left", {0, scan::kLeft}},
      {"Right", {0, scan::kRight}},
      {"Up", {0, scan::kUp}},
      {"Down", {0, scan::kDown}},
      {"Home", {0, scan::kHome}},
      {"End", {0, scan::kEnd}},
      {"PgUp", {0, scan::kPgUp}},
      {"PgDn", {0, scan::kPgDn}},
      {"C-Left", {0, scan::kCtrlLeft}},
      {"C-Right", {0, scan::kCtrlRight}},
      {"C-PgUp", {0, scan::kCtrlPgUp}},
      {"C-PgDn", {0, scan::kCtrlPgDn}},
      {"Other", {0, 30}},
  };
  return keys;
}

}  // namespace

std::vector<RawKey> parseKeyScript(std::string_view script) {
  std::vector<RawKey> out;
  for (std::size_t i = 0; i < script.size(); ++i) {
    char c = script[i];
    if (c == '{' && i + 1 < script.size() && script[i + 1] == '{') {
      out.push_back({'{', 0});
      ++i;
      continue;
    }
    if (c == '}' && i + 1 < script.size() && script[i + 1] == '}') {
      out.push_back({'}', 0});
      ++i;
      continue;
    }
    if (c != '{') {
      out.push_back({static_cast<std::uint8_t>(c), 0});
      continue;
    }
    std::size_t end = script.find('}', i);
    if (end == std::string_view::npos) throw std::invalid_argument("unclosed { in key script");
    std::string_view name = script.substr(i + 1, end - i - 1);
    i = end;
    if (auto it = namedKeys().find(name); it != namedKeys().end()) {
      out.push_back(it->second);
    } else if (name.size() == 3 && name[0] == 'C' && name[1] == '-' &&
               std::isalpha(static_cast<unsigned char>(name[2]))) {
      out.push_back({static_cast<std::uint8_t>(std::tolower(name[2]) - 'a' + 1), 0});
    } else if (name.size() >= 2 && name[0] == 'F') {
      int n = std::stoi(std::string(name.substr(1)));
      if (n < 1 || n > 10) throw std::invalid_argument("bad function key in key script");
      out.push_back({0, static_cast<std::uint8_t>(scan::kF1 + n - 1)});
    } else {
      throw std::invalid_argument("unknown key name in key script: " + std::string(name));
    }
  }
  return out;
}

void ScriptedConsole::type(std::string_view script) {
  for (RawKey k : parseKeyScript(script)) keys_.push_back(k);
}

RawKey ScriptedConsole::readKey() {
  // What a terminal's wait would have run before the key came.
  runWaitWork();
  if (keys_.empty()) throw ScriptExhausted();
  RawKey k = keys_.front();
  keys_.pop_front();
  return k;
}

}  // namespace turnaj
