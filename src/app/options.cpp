#include "app/options.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "core/tournament.h"
#include "platform/files.h"
#include "platform/number_parse.h"
#include "turnaj_version.h"

namespace turnaj {

namespace {

// Where every line about an option the program does not know sends the reader.
constexpr const char* kHelpPointer = "; napoveda: turnaj --help";

// A run's arguments once the options are out of them: the options that take a value, with it,
// in the order given, and the rest.
struct RunArguments {
  std::vector<std::pair<std::string, std::string>> values;
  std::vector<std::string> flags;  // the options that take no value, as given
  std::vector<std::string> positional;
};

// The options that name a run of their own: first on the line, each with the options it
// takes a value for and what reads its arguments.
struct RunOption {
  std::string_view name;
  RunKind run;
  const char* usage;
  std::span<const std::string_view> valueOptions;
  std::span<const std::string_view> flagOptions;
  bool (*read)(const RunArguments&, Options&);
};

std::string lowered(std::string s) {
  std::ranges::transform(s, s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// A sign and digits, however many: a number, whether or not any count can be that large.
bool isNumeral(std::string_view text) {
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  return !text.empty() &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); });
}

std::optional<int> wholeNumber(const std::string& text) {
  long value = 0;
  // A count that no int holds is no count the program has a movement for either.
  if (!parseInteger(text, value) || value < -1000000 || value > 1000000) return std::nullopt;
  return static_cast<int>(value);
}

std::string withUsage(const std::string& why) { return why + "; " + kMovementUsage; }

// A count of the movement: the value, or why it cannot be one. Text is no number; a number
// below zero, or larger than any count, is out of the range [low, high] it must be in. A
// number in between that the movement cannot have is left to the plan, which says why.
struct Count {
  const char* what;
  int low, high;
};
std::optional<int> readCount(const Count& c, const std::string& text, std::string& why) {
  const std::optional<int> n = wholeNumber(text);
  if (n && *n >= 0) return n;
  why = std::string(c.what) + " " + text + ": " +
        (isNumeral(text) ? "mimo rozsah " + std::to_string(c.low) + " az " + std::to_string(c.high)
                         : std::string("neni cislo"));
  return std::nullopt;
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

bool readMovement(const RunArguments& a, Options& o) {
  MovementOptions& m = o.movement;
  std::string why;
  for (const auto& [option, value] : a.values) {
    const bool sections = option == "--sections";
    const Count count =
        sections ? Count{"--sections", 1, kMaxSections} : Count{"--first", 1, kMaxContestant};
    const std::optional<int> n = readCount(count, value, why);
    if (!n) return badArguments(o, why);
    (sections ? m.request.sections : m.request.firstNumber) = *n;
  }
  const std::vector<std::string>& positional = a.positional;
  if (positional.size() != 4) return badArguments(o, std::string("pouziti: ") + kMovementUsage);
  if (!readKind(positional[0], m))
    return badArguments(o, withUsage("neznamy druh stridani " + positional[0]));
  const PairsRange range = pairsRange(m.request.kind);
  const std::optional<int> pairs =
      readCount({"pocet paru", range.low, range.high}, positional[1], why);
  if (!pairs) return badArguments(o, why);
  const std::optional<int> boards =
      readCount({"krabic na kolo", 1, kMaxBoards}, positional[2], why);
  if (!boards) return badArguments(o, why);
  m.request.pairs = *pairs;
  m.request.boardsPerRound = *boards;
  m.fileName = positional[3];
  // A folder ("/", "dir/") or nothing at all names no file; ".PNU" would make a hidden one.
  if (fileNamePart(m.fileName).empty())
    return badArguments(o, withUsage("chybi nazev souboru stridani"));
  // As in the dialogue: a name without an extension is a movement file.
  if (fileNamePart(m.fileName).find('.') == std::string::npos) m.fileName += ".PNU";
  return true;
}

// FOLDER FILE.LIS [ROUND], as --publish and --cards take them.
bool readRoundFolder(const RunArguments& a, Options& o, const char* usage, PublishOptions& p) {
  const std::vector<std::string>& positional = a.positional;
  if (positional.size() < 2 || positional.size() > 3)
    return badArguments(o, std::string("pouziti: ") + usage);
  p.folder = positional[0];
  p.fileName = positional[1];
  // As at the start of the director's run: a name without an extension is a tournament file.
  if (fileNamePart(p.fileName).find('.') == std::string::npos) p.fileName += ".LIS";
  if (positional.size() == 3) {
    const std::optional<int> round = wholeNumber(positional[2]);
    if (!round || *round < 1)
      return badArguments(o, "kolo " + positional[2] + ": neni cislo kola; " + usage);
    p.round = *round;
  }
  return true;
}

// The option that tells where to listen, in the terminal's run and in --serve's.
bool readListen(const RunArguments& a, Options& o, const char* usage,
                server::ListenAddress& listen) {
  for (const auto& [name, value] : a.values) {
    const std::optional<server::ListenAddress> address = server::parseListenAddress(value);
    if (!address) return badArguments(o, "--listen " + value + ": neni ADRESA:PORT; " + usage);
    listen = *address;
  }
  return true;
}

bool readServe(const RunArguments& a, Options& o) {
  const std::vector<std::string>& positional = a.positional;
  if (positional.empty() || positional.size() > 2)
    return badArguments(o, std::string("pouziti: ") + kServeUsage);
  ServeOptions& s = o.serve;
  s.fileName = positional[0];
  if (fileNamePart(s.fileName).find('.') == std::string::npos) s.fileName += ".LIS";
  if (positional.size() == 2) {
    const std::optional<int> round = wholeNumber(positional[1]);
    if (!round || *round < 1)
      return badArguments(o, "kolo " + positional[1] + ": neni cislo kola; " + kServeUsage);
    s.round = *round;
  }
  return readListen(a, o, kServeUsage, s.listen);
}

bool readPublish(const RunArguments& a, Options& o) {
  if (!readRoundFolder(a, o, kPublishUsage, o.publish)) return false;
  PublishChoices& choices = o.publish.choices;
  for (const auto& [option, value] : a.values) {
    const std::string language = lowered(value);
    if (language != "cs" && language != "en")
      return badArguments(o, "--lang " + value + ": jazyk je cs nebo en; " + kPublishUsage);
    choices.language = language == "en" ? PageLanguage::english : PageLanguage::czech;
  }
  for (const std::string& flag : a.flags) {
    const FieldChoice choice =
        flag == "--by-direction" ? FieldChoice::byDirection : FieldChoice::oneField;
    if (choices.fields != FieldChoice::automatic && choices.fields != choice)
      return badArguments(
          o, "--by-direction a --one-field se vylucuji; " + std::string(kPublishUsage));
    choices.fields = choice;
  }
  return true;
}

bool readCards(const RunArguments& a, Options& o) {
  return readRoundFolder(a, o, kCardsUsage, o.cards);
}

constexpr std::string_view kMovementValueOptions[] = {"--sections", "--first"};
constexpr std::string_view kServeValueOptions[] = {"--listen"};
constexpr std::string_view kTerminalValueOptions[] = {"--listen"};
constexpr std::string_view kPublishValueOptions[] = {"--lang"};
constexpr std::string_view kPublishFlagOptions[] = {"--by-direction", "--one-field"};

constexpr RunOption kRunOptions[] = {
    {"--movement", RunKind::movement, kMovementUsage, kMovementValueOptions, {}, readMovement},
    {"--publish", RunKind::publish, kPublishUsage, kPublishValueOptions, kPublishFlagOptions,
     readPublish},
    {"--serve", RunKind::serve, kServeUsage, kServeValueOptions, {}, readServe},
    {"--cards", RunKind::cards, kCardsUsage, {}, {}, readCards},
};

const RunOption* runOptionNamed(std::string_view arg) {
  const auto* found = std::ranges::find(kRunOptions, arg, &RunOption::name);
  return found == std::end(kRunOptions) ? nullptr : found;
}

bool isOption(const std::string& arg) { return arg.starts_with('-'); }

// Takes the options out of args from `first` on, for the run (none: the terminal's). Help
// and version end the reading where they stand; whatever else is wrong is said in `o`.
std::optional<RunArguments> readArguments(const std::vector<std::string>& args, std::size_t first,
                                          const RunOption* run, Options& o) {
  RunArguments a;
  const std::span<const std::string_view> valueOptions =
      run != nullptr ? run->valueOptions : std::span<const std::string_view>(kTerminalValueOptions);
  bool optionsEnded = false;
  for (std::size_t i = first; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // In a run of its own a negative number is a value, not an option: its count is wrong.
    if (optionsEnded || !isOption(arg) || (run != nullptr && isNumeral(arg))) {
      a.positional.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "-h" || arg == "--help") {
      o.run = RunKind::help;
      return std::nullopt;
    } else if (arg == "-V" || arg == "--version") {
      o.run = RunKind::version;
      return std::nullopt;
    } else if (runOptionNamed(arg) != nullptr) {
      badArguments(o, "volba " + arg + " patri na zacatek" + kHelpPointer);
      return std::nullopt;
    } else if (std::ranges::find(valueOptions, arg) != valueOptions.end()) {
      if (i + 1 == args.size()) {
        badArguments(o, arg + " bez hodnoty; " + (run != nullptr ? run->usage : kTerminalUsage));
        return std::nullopt;
      }
      a.values.emplace_back(arg, args[++i]);
    } else if (run != nullptr &&
               std::ranges::find(run->flagOptions, arg) != std::end(run->flagOptions)) {
      a.flags.push_back(arg);
    } else {
      badArguments(o, "neznama volba " + arg + kHelpPointer);
      return std::nullopt;
    }
  }
  return a;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
  Options o;
  const RunOption* run = args.empty() ? nullptr : runOptionNamed(args.front());
  std::optional<RunArguments> a = readArguments(args, run != nullptr ? 1 : 0, run, o);
  if (!a) return o;
  if (run == nullptr) {
    o.terminalArgs = std::move(a->positional);
    readListen(*a, o, kTerminalUsage, o.terminalListen);
    return o;
  }
  o.run = run->run;
  run->read(*a, o);
  return o;
}

std::string usageText() {
  // At most 15 lines of 79 columns, so that the whole of it stays on a terminal's screen.
  return "pouziti: turnaj [--listen ADRESA:PORT] [SOUBOR.LIS]\n"
         "         turnaj --publish SLOZKA SOUBOR.LIS [KOLO] [--lang cs|en]\n"
         "                [--by-direction|--one-field]\n"
         "         turnaj --serve SOUBOR.LIS [KOLO] [--listen ADRESA:PORT]\n"
         "         turnaj --cards SLOZKA SOUBOR.LIS [KOLO]\n"
         "         turnaj --movement mitchell|mitchell-skip|mitchell-share|howell\n"
         "                PARY KRABIC [--sections N] [--first CISLO] SOUBOR.PNU\n"
         "Vyhodnoceni turnaje v bridzi na terminalu; bez SOUBORU se program zepta.\n"
         "  --publish      vyhodnoti KOLO: stranky, PBN a soubor svazu; --lang en\n"
         "                 anglicky, --by-direction po linkach, --one-field jednim polem\n"
         "  --serve        zapis u stolu z telefonu hracu (jinak :8080), bez terminalu\n"
         "  --cards        karty stolu a paru KOLA do SLOZKY k tisku, bez terminalu\n"
         "  --movement     zapise standardni stridani do SOUBORU.PNU, bez terminalu\n"
         "  -h, --help     tato napoveda (navod: man turnaj);  -V, --version  verze\n"
         "  --             konec voleb: turnaj -- -x.LIS otevre soubor -x.LIS\n";
}

std::string versionText() { return std::string("turnaj ") + kVersion; }

}  // namespace turnaj
