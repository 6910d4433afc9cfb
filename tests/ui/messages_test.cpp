#include <gtest/gtest.h>

#include <cstring>

#include "support/screen_rows.h"
#include "ui/ui.h"
#include "ui_fixture.h"

namespace turnaj {

using testing::glyphAt;
using testing::glyphRow;

namespace {

void expectSameScreen(const TextScreen& a, const TextScreen& b) {
  for (int y = 1; y <= kScreenHeight; ++y)
    for (int x = 1; x <= kScreenWidth; ++x) ASSERT_EQ(a.cell(x, y), b.cell(x, y)) << x << "," << y;
  EXPECT_EQ(a.cursorX(), b.cursorX());
  EXPECT_EQ(a.cursorY(), b.cursorY());
  EXPECT_EQ(a.window(), b.window());
  EXPECT_EQ(a.attribute(), b.attribute());
}

}  // namespace

TEST(MessageBox, PutsBackTheScreenCursorAndWindow) {
  UiRig r("{Enter}x{Esc}");
  fillPattern(r.screen);
  r.screen.setAttribute(0x1E);
  r.screen.setWindow(2, 6, 78, 23);
  r.screen.gotoXY(7, 3);
  TextScreen before = r.screen;
  std::uint8_t k =
      r.ui.messageBox(10, 10, 70, 12, "", "Soubor nenalezen. Stisknete ESC.", kEscOnly);
  EXPECT_EQ(k, key::kEsc);
  EXPECT_EQ(r.console.pendingKeys(), 0u);
  EXPECT_EQ(r.console.bells, 0);  // keys outside the set are ignored silently
  expectSameScreen(r.screen, before);
}

TEST(MessageBox, DrawsBorderTitleAndWrappedText) {
  UiRig r("{Esc}");
  r.screen.setAttribute(0x1E);
  r.ui.messageBox(10, 10, 70, 12, "Tisk", "Chyba pri pokusu o tisk. Zkontrolujte, zda je tiskarna",
                  kEscOnly);
  const TextScreen& shown = r.console.lastPresented;
  EXPECT_EQ(glyphAt(shown, 10, 10), "╔");
  EXPECT_EQ(glyphAt(shown, 70, 12), "╝");
  // Title centred on the top border, framed by blanks.
  int column = (10 + 70) / 2 - 4 / 2 - 1;
  EXPECT_EQ(shown.rowText(10, column, column + 5), " Tisk ");
  EXPECT_EQ(shown.rowText(11, 11, 69),
            "Chyba pri pokusu o tisk. Zkontrolujte, zda je tiskarna     ");
  EXPECT_EQ(shown.cell(11, 11).attr, 0x1E);
  EXPECT_EQ(shown.cell(10, 10).attr, 0x1E);
}

TEST(MessageBox, TwoLineTextShowsBothLines) {
  UiRig r("{Esc}");
  r.ui.messageBox(10, 9, 70, 12, "",
                  "Chyba pri pokusu o tisk. Zkontrolujte, zda je tiskarna\r\non-line. Stisknete "
                  "ESC.",
                  kEscOnly);
  const TextScreen& shown = r.console.lastPresented;
  EXPECT_EQ(shown.rowText(10, 11, 64), "Chyba pri pokusu o tisk. Zkontrolujte, zda je tiskarna");
  EXPECT_EQ(shown.rowText(11, 11, 33), "on-line. Stisknete ESC.");
}

TEST(MessageBox, LongTextWrapsAtTheInnerEdge) {
  UiRig r("{Esc}");
  r.ui.messageBox(10, 10, 20, 13, "", "abcdefghijKL", kEscOnly);
  EXPECT_EQ(glyphRow(r.console.lastPresented, 11, 10, 20), "║abcdefghi║");
  EXPECT_EQ(glyphRow(r.console.lastPresented, 12, 10, 20), "║jKL      ║");
}

TEST(MessageBox, TextFillingTheWholeRowStaysShown) {
  const std::string text(59, 'x');
  UiRig r("{Esc}");
  r.ui.messageBox(10, 10, 70, 12, "", text, kEscOnly);
  EXPECT_EQ(r.console.lastPresented.rowText(11, 11, 69), text);

  UiRig two("{Esc}");  // a full first line, then its own line break
  two.ui.messageBox(10, 10, 20, 13, "", "abcdefghi\r\nj", kEscOnly);
  EXPECT_EQ(two.console.lastPresented.rowText(11, 11, 19), "abcdefghi");
  EXPECT_EQ(two.console.lastPresented.rowText(12, 11, 19), "j        ");
}

TEST(MessageBox, ReturnsTheKeyThatClosedIt) {
  UiRig r("{Esc}q{Enter}n");
  EXPECT_EQ(r.ui.messageBox(10, 10, 70, 12, "", "Soubor neexistuje, zalozit ?", kYesNoKeys), 'n');
}

TEST(MessageBox, ControlBytesInTheTextAreDrawnNotObeyed) {
  UiRig r("{Esc}");
  r.ui.messageBox(10, 10, 70, 12, "", std::string("A\bB\aC"), kEscOnly);
  EXPECT_EQ(r.console.lastPresented.rowText(11, 11, 15), "A\bB\aC");
}

TEST(ErrorBox, OneLineBoxSizedToItsText) {
  const std::string text = "Chybne cislo kola, opakujte!";  // 28 characters
  ASSERT_EQ(text.size(), 28u);
  UiRig r("{F3}");
  fillPattern(r.screen);
  TextScreen before = r.screen;
  r.ui.errorBox(text);
  const TextScreen& shown = r.console.lastPresented;
  EXPECT_EQ(glyphAt(shown, 5, 5), "╔");
  EXPECT_EQ(glyphAt(shown, 35, 5), "╗");
  EXPECT_EQ(glyphAt(shown, 5, 7), "╚");
  EXPECT_EQ(glyphAt(shown, 35, 7), "╝");
  EXPECT_EQ(glyphRow(shown, 6, 5, 35), "║" + text + " ║");
  EXPECT_EQ(shown.cell(36, 6), before.cell(36, 6));
  EXPECT_EQ(shown.cell(4, 6), before.cell(4, 6));
  expectSameScreen(r.screen, before);
}

TEST(YesNo, AnswersAndEcho) {
  struct Case {
    const char* script;
    bool yes;
    const char* echo;
  };
  const Case cases[] = {
      {"{Esc}{Enter}a", true, "Konec ? Yes"},
      {"A", true, "Konec ? Yes"},
      {"y", true, "Konec ? Yes"},
      {"Y", true, "Konec ? Yes"},
      {"xn", false, "Konec ? No"},
      {"{F1}N", false, "Konec ? No"},
  };
  for (const Case& c : cases) {
    UiRig r(c.script);
    r.screen.gotoXY(1, 3);
    EXPECT_EQ(r.ui.yesNo("Konec ?"), c.yes) << c.script;
    EXPECT_EQ(r.screen.rowText(3, 1, 11),
              std::string(c.echo) + std::string(11 - std::strlen(c.echo), ' '));
    EXPECT_EQ(r.screen.cursorX(), 1);
    EXPECT_EQ(r.screen.cursorY(), 4);
    EXPECT_EQ(r.console.bells, 0);
  }
}

}  // namespace turnaj
