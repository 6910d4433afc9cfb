#include "platform/text_screen.h"

#include <gtest/gtest.h>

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

}  // namespace turnaj
