#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/scripted_console.h"

namespace turnaj {

TEST(TextScreen, WindowRulesAndWrapping) {
  TextScreen s;
  s.setWindow(2, 6, 78, 23);
  EXPECT_EQ(s.cursorX(), 2);
  EXPECT_EQ(s.cursorY(), 6);
  s.setWindow(10, 10, 5, 12);  // invalid: ignored
  EXPECT_EQ(s.window(), (Window{2, 6, 78, 23}));
  s.gotoXY(77, 1);
  s.write("ab");
  EXPECT_EQ(s.cell(78, 6).ch, 'a');
  EXPECT_EQ(s.cell(2, 7).ch, 'b');
  s.gotoXY(100, 1);  // outside: ignored
  EXPECT_EQ(s.whereX(), 2);
}

TEST(TextScreen, ScrollsAtBottomOfWindow) {
  TextScreen s;
  s.setWindow(1, 1, 10, 2);
  s.write("one\r\ntwo\r\nthree");
  EXPECT_EQ(s.rowText(1, 1, 10), "two       ");
  EXPECT_EQ(s.rowText(2, 1, 10), "three     ");
}

TEST(ScriptedConsole, ParsesNamedKeysAndThrowsWhenEmpty) {
  ScriptedConsole c("a{Enter}{F2}{C-PgDn}{C-s}{{");
  EXPECT_EQ(c.readKey(), (RawKey{'a', 0}));
  EXPECT_EQ(c.readKey(), (RawKey{13, 0}));
  EXPECT_EQ(c.readKey(), (RawKey{0, 60}));
  EXPECT_EQ(c.readKey(), (RawKey{0, 118}));
  EXPECT_EQ(c.readKey(), (RawKey{19, 0}));
  EXPECT_EQ(c.readKey(), (RawKey{'{', 0}));
  EXPECT_THROW(c.readKey(), ScriptExhausted);
}

TEST(TextScreen, InvalidWindowsAreIgnored) {
  struct Case {
    int x1, y1, x2, y2;
  };
  for (Case c : {Case{0, 1, 80, 25},
                 {1, 0, 80, 25},
                 {1, 1, 81, 25},
                 {1, 1, 80, 26},
                 {10, 5, 9, 6},
                 {10, 6, 12, 5}}) {
    TextScreen s;
    s.setWindow(3, 4, 20, 10);
    s.gotoXY(2, 2);
    s.setWindow(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(s.window(), (Window{3, 4, 20, 10}))
        << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2;
    EXPECT_EQ(s.cursorX(), 4);  // the cursor did not move either
    EXPECT_EQ(s.cursorY(), 5);
  }
  TextScreen s;
  s.setWindow(5, 5, 5, 5);  // a single cell is a valid window
  EXPECT_EQ(s.window(), (Window{5, 5, 5, 5}));
}

TEST(TextScreen, CursorIsRelativeToTheWindow) {
  TextScreen s;
  s.setWindow(2, 6, 78, 23);
  s.gotoXY(3, 4);
  EXPECT_EQ(s.cursorX(), 4);
  EXPECT_EQ(s.cursorY(), 9);
  EXPECT_EQ(s.whereX(), 3);
  EXPECT_EQ(s.whereY(), 4);
  for (auto [x, y] : {std::pair{0, 1}, {1, 0}, {78, 1}, {1, 19}}) {
    s.gotoXY(x, y);  // outside: ignored
    EXPECT_EQ(s.cursorX(), 4);
    EXPECT_EQ(s.cursorY(), 9);
  }
  s.gotoXY(77, 18);  // the window's bottom-right cell
  EXPECT_EQ(s.cursorX(), 78);
  EXPECT_EQ(s.cursorY(), 23);
}

TEST(TextScreen, ControlBytesInWrite) {
  TextScreen s;
  s.setWindow(11, 3, 30, 6);
  s.write("abc\rX");  // CR: back to the window's left edge
  EXPECT_EQ(s.rowText(3, 11, 14), "Xbc ");
  s.write("\nY");  // LF: down one row, same column
  EXPECT_EQ(s.rowText(4, 11, 14), " Y  ");
  s.write("\x08Z");  // BS: one left, nothing erased
  EXPECT_EQ(s.rowText(4, 11, 14), " Z  ");
  s.gotoXY(1, 3);
  s.write("\x08\x07q");  // BS at the left edge stays; BEL draws nothing
  EXPECT_EQ(s.rowText(5, 11, 13), "q  ");
  s.write("\x1b\x01");  // other control bytes are glyphs
  EXPECT_EQ(s.cell(12, 5).ch, 27);
  EXPECT_EQ(s.cell(13, 5).ch, 1);
  s.putGlyph('\r');
  EXPECT_EQ(s.cell(14, 5).ch, '\r');
  EXPECT_EQ(s.cursorX(), 15);
}

TEST(TextScreen, WritingScrollsOnlyTheWindow) {
  TextScreen s;
  s.setAttribute(0x07);
  for (int y = 1; y <= 25; ++y)
    for (int x = 1; x <= 80; ++x) s.setCell(x, y, Cell{static_cast<std::uint8_t>('A' + y - 1), 7});
  s.setWindow(11, 11, 20, 13);
  s.setAttribute(0x1E);
  s.gotoXY(1, 3);
  s.write("0123456789");  // fills the bottom row: wraps, so the window scrolls
  EXPECT_EQ(s.rowText(11, 11, 20), std::string(10, 'L'));
  EXPECT_EQ(s.rowText(12, 11, 20), "0123456789");
  EXPECT_EQ(s.rowText(13, 11, 20), std::string(10, ' '));
  EXPECT_EQ(s.cell(11, 13).attr, 0x1E);  // the new row takes the current attribute
  EXPECT_EQ(s.whereX(), 1);
  EXPECT_EQ(s.whereY(), 3);
  // Outside the window nothing moved.
  EXPECT_EQ(s.rowText(10), std::string(80, 'J'));
  EXPECT_EQ(s.rowText(14), std::string(80, 'N'));
  EXPECT_EQ(s.rowText(11, 1, 10), std::string(10, 'K'));
  EXPECT_EQ(s.rowText(11, 21, 80), std::string(60, 'K'));
  EXPECT_EQ(s.rowText(13, 21, 80), std::string(60, 'M'));
}

TEST(TextScreen, ClearWindowAndClearToEndOfLine) {
  TextScreen s;
  s.write(std::string(80 * 25 - 1, 'x'));
  s.setWindow(5, 5, 10, 7);
  s.setBackground(1);
  s.setTextColor(14);
  EXPECT_EQ(s.attribute(), 0x1E);
  s.clearWindow();
  EXPECT_EQ(s.rowText(5, 4, 11), "x      x");
  EXPECT_EQ(s.rowText(7, 4, 11), "x      x");
  EXPECT_EQ(s.rowText(8, 4, 11), "xxxxxxxx");
  EXPECT_EQ(s.cell(5, 5), (Cell{' ', 0x1E}));
  EXPECT_EQ(s.cell(4, 5).attr, 0x07);
  EXPECT_EQ(s.cursorX(), 5);
  EXPECT_EQ(s.cursorY(), 5);
  s.fullScreen();
  s.gotoXY(75, 20);
  s.setAttribute(0x70);
  s.clearToEndOfLine();
  EXPECT_EQ(s.rowText(20, 73, 80), "xx      ");
  EXPECT_EQ(s.cell(80, 20), (Cell{' ', 0x70}));
  EXPECT_EQ(s.cursorX(), 75);  // the cursor stays
}

TEST(TextScreen, ColourSettersKeepTheOtherHalf) {
  TextScreen s;
  s.setAttribute(0x1E);
  s.setTextColor(0x1F);  // only the low four bits count
  EXPECT_EQ(s.attribute(), 0x1F);
  s.setBackground(0x0F);  // only three bits of background
  EXPECT_EQ(s.attribute(), 0x7F);
}

TEST(ScriptedConsole, AllNamedKeys) {
  ScriptedConsole c(
      "{Esc}{Tab}{BS}{Del}{Ins}{Left}{Right}{Up}{Down}{Home}{End}{PgUp}{PgDn}{F1}{F10}"
      "{C-Left}{C-Right}{C-PgUp}{C-a}{C-Z}}}{Other}");
  std::vector<RawKey> want = {{27, 0}, {9, 0},  {8, 0},   {0, 83},  {0, 82},  {0, 75},
                              {0, 77}, {0, 72}, {0, 80},  {0, 71},  {0, 79},  {0, 73},
                              {0, 81}, {0, 59}, {0, 68},  {0, 115}, {0, 116}, {0, 132},
                              {1, 0},  {26, 0}, {'}', 0}, {0, 30}};
  EXPECT_EQ(c.pendingKeys(), want.size());
  for (RawKey k : want) EXPECT_EQ(c.readKey(), k);
  EXPECT_THROW(c.readKey(), ScriptExhausted);
  c.type("z");  // more keys may be added later
  EXPECT_EQ(c.readKey(), (RawKey{'z', 0}));
}

TEST(ScriptedConsole, RejectsBadScripts) {
  for (const char* bad : {"{Nope}", "{F11}", "{F0}", "{Enter", "{C-1}"})
    EXPECT_THROW(parseKeyScript(bad), std::invalid_argument) << bad;
}

TEST(ScriptedConsole, CountsBellsAndKeepsThePresentedScreen) {
  ScriptedConsole c;
  TextScreen s;
  s.write("hello");
  c.present(s);
  s.write(" world");
  c.bell();
  c.bell();
  EXPECT_EQ(c.bells, 2);
  EXPECT_EQ(c.presentCount, 1);
  EXPECT_EQ(c.lastPresented.rowText(1, 1, 11), "hello      ");
}

}  // namespace turnaj
