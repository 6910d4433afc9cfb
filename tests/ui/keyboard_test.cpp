#include <gtest/gtest.h>

#include "ui/ui.h"
#include "ui_fixture.h"

namespace turnaj {

TEST(ReadKey, MapsEveryKeyOfTheTable) {
  struct Case {
    const char* script;
    int code;
  };
  const Case cases[] = {
      {"a", 'a'},        {"{Enter}", 13},   {"{Esc}", 27},  {"{Tab}", 9},      {"{BS}", 25},
      {"{Del}", 25},     {"{Left}", 19},    {"{Right}", 4}, {"{Up}", 23},      {"{Down}", 24},
      {"{Home}", 6},     {"{End}", 1},      {"{PgUp}", 18}, {"{PgDn}", 3},     {"{Ins}", 22},
      {"{F1}", 200},     {"{F2}", 201},     {"{F10}", 209}, {"{C-Left}", 215}, {"{C-Right}", 216},
      {"{C-PgUp}", 217}, {"{C-PgDn}", 218}, {"{Other}", 0}, {"{C-s}", 19},     {"{C-c}", 3},
      {"{C-y}", 25},     {"\xE9", 0xE9},
  };
  for (const Case& c : cases) {
    UiRig r(c.script);
    EXPECT_EQ(r.ui.readKey(), c.code) << c.script;
  }
}

TEST(ReadKey, PresentsTheScreenBeforeWaiting) {
  UiRig r("x");
  r.screen.write("shown");
  r.ui.readKey();
  EXPECT_EQ(r.console.presentCount, 1);
  EXPECT_EQ(r.console.lastPresented.rowText(1, 1, 5), "shown");
}

TEST(ReadKey, EntryModeOverlaysAKeypad) {
  struct Case {
    const char* script;
    int code;
  };
  const Case cases[] = {
      {"u", '4'}, {"U", '4'},     {"i", '5'},      {"O", '6'},    {"j", '1'}, {"k", '2'},
      {"L", '3'}, {"m", '0'},     {"p", '-'},      {";", '+'},    {"a", 'a'}, {"n", 'n'},
      {"5", '5'}, {"{Left}", 19}, {"{Enter}", 13}, {"{F1}", 200},
  };
  for (const Case& c : cases) {
    UiRig r(c.script);
    r.ui.entryMode = true;
    EXPECT_EQ(r.ui.readKey(), c.code) << c.script;
  }
  UiRig off("u");
  EXPECT_EQ(off.ui.readKey(), 'u');
}

TEST(ReadRawKey, DeliversTheKeyUnmapped) {
  UiRig r("{BS}{Left}");
  r.ui.entryMode = true;
  EXPECT_EQ(r.ui.readRawKey(), (RawKey{8, 0}));
  EXPECT_EQ(r.ui.readRawKey(), (RawKey{0, scan::kLeft}));
}

TEST(WritePrompt, ShowsControlCharactersAsCaretLetters) {
  UiRig r;
  r.screen.gotoXY(3, 2);
  r.ui.writePrompt("Kolo\r\n: \x01");
  EXPECT_EQ(r.screen.rowText(2, 1, 14), "  Kolo^M^J: ^A");
  EXPECT_EQ(r.screen.cursorX(), 15);
  EXPECT_EQ(r.screen.cursorY(), 2);
}

}  // namespace turnaj
