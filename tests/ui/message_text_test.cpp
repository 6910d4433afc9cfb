#include "ui/message_text.h"

#include <gtest/gtest.h>

#include "ui/ui.h"
#include "ui_fixture.h"

namespace turnaj {
namespace {

using Lines = std::vector<std::string>;

TEST(MessageLines, BreakBetweenWordsAtCrLfAndInsideOverlongWords) {
  struct Case {
    const char* text;
    int width;
    Lines lines;
  };
  const Case cases[] = {
      {"Soubor nenalezen. Stisknete ESC.", 59, {"Soubor nenalezen. Stisknete ESC."}},
      {"abc def ghi", 7, {"abc def", "ghi"}},         // the blank after a full line breaks too
      {"abc defgh ij", 7, {"abc", "defgh", "ij"}},    // a word that does not fit moves down
      {"abcdefghijKL", 9, {"abcdefghi", "jKL"}},      // no blank: broken at the edge
      {"ab   cdefgh", 7, {"ab", "cdefgh"}},           // the blanks at the break go
      {"    abcdefghij", 9, {"    abcde", "fghij"}},  // leading blanks are no place to break
      {"one\r\ntwo", 20, {"one", "two"}},
      {"one\r\n", 20, {"one", ""}},
      {"Chybi vysledek.  Stiskente ESC ", 59, {"Chybi vysledek.  Stiskente ESC "}},
  };
  for (const Case& c : cases) EXPECT_EQ(messageLines(c.text, c.width), c.lines) << c.text;
}

TEST(FitFileName, ShortensTheNameFromTheLeftOnlyWhenTheTextDoesNotFit) {
  const std::string fits = "Chyba pri zapisu souboru /no/such/dir/T.LIS. Stisknete ESC.";
  EXPECT_EQ(fitFileName(fits, "/no/such/dir/T.LIS", 59, 1), fits);
  EXPECT_EQ(fitFileName("    Soubor X nelze otevrit. Stisknete ESC", "", 10, 1),
            "    Soubor X nelze otevrit. Stisknete ESC");  // no name: nothing to shorten

  const std::string name = "/home/reditel/turnaje/2026/jaro/VELKA_CENA.LIS";
  const std::string text = "Chyba pri zapisu souboru " + name + ". Stisknete ESC.";
  const std::string one = fitFileName(text, name, 59, 1);
  EXPECT_EQ(one, "Chyba pri zapisu souboru .../VELKA_CENA.LIS. Stisknete ESC.");
  EXPECT_EQ(one.size(), 59u);
  // Two rows hold a shorter one whole, on the second row.
  const std::string shorter = "/home/reditel/turnaje/2026/T.LIS";
  const std::string two = "Chyba pri zapisu souboru " + shorter + ". Stisknete ESC.";
  EXPECT_EQ(fitFileName(two, shorter, 59, 2), two);
  EXPECT_EQ(messageLines(two, 59).size(), 2u);
  // A name longer than the whole row keeps as much of its end as fits.
  const std::string huge(100, 'x');
  const std::string cut = fitFileName("Soubor " + huge + " nelze otevrit.", huge, 40, 1);
  EXPECT_EQ(cut, "Soubor ..." + std::string(15, 'x') + " nelze otevrit.");
}

// What the director saw: the tail of the message alone, "." or "n. Stisknete ESC.".
TEST(MessageBox, ALongFileNameShowsItsEndAndTheWholeMessage) {
  const std::string name = "/home/reditel/turnaje/2026/jaro/souteze/klub/T.LIS";
  UiRig r("{Esc}");
  r.ui.messageBox(kFileMessageBox, "", "Chyba pri zapisu souboru " + name + ". Stisknete ESC.",
                  kEscOnly, name);
  EXPECT_EQ(r.console.lastPresented.rowText(11, 11, 69),
            "Chyba pri zapisu souboru ...teze/klub/T.LIS. Stisknete ESC.");
}

TEST(MessageBox, TextThatFitsTwoRowsBreaksBetweenWords) {
  UiRig r("{Esc}");
  r.ui.messageBox(kLowerMessageBox, "",
                  "Chyba. Vicekolovy turnaj musi mit cislo kola ve jmene souboru nahrazeno "
                  "\"#\". Stisknete ESC.",
                  kEscOnly);
  EXPECT_EQ(r.console.lastPresented.rowText(14, 11, 69),
            "Chyba. Vicekolovy turnaj musi mit cislo kola ve jmene      ");
  EXPECT_EQ(r.console.lastPresented.rowText(15, 11, 69),
            "souboru nahrazeno \"#\". Stisknete ESC.                      ");
}

}  // namespace
}  // namespace turnaj
