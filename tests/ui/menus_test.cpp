#include <gtest/gtest.h>

#include "support/screen_rows.h"
#include "ui/ui.h"
#include "ui_fixture.h"

namespace turnaj {

using testing::glyphRow;

namespace {

const MenuLabels kMainMenu = {"Kolo", "Stridani", "Zapisovani", "Korekce", "Tisk", "Nastaveni"};
const MenuLabels kPrintMenu = {"Vysledky", "Korekce", "Frekvence", "Stridani", "Rozdani"};

// The columns of each item on the bar drawn at column 3.
int barColumn(int item) {
  const int starts[] = {3, 9, 19, 31, 40, 46};
  return starts[item - 1];
}

}  // namespace

TEST(HorizontalMenu, ChoosesByKeys) {
  struct Case {
    int current;
    const char* script;
    int result;
  };
  const Case cases[] = {
      {1, "t", 5},
      {1, "T", 5},
      {3, "k", 1},  // first item with K wins
      {1, "{Right}{Right}{Right}{Enter}", 4},
      {1, "{Left}{Enter}", 6},  // wraps to last
      {6, "{Right}{Enter}", 1},
      {2, "{Enter}", 2},
      {2, "{Esc}", 0},
      {1, "x{Down}{Up}1{F1}{Enter}", 1},  // unknown keys change nothing
      {4, "{Right}{Right}{Left}n", 6},
  };
  for (const Case& c : cases) {
    UiRig r(c.script);
    EXPECT_EQ(r.ui.horizontalMenu(3, 2, c.current, kMainMenu), c.result) << c.script;
    EXPECT_EQ(r.console.pendingKeys(), 0u) << c.script;
  }
}

TEST(HorizontalMenu, DrawsTheBarAndLeavesItDrawnOnEsc) {
  UiRig r("{Right}{Esc}");
  r.screen.setAttribute(0x1E);
  r.screen.setWindow(2, 6, 78, 23);
  EXPECT_EQ(r.ui.horizontalMenu(3, 2, 1, kMainMenu), 0);
  EXPECT_EQ(r.screen.attribute(), 0x1E);  // the caller's colours come back
  EXPECT_EQ(r.screen.window(), (Window{1, 1, 80, 24}));
  // w = 42 + 12 = 54: inner area 3..54, border 2 and 55.
  EXPECT_EQ(glyphRow(r.screen, 2, 2, 56),
            "║Kolo  Stridani  Zapisovani  Korekce  Tisk  Nastaveni║ ");
  EXPECT_EQ(r.screen.cell(2, 1), (Cell{201, 0x17}));  // frame light grey on the blue
  EXPECT_EQ(r.screen.cell(55, 3), (Cell{188, 0x17}));
  // The highlight stays on the item it was on: Stridani.
  EXPECT_EQ(r.screen.cell(barColumn(2), 2).attr, 0x0F);
  EXPECT_EQ(r.screen.cell(barColumn(2) + 7, 2).attr, 0x0F);
  EXPECT_EQ(r.screen.cell(barColumn(2) + 8, 2).attr, 0x70);  // blanks in menu colours
  EXPECT_EQ(r.screen.cell(barColumn(1), 2).attr, 0x70);
}

TEST(HorizontalMenu, HotkeyHighlightsTheChosenItem) {
  UiRig r("z");
  EXPECT_EQ(r.ui.horizontalMenu(3, 2, 1, kMainMenu), 3);
  EXPECT_EQ(r.screen.cell(barColumn(3), 2).attr, 0x0F);
  EXPECT_EQ(r.screen.cell(barColumn(1), 2).attr, 0x70);
}

TEST(VerticalMenu, ChoosesByKeys) {
  struct Case {
    int current;
    const char* script;
    int result;
  };
  const Case cases[] = {
      {1, "{Down}{Enter}", 2},
      {5, "{Down}{Enter}", 1},  // wraps to the first
      {1, "{Up}{Enter}", 5},
      {1, "f", 3},
      {1, "k", 2},
      {3, "s", 4},
      {2, "{Left}{Right}q{Enter}", 2},
      {4, "{Esc}", 0},
  };
  for (const Case& c : cases) {
    UiRig r(c.script);
    EXPECT_EQ(r.ui.verticalMenu(30, 8, c.current, kPrintMenu), c.result) << c.script;
  }
}

TEST(VerticalMenu, BodyIsLightGreyWithTheHighlightOverTheItemOnly) {
  UiRig r("{Down}{Esc}");
  r.screen.setAttribute(0x1E);
  EXPECT_EQ(r.ui.verticalMenu(30, 8, 1, kPrintMenu), 0);
  EXPECT_EQ(r.screen.attribute(), 0x1E);
  EXPECT_EQ(r.screen.window(), (Window{1, 1, 80, 24}));
  // Longest item "Vysledky"/"Frekvence": 9 wide, columns 30..38, rows 8..12.
  EXPECT_EQ(glyphRow(r.screen, 7, 29, 39), "╔═════════╗");
  EXPECT_EQ(glyphRow(r.screen, 8, 29, 39), "║Vysledky ║");
  EXPECT_EQ(glyphRow(r.screen, 12, 29, 39), "║Rozdani  ║");
  EXPECT_EQ(glyphRow(r.screen, 13, 29, 39), "╚═════════╝");
  EXPECT_EQ(r.screen.cell(29, 8).attr, 0x17);
  EXPECT_EQ(r.screen.cell(38, 12).attr, 0x70);
  for (int x = 30; x <= 36; ++x) EXPECT_EQ(r.screen.cell(x, 9).attr, 0x0F) << x;  // Korekce
  EXPECT_EQ(r.screen.cell(37, 9).attr, 0x70);
  EXPECT_EQ(r.screen.cell(30, 8).attr, 0x70);
}

TEST(Menus, AnEmptyLabelOrNoLabelsAtAllIsOneEmptyItem) {
  for (const MenuLabels& labels : {MenuLabels{""}, MenuLabels{}}) {
    UiRig r("{Down}{Enter}{Right}{Enter}");
    EXPECT_EQ(r.ui.verticalMenu(10, 10, 1, labels), 1);
    EXPECT_EQ(r.ui.horizontalMenu(10, 3, 1, labels), 1);
    EXPECT_EQ(glyphRow(r.screen, 3, 9, 11), "║ ║");  // a one-cell bar
  }
}

}  // namespace turnaj
