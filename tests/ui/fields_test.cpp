#include <gtest/gtest.h>

#include <cstring>

#include "ui/ui.h"
#include "ui_fixture.h"

namespace turnaj {

namespace {

const KeySet kEnterEsc = kEnterOrEsc;

}  // namespace

TEST(EditText, BehaviourTable) {
  struct Case {
    const char* initial;
    int maxLength;
    const char* script;
    const char* result;
    int bells;
  };
  const Case cases[] = {
      {"ABC", 8, "X{Enter}", "X", 0},
      {"ABC", 8, "{Right}X{Enter}", "ABCX", 0},
      {"ABC", 8, "{Left}X{Enter}", "XBC", 0},
      {"ABC", 8, "{Enter}", "ABC", 0},
      {"ABC", 8, "{Left}{Enter}", "ABC", 0},
      {"ABC", 8, "{Right}{BS}{Enter}", "AB", 0},
      {"ABC", 8, "{Right}{Left}{Del}{Enter}", "AC", 0},
      {"ABC", 8, "{Right}{Left}{Left}{Del}{Enter}", "BC", 0},
      {"ABC", 8, "XY{Left}{Left}{Left}Z{Enter}", "ZY", 1},  // Left at the start beeps
      {"ABC", 8, "X{Right}{Enter}", "X", 1},                // Right beyond the text
      {"ABC", 8, "X{BS}{BS}{Enter}", "", 1},                // delete at the start
      {"", 8, "123456789{Enter}", "12345678", 1},           // ninth character refused
      {"", 8, "12345678{Left}9{Enter}", "12345679", 0},     // overwrite at the end
      {"ABC", 8, "XY{Down}Q{Enter}", "Q", 0},               // Down empties
      {"ABC", 8, "XY{Up}Q{Enter}", "QBC", 0},               // Up brings the initial back
      {"ABC", 8, "X{Esc}", "ABC", 0},                       // Esc keeps the initial text
      {"ABC", 8, "X{F1}{Tab}\x7F{Enter}", "X", 0},          // other keys do nothing
      {"", 8, "\x80\xC7{Enter}", "\x80\xC7", 0},            // accented characters
  };
  for (const Case& c : cases) {
    UiRig r(c.script);
    EXPECT_EQ(r.ui.editText("", c.initial, c.maxLength, kEnterEsc), c.result) << c.script;
    EXPECT_EQ(r.console.bells, c.bells) << c.script;
    EXPECT_EQ(r.console.pendingKeys(), 0u) << c.script;
  }
}

TEST(EditText, ShowsTheFieldAfterThePromptAndEndsOnItsFirstCell) {
  UiRig r("{Right}DE");
  r.screen.setWindow(2, 6, 78, 23);
  r.screen.gotoXY(3, 2);
  EXPECT_THROW(r.ui.editText("Nazev : ", "ABC", 30, kEnterOrEsc), ScriptExhausted);
  EXPECT_EQ(r.screen.rowText(7, 1, 20), "   Nazev : ABCDE    ");
  EXPECT_EQ(r.screen.cursorX(), 17);  // after the E, where the next key goes

  r.console.type("{Right}{Left}{Left}{BS}{Enter}");
  r.screen.setCursorAbsolute(4, 7);
  EXPECT_EQ(r.ui.editText("", "ABCDE", 30, kEnterOrEsc), "ABDE");
  EXPECT_EQ(r.screen.rowText(7, 1, 20), "   ABDE  : ABCDE    ");
  EXPECT_EQ(r.screen.cursorX(), 4);
  EXPECT_EQ(r.screen.cursorY(), 7);
  EXPECT_EQ(r.ui.lastKey, key::kEnter);
}

TEST(EditText, TypingReplacesTheInitialTextOnScreen) {
  UiRig r("X{Enter}");
  r.ui.editText("", "ABCDEF", 8, kEnterOnly);
  EXPECT_EQ(r.screen.rowText(1, 1, 8), "X       ");
}

TEST(EditText, TerminatorsOtherThanEnterReturnTheInitialTextAndSetLastKey) {
  const KeySet terms{key::kEnter, key::kEsc, key::kUp, key::kDown, key::kF2, '*'};
  struct Case {
    const char* script;
    int lastKey;
  };
  const Case cases[] = {{"12{Esc}", key::kEsc},
                        {"12{Up}", key::kUp},
                        {"{Down}", key::kDown},
                        {"1{F2}", key::kF2},
                        {"{Left}1*", '*'}};
  for (const Case& c : cases) {
    UiRig r(c.script);
    EXPECT_EQ(r.ui.editText("", "ABC", 8, terms), "ABC") << c.script;
    EXPECT_EQ(r.ui.lastKey, c.lastKey) << c.script;
  }
}

TEST(EditText, EntryModeKeypadTypesDigits) {
  UiRig r("uiom;{Enter}");
  r.ui.entryMode = true;
  EXPECT_EQ(r.ui.editText("", "", 8, kEnterOnly), "4560+");
}

TEST(EditNumberText, BehaviourTable) {
  struct Case {
    const char* initial;
    const char* script;
    const char* result;
    int bells;
  };
  const Case cases[] = {
      {"17", "{Enter}", "17", 0},  // nothing typed: the initial text
      {"17", "5{Enter}", "5", 0},
      {"17", "{Right}5{Enter}", "5", 1},   // the buffer starts empty
      {"17", "a-1.5x{Enter}", "-1.5", 0},  // other characters are ignored
      {"17", "123456{Enter}", "1234", 2},  // field of 4
      {"17", "12{BS}3{Enter}", "13", 0},
      {"17", "12{Down}{Enter}", "17", 0},  // emptied: the initial text again
      {"17", "{Up}9{Enter}", "97", 0},     // the initial text to edit
      {"17", "12{Esc}", "17", 0},
  };
  for (const Case& c : cases) {
    UiRig r(c.script);
    EXPECT_EQ(r.ui.editNumberText("", c.initial, 4, kEnterEsc), c.result) << c.script;
    EXPECT_EQ(r.console.bells, c.bells) << c.script;
  }
}

TEST(EditNumberText, FirstKeyBlanksTheWholeField) {
  UiRig r("{Enter}");
  r.screen.write("xx");
  r.ui.editNumberText("", "1234", 6, kEnterOnly);
  EXPECT_EQ(r.console.lastPresented.rowText(1, 1, 9), "xx1234   ");
  EXPECT_EQ(r.screen.rowText(1, 1, 9), "xx       ");
  EXPECT_EQ(r.screen.cursorX(), 3);
}

TEST(EditNumberText, LeftAndRightAsTerminatorsDoNotMove) {
  const KeySet terms{key::kEnter, key::kLeft, key::kRight};
  UiRig r("{Left}");
  EXPECT_EQ(r.ui.editNumberText("", "5", 3, terms), "5");
  EXPECT_EQ(r.ui.lastKey, key::kLeft);
  EXPECT_EQ(r.console.bells, 0);  // no beep for Left on the first cell
}

TEST(NumberReaders, ReadByte) {
  struct Case {
    int def;
    const char* script;
    int result;
    int bells;
  };
  const Case cases[] = {
      {1, "{Enter}", 1, 0},
      {1, "12{Enter}", 12, 0},
      {1, "1.5{Enter}{Enter}", 1, 1},  // malformed: beep, offered again with 1
      {1, "1.5{Enter}7{Enter}", 7, 1},
      {1, "300{Enter}255{Enter}", 255, 1},  // out of range like malformed
      {1, "-1{Enter}0{Enter}", 0, 1},
      {1, "-{Enter}{Enter}", 1, 1},
      {200, "{Enter}", 200, 0},
  };
  for (const Case& c : cases) {
    UiRig r(c.script);
    EXPECT_EQ(r.ui.readByte("", static_cast<std::uint8_t>(c.def), kEnterOnly), c.result)
        << c.script;
    EXPECT_EQ(r.console.bells, c.bells) << c.script;
    EXPECT_EQ(r.console.pendingKeys(), 0u) << c.script;
  }
}

TEST(NumberReaders, RetryKeepsTheFieldInPlace) {
  UiRig r("1.5{Enter}{Enter}");
  r.ui.readByte("Pocet kol : ", 1, kEnterOnly);
  EXPECT_EQ(r.console.lastPresented.rowText(1, 1, 16), "Pocet kol : 1   ");
  EXPECT_EQ(r.screen.cursorX(), 13);
}

TEST(NumberReaders, ReadInteger) {
  struct Case {
    int def;
    const char* script;
    int result;
    int bells;
  };
  const Case cases[] = {
      {-40, "{Enter}", -40, 0},        {0, "-32768{Enter}", -32768, 0},
      {0, "32767{Enter}", 32767, 0},   {5, "40000{Enter}{Enter}", 5, 1},
      {5, "12.{Enter}3{Enter}", 3, 1}, {5, "1-2{Enter}{Enter}", 5, 1},
  };
  for (const Case& c : cases) {
    UiRig r(c.script);
    EXPECT_EQ(r.ui.readInteger("", static_cast<std::int16_t>(c.def), kEnterOnly), c.result)
        << c.script;
    EXPECT_EQ(r.console.bells, c.bells) << c.script;
  }
}

TEST(NumberReaders, ReadSmallNumber) {
  struct Case {
    int def;
    const char* script;
    int result;
    int bells;
  };
  const Case cases[] = {
      {0, "{Enter}", 0, 0},    {0, "-5{Enter}", -5, 1},  // accepted with a beep
      {0, "42{Enter}", 42, 0}, {7, "{Enter}", 7, 0},    {7, "{Down}{Enter}", 7, 0},
  };
  for (const Case& c : cases) {
    UiRig r(c.script);
    EXPECT_EQ(r.ui.readSmallNumber("", static_cast<std::int16_t>(c.def), kEnterOnly), c.result)
        << c.script;
    EXPECT_EQ(r.console.bells, c.bells) << c.script;
  }
}

TEST(NumberReaders, SmallNumberShowsBlankForZeroAndRightAlignsOthers) {
  UiRig zero("{Enter}");
  zero.ui.readSmallNumber("", 0, kEnterOnly);
  EXPECT_EQ(zero.console.lastPresented.rowText(1, 1, 4), "    ");
  UiRig seven("{Enter}");
  seven.ui.readSmallNumber("", 7, kEnterOnly);
  EXPECT_EQ(seven.console.lastPresented.rowText(1, 1, 4), "  7 ");
}

TEST(NumberReaders, ReadReal) {
  struct Case {
    double def;
    const char* script;
    double result;
    int bells;
  };
  const Case cases[] = {
      {2.5, "{Enter}", 2.5, 0},
      {1.23456, "{Enter}", 1.23456, 0},  // the default itself, not its 4-decimal text
      {0, "-12.75{Enter}", -12.75, 0},
      {0, "3{Enter}", 3, 0},
      {0, "1.2.3{Enter}{Enter}", 0, 1},
  };
  for (const Case& c : cases) {
    UiRig r(c.script);
    EXPECT_DOUBLE_EQ(r.ui.readReal("", c.def, kEnterOnly), c.result) << c.script;
    EXPECT_EQ(r.console.bells, c.bells) << c.script;
  }
  UiRig shown("{Enter}");
  shown.ui.readReal("", 2.5, kEnterOnly);
  EXPECT_EQ(shown.console.lastPresented.rowText(1, 1, 12), "    2.5000  ");
}

TEST(NumberReaders, RealDefaultRoundsAnExactHalfAwayFromZeroAndKeepsTheSignOfZero) {
  const struct {
    double def;
    const char* shown;
  } cases[] = {
      {0.78125, "    0.7813"},  // an exact binary half, which printf would round to even
      {-0.78125, "   -0.7813"},
      {-0.00004, "   -0.0000"},
      {123456.5, "123456.5000"},  // wider than its field: whole
  };
  for (const auto& c : cases) {
    UiRig r("{Enter}");
    EXPECT_DOUBLE_EQ(r.ui.readReal("", c.def, kEnterOnly), c.def);
    EXPECT_EQ(r.console.lastPresented.rowText(1, 1, static_cast<int>(std::strlen(c.shown))),
              c.shown);
  }
}

TEST(NumberReaders, EscReturnsTheDefaultWithEscAsLastKey) {
  UiRig r("99{Esc}77{Esc}12{Esc}3.5{Esc}");
  EXPECT_EQ(r.ui.readInteger("", 5, kEnterOrEsc), 5);
  EXPECT_EQ(r.ui.lastKey, key::kEsc);
  EXPECT_EQ(r.ui.readByte("", 9, kEnterOrEsc), 9);
  EXPECT_EQ(r.ui.lastKey, key::kEsc);
  EXPECT_EQ(r.ui.readSmallNumber("", 4, kEnterOrEsc), 4);
  EXPECT_EQ(r.ui.lastKey, key::kEsc);
  EXPECT_DOUBLE_EQ(r.ui.readReal("", 1.5, kEnterOrEsc), 1.5);
  EXPECT_EQ(r.ui.lastKey, key::kEsc);
  EXPECT_EQ(r.console.bells, 0);
}

}  // namespace turnaj
