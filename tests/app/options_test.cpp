// The command line as parseOptions reads it: an argument that starts with "-" is an option up
// to "--", help and version wherever they stand, one line for anything it does not know.
#include "app/options.h"

#include <gtest/gtest.h>

namespace turnaj {

namespace {

const std::string kToHelp = "; napoveda: turnaj --help";

}  // namespace

TEST(Options, FileNamesGoToTheTerminalRunAndDashDashEndsTheOptions) {
  using Args = std::vector<std::string>;
  const std::pair<Args, Args> cases[] = {
      {{}, {}},
      {{"DEMO"}, {"DEMO"}},
      {{"T.LIS", "extra"}, {"T.LIS", "extra"}},
      {{"--", "-x.LIS"}, {"-x.LIS"}},
      {{"--", "--help"}, {"--help"}},
      {{"--", "--publish", "WEB", "T"}, {"--publish", "WEB", "T"}},
      {{"T.LIS", "--", "--"}, {"T.LIS", "--"}},
  };
  for (const auto& [args, files] : cases) {
    const Options o = parseOptions(args);
    EXPECT_EQ(o.run, RunKind::terminal) << o.error;
    EXPECT_EQ(o.terminalArgs, files);
  }
}

TEST(Options, HelpAndVersionWhereverTheyStandBeforeDashDash) {
  using Args = std::vector<std::string>;
  const std::pair<Args, RunKind> cases[] = {
      {{"-h"}, RunKind::help},
      {{"--help"}, RunKind::help},
      {{"T.LIS", "--help"}, RunKind::help},
      {{"--publish", "-h"}, RunKind::help},
      {{"--movement", "howell", "8", "2", "--help"}, RunKind::help},
      {{"-V"}, RunKind::version},
      {{"--version"}, RunKind::version},
      {{"--version", "-x"}, RunKind::version},  // read in order: -x is never reached
      {{"-x", "--version"}, RunKind::badArguments},
  };
  for (const auto& [args, run] : cases) EXPECT_EQ(parseOptions(args).run, run) << args.back();
  EXPECT_EQ(versionText(), std::string("turnaj ") + TURNAJ_VERSION);
}

TEST(Options, AnOptionItDoesNotKnowIsOneLineNamingItAndPointingAtHelp) {
  using Args = std::vector<std::string>;
  const std::pair<Args, std::string> cases[] = {
      {{"-x"}, "neznama volba -x" + kToHelp},
      {{"-"}, "neznama volba -" + kToHelp},
      {{"--movementx"}, "neznama volba --movementx" + kToHelp},
      {{"-x.LIS"}, "neznama volba -x.LIS" + kToHelp},
      {{"T.LIS", "--sections", "2"}, "neznama volba --sections" + kToHelp},
      {{"--publish", "WEB", "T.LIS", "--first", "2"}, "neznama volba --first" + kToHelp},
      {{"--help=x"}, "neznama volba --help=x" + kToHelp},
      {{"T.LIS", "--publish", "WEB", "T.LIS"}, "volba --publish patri na zacatek" + kToHelp},
      {{"--publish", "--movement"}, "volba --movement patri na zacatek" + kToHelp},
  };
  for (const auto& [args, error] : cases) {
    const Options o = parseOptions(args);
    EXPECT_EQ(o.run, RunKind::badArguments);
    EXPECT_EQ(o.error, error);
  }
}

TEST(Options, DashDashHandsTheRunsTheirArgumentsAsGiven) {
  Options o = parseOptions({"--publish", "--", "-web", "-T"});
  ASSERT_EQ(o.run, RunKind::publish) << o.error;
  EXPECT_EQ(o.publish.folder, "-web");
  EXPECT_EQ(o.publish.fileName, "-T.LIS");
  o = parseOptions({"--movement", "howell", "8", "2", "--first", "7", "--", "-R"});
  ASSERT_EQ(o.run, RunKind::movement) << o.error;
  EXPECT_EQ(o.movement.request.firstNumber, 7);
  EXPECT_EQ(o.movement.fileName, "-R.PNU");
}

TEST(Options, ServeTakesTheFileTheRoundAndWhereToListen) {
  struct Case {
    std::vector<std::string> args;
    std::string file;
    int round;
    std::string host;
    int port;
  };
  const Case cases[] = {
      {{"--serve", "T"}, "T.LIS", 0, "0.0.0.0", 8080},
      {{"--serve", "T.LIS", "3", "--listen", "127.0.0.1:0"}, "T.LIS", 3, "127.0.0.1", 0},
      {{"--serve", "--listen", ":9000", "T.LIS"}, "T.LIS", 0, "0.0.0.0", 9000},
      {{"--serve", "T.LIS", "--listen", "[::1]:8081"}, "T.LIS", 0, "::1", 8081},
  };
  for (const Case& c : cases) {
    const Options o = parseOptions(c.args);
    ASSERT_EQ(o.run, RunKind::serve) << o.error;
    EXPECT_EQ(o.serve.fileName, c.file);
    EXPECT_EQ(o.serve.round, c.round);
    EXPECT_EQ(o.serve.listen.host, c.host);
    EXPECT_EQ(o.serve.listen.port, c.port);
  }
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--serve"},
                                              {"--serve", "T.LIS", "0"},
                                              {"--serve", "T", "1", "2"},
                                              {"--serve", "T.LIS", "--listen", "8080"},
                                              {"--serve", "T.LIS", "--listen", "x:1"},
                                              {"--serve", "T.LIS", "--listen"}}) {
    const Options o = parseOptions(bad);
    EXPECT_EQ(o.run, RunKind::badArguments) << bad.back();
    EXPECT_NE(o.error.find("turnaj --serve"), std::string::npos) << o.error;
  }
}

