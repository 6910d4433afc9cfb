#include "app/options.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "platform/files.h"
#include "platform/number_parse.h"

namespace turnaj {

namespace {

// The arguments after an option, read one by one.
class ArgReader {
 public:
  ArgReader(const std::vector<std::string>& args, std::size_t next) : args_(args), next_(next) {}
  bool atEnd() const { return next_ >= args_.size(); }
  const std::string& take() { return args_[next_++]; }

 private:
  const std::vector<std::string>& args_;
  std::size_t next_;
};

std::string lowered(std::string s) {
  std::ranges::transform(s, s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

std::optional<int> wholeNumber(const std::string& text) {
  long value = 0;
  // A count that no int holds is no count the program has a movement for either.
  if (!parseInteger(text, value) || value < -1000000 || value > 1000000) return std::nullopt;
  return static_cast<int>(value);
}

std::string withUsage(const std::string& why) { return why + "; " + kMovementUsage; }

std::string notANumber(const std::string& what, const std::string& text) {
  return what + " " + text + ": neni cislo";
}

bool badArguments(Options& o, const std::string& why) {
  o.run = RunKind::badArguments;
  o.error = why;
  return false;
}

bool readKind(const std::string& text, MovementOptions& m) {
  const std::string kind = lowered(text);
  m.evenTablesGiven = kind == "mitchell-skip" || kind == "mitchell-share";
  m.request.kind = kind == "howell" ? MovementKind::howell : MovementKind::mitchell;
  m.request.evenTables = kind == "mitchell-share" ? EvenTables::share : EvenTables::skip;
  return kind == "mitchell" || kind == "howell" || m.evenTablesGiven;
}

bool parseMovement(ArgReader& in, Options& o) {
  MovementOptions& m = o.movement;
  std::vector<std::string> positional;
  while (!in.atEnd()) {
    const std::string& arg = in.take();
    if (arg == "--sections" || arg == "--first") {
      if (in.atEnd()) return badArguments(o, withUsage(arg + " bez hodnoty"));
      const std::string& value = in.take();
      const std::optional<int> n = wholeNumber(value);
      if (!n) return badArguments(o, notANumber(arg, value));
      (arg == "--sections" ? m.request.sections : m.request.firstNumber) = *n;
    } else if (arg.starts_with("--")) {
      return badArguments(o, withUsage("neznama volba " + arg));
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 4) return badArguments(o, std::string("pouziti: ") + kMovementUsage);
  if (!readKind(positional[0], m))
    return badArguments(o, withUsage("neznamy druh stridani " + positional[0]));
  const std::optional<int> pairs = wholeNumber(positional[1]);
  if (!pairs) return badArguments(o, notANumber("pocet paru", positional[1]));
  const std::optional<int> boards = wholeNumber(positional[2]);
  if (!boards) return badArguments(o, notANumber("krabic na kolo", positional[2]));
  m.request.pairs = *pairs;
  m.request.boardsPerRound = *boards;
  m.fileName = positional[3];
  // As in the dialogue: a name without an extension is a movement file.
  if (fileNamePart(m.fileName).find('.') == std::string::npos) m.fileName += ".PNU";
  return true;
}

bool parsePublish(ArgReader& in, Options& o) {
  std::vector<std::string> positional;
  while (!in.atEnd()) {
    const std::string& arg = in.take();
    if (arg.starts_with("--"))
      return badArguments(o, "neznama volba " + arg + "; " + kPublishUsage);
    positional.push_back(arg);
  }
  if (positional.size() < 2 || positional.size() > 3)
    return badArguments(o, std::string("pouziti: ") + kPublishUsage);
  PublishOptions& p = o.publish;
  p.folder = positional[0];
  p.fileName = positional[1];
  // As at the start of the director's run: a name without an extension is a tournament file.
  if (fileNamePart(p.fileName).find('.') == std::string::npos) p.fileName += ".LIS";
  if (positional.size() == 3) {
    const std::optional<int> round = wholeNumber(positional[2]);
    if (!round || *round < 1)
      return badArguments(o, "kolo " + positional[2] + ": neni cislo kola; " + kPublishUsage);
    p.round = *round;
  }
  return true;
}

// The options that name a run of their own, each reading the arguments after it.
struct RunOption {
  std::string_view name;
  RunKind run;
  bool (*parse)(ArgReader&, Options&);
};

constexpr RunOption kRunOptions[] = {
    {"--movement", RunKind::movement, parseMovement},
    {"--publish", RunKind::publish, parsePublish},
};

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
  Options o;
  if (!args.empty()) {
    for (const RunOption& option : kRunOptions) {
      if (args.front() != option.name) continue;
      o.run = option.run;
      ArgReader in(args, 1);
      option.parse(in, o);
      return o;
    }
  }
  o.terminalArgs = args;
  return o;
}

}  // namespace turnaj
