// The whole program on the scripted console and files in memory, from its command line on:
// the sample tournament is there, the input may put other files beside it, and the rest of
// the input is typed. Whatever is typed and whatever the files hold, the run ends or waits for
// a key (never stalls, a timeout tells), a tournament file keeps every record its header
// promises, and no control character of the data reaches the print file or the printer.
//
// Input: the command line (words, or an empty line for none); then any number of files, each
// "@@ NAME SIZE" on a line of its own followed by SIZE bytes; then the keys in the scripted
// console's notation ("42{Enter}{PgDn}").
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "app/app.h"
#include "core/tournament_file.h"
#include "fuzz_input.h"
#include "platform/memory_files.h"
#include "platform/scripted_console.h"

namespace turnaj::fuzz {
namespace {

class CollectingPrinter : public Printer {
 public:
  bool print(const std::string& text) override {
    jobs.push_back(text);
    return true;
  }
  std::vector<std::string> jobs;
};

const std::map<std::string, std::string>& sample() {
  static const std::map<std::string, std::string> files = [] {
    std::map<std::string, std::string> out;
    for (const char* name : {"DEMO.LIS", "DEMO.PNU", "DEMO1.ROZ", "DEMO2.ROZ", "JMENA.TXT"}) {
      std::ifstream in(std::string(TURNAJ_EXAMPLES) + name, std::ios::binary);
      out[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
  }();
  return files;
}

std::vector<std::string> words(const std::string& line) {
  std::istringstream s(line);
  std::vector<std::string> out;
  for (std::string w; s >> w;) out.push_back(w);
  return out;
}

// The extension of a file name in capitals, without its dot.
std::string extension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext;
}

// A file only the output channel writes: not one of the tournament's own.
bool printFileName(const std::string& name) {
  const std::string ext = extension(name);
  return !name.empty() && ext != "LIS" && ext != "KOR" && ext.rfind("VY", 0) != 0 &&
         ext.rfind("IV", 0) != 0;
}

}  // namespace
}  // namespace turnaj::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace turnaj;
  using namespace turnaj::fuzz;
  FuzzInput in(data, size);
  const std::vector<std::string> args = words(in.line());
  MemoryFiles files;
  for (const auto& [name, bytes] : sample()) files.data[name] = bytes;
  std::string script = in.rest();
  while (script.rfind("@@ ", 0) == 0) {
    FuzzInput rest(reinterpret_cast<const std::uint8_t*>(script.data()), script.size());
    const std::vector<std::string> head = words(rest.line().substr(3));
    if (head.size() != 2 || head[1].size() > 7 ||
        head[1].find_first_not_of("0123456789") != std::string::npos) {
      return 0;
    }
    const std::string bytes = rest.take(std::stoul(head[1]));
    files.data[head[0]] = bytes;
    script = rest.rest();
  }
  ScriptedConsole console;
  try {
    console.type(script);
  } catch (const std::exception&) {
    return 0;  // not a script: nothing typed
  }
  const std::map<std::string, std::string> before = files.data;

  FixedClock clock{DateTime{24, 12, 2026, 21, 30}};
  CollectingPrinter printer;
  App app(console, files, clock, printer);
  try {
    app.run(args);
  } catch (const ScriptExhausted&) {
  }

  // The tournament file, if it held every record its header promises, still does. (A print file
  // of the same name, which the director may choose, appends text after them.)
  auto whole = [](const std::string& bytes) {
    if (bytes.size() < kRecordSize) return false;
    Record header{};
    std::copy_n(bytes.begin(), kRecordSize, header.begin());
    return tournamentFormatOk(decodeHeader(header), bytes.size() / kRecordSize);
  };
  auto was = before.find(app.tournament.fileName);
  if (was != before.end() && whole(was->second)) {
    auto now = files.data.find(was->first);
    check(now != files.data.end() && whole(now->second), "the tournament file not torn");
  }
  for (const std::string& job : printer.jobs)
    check(onlyLineEndsBelowBlank(job), "no control character in a printer job");
  const std::string& printFile = app.tournament.header.printFileName;
  auto now = files.data.find(printFile);
  if (printFileName(printFile) && now != files.data.end()) {
    auto printed = before.find(printFile);
    const std::string old = printed == before.end() ? std::string() : printed->second;
    if (now->second.rfind(old, 0) == 0)
      check(onlyLineEndsBelowBlank(std::string_view(now->second).substr(old.size())),
            "no control character in the print file");
  }
  return 0;
}
