// Two programs on one tournament file, as two windows of the same folder: the second is
// refused and opens nothing, so it cannot overwrite what the first stores; once the first is
// gone, even killed, the file opens again.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/tmux_session.h"

namespace turnaj::e2e {

namespace {

const std::string kExamples = std::string(TURNAJ_TESTDATA) + "/../../examples/";

// Opens DEMO.LIS at round 1 and waits in the main menu.
void openSample(TmuxSession& s, bool killable) {
  const std::vector<std::string> args{"DEMO.LIS"};
  killable ? s.startKillable(args) : s.start(args);
  ASSERT_TRUE(s.waitFor("Cislo kola    : ")) << s.lastScreen();
  s.sendKey("Enter");
  ASSERT_TRUE(s.waitFor("Kolo  Stridani")) << s.lastScreen();
}

}  // namespace

TEST(SharedFile, ASecondProgramIsRefusedUntilTheFirstIsGoneEvenKilled) {
  TmuxSession first("first");
  for (const char* name : {"DEMO.LIS", "DEMO.PNU", "JMENA.TXT"})
    std::filesystem::copy_file(kExamples + name, first.path(name));
  openSample(first, true);
  const std::string before = first.fileBytes("DEMO.LIS");

  TmuxSession second("second", first);
  second.start({"DEMO.LIS"});
  ASSERT_TRUE(second.waitFor(" Soubor DEMO.LIS uz ma otevreny jiny program. Stisknete ESC."))
      << second.lastScreen();
  second.sendKey("Escape");
  ASSERT_TRUE(second.waitFor("Soubor DEMO.LIS nebyl nacten. Stisknete ESC."))
      << second.lastScreen();
  second.sendKey("Escape");
  std::optional<int> code = second.waitForExit();
  ASSERT_TRUE(code.has_value()) << second.screen();
  EXPECT_EQ(*code, 0);
  EXPECT_EQ(first.fileBytes("DEMO.LIS"), before);

  // The first one is killed as by the kernel: the system let its lock go.
  ASSERT_TRUE(first.killProgram());
  openSample(second, false);
  second.sendKey("Escape");
  ASSERT_TRUE(second.waitFor("Konec prace ?")) << second.lastScreen();
  second.sendText("a");
  code = second.waitForExit();
  ASSERT_TRUE(code.has_value()) << second.screen();
  EXPECT_EQ(*code, 0);
}

}  // namespace turnaj::e2e