TEST(Options, PublishTakesTheLanguageAndHowToRankAnywhereAfterIt) {
  struct Case {
    std::vector<std::string> args;
    PageLanguage language;
    FieldChoice fields;
  } cases[] = {
      {{"--publish", "WEB", "T"}, PageLanguage::czech, FieldChoice::automatic},
      {{"--publish", "--lang", "en", "WEB", "T", "2"},
       PageLanguage::english,
       FieldChoice::automatic},
      {{"--publish", "WEB", "T", "--lang", "CS", "--by-direction"},
       PageLanguage::czech,
       FieldChoice::byDirection},
      {{"--publish", "WEB", "--one-field", "T", "--one-field"},
       PageLanguage::czech,
       FieldChoice::oneField},
  };
  for (const Case& c : cases) {
    const Options o = parseOptions(c.args);
    ASSERT_EQ(o.run, RunKind::publish) << o.error;
    EXPECT_EQ(o.publish.folder, "WEB");
    EXPECT_EQ(o.publish.fileName, "T.LIS");
    EXPECT_EQ(o.publish.choices.language, c.language) << c.args.size();
    EXPECT_EQ(o.publish.choices.fields, c.fields) << c.args.size();
  }
  using Args = std::vector<std::string>;
  const std::pair<Args, std::string> wrong[] = {
      {{"--publish", "WEB", "T", "--lang", "de"}, "--lang de: jazyk je cs nebo en; "},
      {{"--publish", "WEB", "T", "--lang"}, "--lang bez hodnoty; "},
      {{"--publish", "WEB", "T", "--by-direction", "--one-field"},
       "--by-direction a --one-field se vylucuji; "},
      {{"T.LIS", "--by-direction"}, "neznama volba --by-direction" + kToHelp},
  };
  for (const auto& [args, error] : wrong) {
    const Options o = parseOptions(args);
    EXPECT_EQ(o.run, RunKind::badArguments);
    EXPECT_TRUE(o.error.starts_with(error)) << o.error;
  }
}

TEST(Options, TheUsageNamesEveryRunAndOptionAndFitsTheTerminal) {
  const std::string usage = usageText();
  for (const char* word :
       {"SOUBOR.LIS", "--publish", "--serve", "--listen", "--cards", "--movement", "-h, --help",
        "-V, --version", "--lang en", "--by-direction", "--one-field", "--  ", "man turnaj"})
    EXPECT_NE(usage.find(word), std::string::npos) << word;
  ASSERT_TRUE(usage.ends_with('\n'));
  std::size_t start = 0, lines = 0;
  for (std::size_t end = usage.find('\n'); end != std::string::npos;
       start = end + 1, end = usage.find('\n', start), ++lines)
    EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
  EXPECT_LE(lines, 15u);
}

}  // namespace turnaj
