#include "app/options.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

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

bool readMovement(const RunArguments& a, Options& o) {
  MovementOptions& m = o.movement;
  for (const auto& [option, value] : a.values) {
    const std::optional<int> n = wholeNumber(value);
    if (!n) return badArguments(o, notANumber(option, value));
    (option == "--sections" ? m.request.sections : m.request.firstNumber) = *n;
  }
  const std::vector<std::string>& positional = a.positional;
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
constexpr std::string_view kPublishValueOptions[] = {"--lang"};
constexpr std::string_view kPublishFlagOptions[] = {"--by-direction", "--one-field"};

constexpr RunOption kRunOptions[] = {
    {"--movement", RunKind::movement, kMovementUsage, kMovementValueOptions, {}, readMovement},
    {"--publish", RunKind::publish, kPublishUsage, kPublishValueOptions, kPublishFlagOptions,
     readPublish},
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
  bool optionsEnded = false;
  for (std::size_t i = first; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || !isOption(arg)) {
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
    } else if (run != nullptr &&
               std::ranges::find(run->valueOptions, arg) != std::end(run->valueOptions)) {
      if (i + 1 == args.size()) {
        badArguments(o, arg + " bez hodnoty; " + run->usage);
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
    return o;
  }
  o.run = run->run;
  run->read(*a, o);
  return o;
}

std::string usageText() {
  // At most 15 lines of 79 columns, so that the whole of it stays on a terminal's screen.
  return "pouziti: turnaj [SOUBOR.LIS]\n"
         "         turnaj --publish SLOZKA SOUBOR.LIS [KOLO] [--lang cs|en]\n"
         "                [--by-direction|--one-field]\n"
         "         turnaj --cards SLOZKA SOUBOR.LIS [KOLO]\n"
         "         turnaj --movement mitchell|mitchell-skip|mitchell-share|howell\n"
         "                PARY KRABIC [--sections N] [--first CISLO] SOUBOR.PNU\n"
         "Vyhodnoceni turnaje v bridzi na terminalu; bez SOUBORU se program zepta.\n"
         "  --publish      vyhodnoti KOLO (jinak posledni zapsane) a zapise do SLOZKY\n"
         "                 stranky, PBN a soubor pro svaz, bez terminalu; --lang en\n"
         "                 anglicky, --by-direction po linkach, --one-field jednim polem\n"
         "  --cards        zapise do SLOZKY karty stolu a paru KOLA (jinak posledniho\n"
         "                 s nactenym stridanim) k tisku, bez terminalu\n"
         "  --movement     zapise standardni stridani do SOUBORU.PNU, bez terminalu\n"
         "  -h, --help     tato napoveda (navod: man turnaj);  -V, --version  verze\n"
         "  --             konec voleb: turnaj -- -x.LIS otevre soubor -x.LIS\n";
}

std::string versionText() { return std::string("turnaj ") + kVersion; }

}  // namespace turnaj
