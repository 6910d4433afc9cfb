#include <gtest/gtest.h>

#include "support/screen_rows.h"
#include "ui/ui.h"
#include "ui_fixture.h"

namespace turnaj {

using testing::glyphAt;
using testing::glyphRow;

TEST(DrawFrame, MainFrameSetsWindowAndCursor) {
  UiRig r;
  r.screen.setAttribute(0x1E);  // yellow on blue
  r.ui.drawFrame(2, 6, 78, 23);
  EXPECT_EQ(r.screen.window(), (Window{2, 6, 78, 23}));
  EXPECT_EQ(r.screen.cursorX(), 2);
  EXPECT_EQ(r.screen.cursorY(), 6);
  EXPECT_EQ(glyphAt(r.screen, 1, 5), "╔");
  EXPECT_EQ(glyphAt(r.screen, 79, 5), "╗");
  EXPECT_EQ(glyphAt(r.screen, 1, 24), "╚");
  EXPECT_EQ(glyphAt(r.screen, 79, 24), "╝");
  for (int x = 2; x <= 78; ++x) {
    EXPECT_EQ(glyphAt(r.screen, x, 5), "═");
    EXPECT_EQ(glyphAt(r.screen, x, 24), "═");
  }
  for (int y = 6; y <= 23; ++y) {
    EXPECT_EQ(glyphAt(r.screen, 1, y), "║");
    EXPECT_EQ(glyphAt(r.screen, 79, y), "║");
  }
  EXPECT_EQ(r.screen.cell(1, 5).attr, 0x1E);
  EXPECT_EQ(r.screen.cell(40, 10), (Cell{' ', 0x1E}));
  EXPECT_EQ(r.screen.cell(80, 10), (Cell{}));  // outside the border: untouched
}

TEST(DrawFrame, ClearsTheAreaAndTouchesNothingOutside) {
  UiRig r;
  fillPattern(r.screen);
  TextScreen before = r.screen;
  r.ui.drawFrame(20, 12, 50, 12);
  EXPECT_EQ(glyphRow(r.screen, 11, 19, 51), "╔═══════════════════════════════╗");
  EXPECT_EQ(glyphRow(r.screen, 12, 19, 51), "║                               ║");
  EXPECT_EQ(glyphRow(r.screen, 13, 19, 51), "╚═══════════════════════════════╝");
  for (int y = 1; y <= kScreenHeight; ++y)
    for (int x = 1; x <= kScreenWidth; ++x)
      if (x < 19 || x > 51 || y < 11 || y > 13) {
        ASSERT_EQ(r.screen.cell(x, y), before.cell(x, y)) << x << "," << y;
      }
}

TEST(DrawFrame, BorderInTheBottomRightCornerDoesNotScroll) {
  UiRig r;
  r.screen.setCell(5, 1, Cell{'Q', 0x07});
  r.ui.drawFrame(2, 2, 79, 24);
  EXPECT_EQ(glyphAt(r.screen, 80, 25), "╝");
  EXPECT_EQ(glyphAt(r.screen, 1, 1), "╔");
  EXPECT_EQ(glyphAt(r.screen, 5, 1), "═");
}

TEST(Colours, MenuAndHighlightPairs) {
  UiRig r;
  r.ui.setMenuColours();
  EXPECT_EQ(r.screen.attribute(), 0x70);
  r.ui.setHighlightColours();
  EXPECT_EQ(r.screen.attribute(), 0x0F);
}

TEST(Beep, RingsTheConsoleBell) {
  UiRig r;
  r.ui.beep();
  r.ui.beep();
  EXPECT_EQ(r.console.bells, 2);
}

TEST(ScreenSave, MessageBoxRectangleTakes366BytesAndKeepsTheCursor) {
  UiRig r;
  fillPattern(r.screen);
  r.screen.setCursorAbsolute(33, 4);
  ScreenSave saved = r.ui.saveScreenRect(10, 10, 70, 12);
  EXPECT_EQ(saved.size(), 366u);
  EXPECT_EQ(r.screen.cursorX(), 33);
  EXPECT_EQ(r.screen.cursorY(), 4);
  // Column by column: the first column's three rows come first.
  EXPECT_EQ(saved[0], r.screen.cell(10, 10).ch);
  EXPECT_EQ(saved[1], r.screen.cell(10, 10).attr);
  EXPECT_EQ(saved[2], r.screen.cell(10, 11).ch);
  EXPECT_EQ(saved[6], r.screen.cell(11, 10).ch);

  TextScreen before = r.screen;
  r.screen.setAttribute(0x4F);
  r.screen.setWindow(10, 10, 70, 12);
  r.screen.clearWindow();
  r.screen.setCursorAbsolute(33, 4);
  r.ui.restoreScreenRect(10, 10, 70, 12, saved);
  for (int y = 1; y <= kScreenHeight; ++y)
    for (int x = 1; x <= kScreenWidth; ++x) ASSERT_EQ(r.screen.cell(x, y), before.cell(x, y));
  EXPECT_EQ(r.screen.cursorX(), 33);
  EXPECT_EQ(r.screen.cursorY(), 4);
}

TEST(ScreenSave, WholeScreenIs4000Bytes) {
  UiRig r;
  EXPECT_EQ(r.ui.saveScreenRect(1, 1, 80, 25).size(), 4000u);
}

TEST(ShowProgress, PresentsTheScreen) {
  UiRig r;
  r.ui.showProgress();
  EXPECT_EQ(r.console.presentCount, 1);
}

}  // namespace turnaj
