#include "screens/entry_screen.h"

#include <iterator>
#include <optional>
#include <string_view>

#include "core/text_fields.h"
#include "core/tournament_file.h"
#include "platform/number_parse.h"
#include "scoring/possible_scores.h"
#include "scoring/result_text.h"
#include "scoring/traveller_lines.h"
#include "screens/storage_screen.h"
#include "ui/draw.h"
#include "ui/glyphs.h"

namespace turnaj {

namespace {

constexpr int kNoKey = -1;  // nothing handed back to the main loop

// The keys that end the result field and the number fields; the main loop then handles them.
const KeySet kFieldTerminators{
    key::kEnd, key::kPgDn,     key::kHome,     key::kEnter,   key::kPgUp, key::kIns,
    key::kUp,  key::kDown,     key::kEsc,      '*',           key::kF2,   key::kF3,
    key::kF4,  key::kF5,       key::kF6,       key::kF7,      key::kF8,   key::kF9,
    key::kF10, key::kCtrlLeft, key::kCtrlPgUp, key::kCtrlPgDn};

// The table's headings; their lengths are the widths of its cells between the bars.
constexpr std::string_view kHeadings[] = {" c. ",        "  NS   ",    "  EW   ",
                                          " vysledek  ", "  skoreNS ", " skoreEW "};

// Rows: the board's header, the table's top rule, headings and rule below them, then line k
// on row k + kHeadingRuleRow, the bottom rule and the file's name.
constexpr int kHeaderRow = 1, kTopRuleRow = 2, kHeadingRow = 3, kHeadingRuleRow = 4;
constexpr int kBottomRuleRow = 24, kFileRow = 25;
// Columns of a line's row, each one right of its bar.
constexpr int kLineNumberColumn = 2;
constexpr int kNsNumbersColumn = 7;
constexpr int kEwNumbersColumn = 15;
constexpr int kResultColumn = 24;  // a blank after the bar
constexpr int kNsScoreColumn = 35;
constexpr int kEwScoreColumn = 46;
constexpr int kSeatWidth = 3;  // a seat number; a side's second seat starts right after it
constexpr int kResultWidth = 8;
// Right of the table: the key help, one text a row, and the allowed adjusted scores.
constexpr int kHelpColumn = 56;
constexpr int kFirstHelpRow = 6, kAdjustedHelpRow = 23;
// On the header row while the permanent minus is on.
constexpr int kMinusColumn = 60;
// The one free row of the help column: a score that no contract brings is named there until
// the next key.
constexpr int kHintRow = 22;

constexpr Rect kNotLoadedMessageBox{10, 10, 50, 12};

const char* const kHelp[] = {"F2    - smazat s posunem",
                             "F3    - tisk",
                             "F4    - smazat",
                             "F5    - predchozi sekce",
                             "F6    - dalsi sekce",
                             "F7    - predchozi rozdani",
                             "F8    - dalsi rozdani",
                             "F9    - hrano obracene",
                             "Enter - stejny zapis",
                             "PgDn  - dalsi rozdani",
                             "PgUp  - predchozi rozdani",
                             "^PgDn - posledni rozdani",
                             "^PgUp - prvni rozdani",
                             "^<-   - oprava cisel",
                             "Ins   - vlozit",
                             "*     - trvale minus"};

// One row of the table: the left, crossing and right glyphs around its cells, each cell
// filled across its width with the filler, or holding its heading when there is none.
std::string tableRow(std::uint8_t left, std::uint8_t cross, std::uint8_t right,
                     std::optional<std::uint8_t> fill = std::nullopt) {
  std::string row(1, static_cast<char>(left));
  const std::size_t cells = std::size(kHeadings);
  for (std::size_t i = 0; i < cells; ++i) {
    if (fill)
      row.append(kHeadings[i].size(), static_cast<char>(*fill));
    else
      row += kHeadings[i];
    row += static_cast<char>(i + 1 < cells ? cross : right);
  }
  return row;
}

class EntryScreen {
 public:
  EntryScreen(ReportEnv& env, PrintKey printKey)
      : env_(env),
        ui_(env.ui),
        screen_(env.ui.screen),
        files_(env.files),
        t_(env.tournament),
        printKey_(printKey) {}

  void run(int board, int section, int line) {
    board_ = board >= 1 && board <= t_.boards() ? board : 1;
    section_ = section >= 1 && section <= t_.sections() ? section : 1;
    line_ = line >= 1 && line <= kLinesPerTraveller ? line : 0;
    drawStatic();
    drawBoard();
    afterEntry_ = false;
    std::optional<int> carried;  // a key handed back by the number correction
    while (true) {
      int k = key::kEnter;
      if (carried) {
        k = *carried;
        carried.reset();
      } else if (t_.header.movementMode == MovementMode::manual && currentLine().numbers[0] == 0) {
        k = correctNumbers();
      }
      if (k == key::kEnter) k = editResult();
      if (k != key::kEnter) afterEntry_ = false;
      if (afterEntry_ && k == key::kEnter) k = key::kDown;
      if (k == key::kEsc || k == key::kF10) break;
      if (k == key::kCtrlLeft) {
        carried = correctNumbers();
        continue;
      }
      handle(k);
    }
    store();
  }

 private:
  Traveller& traveller() { return t_.traveller(board_, section_); }
  TravellerLine& currentLine() { return traveller().line(line_); }
  static int rowOf(int k) { return k + kHeadingRuleRow; }

  void drawStatic() {
    using namespace glyph;
    screen_.fullScreen();
    screen_.clearWindow();
    drawAt(screen_, 1, kTopRuleRow, tableRow(kTopLeft, kTopTee, kTopRight, kHorizontal));
    drawAt(screen_, 1, kHeadingRow, tableRow(kVertical, kVertical, kVertical));
    drawAt(screen_, 1, kHeadingRuleRow, tableRow(kLeftTee, kCross, kRightTee, kHorizontal));
    for (int k = 1; k <= kLinesPerTraveller; ++k) drawLineFrame(k);
    drawAt(screen_, 1, kBottomRuleRow,
           tableRow(kBottomLeft, kBottomTee, kBottomRight, kHorizontal));
    drawAt(screen_, 1, kFileRow, "Soubor " + t_.fileName + " \"" + t_.header.name + "\"");
  }

  // The bars of line k's row and the help text beside it.
  void drawLineFrame(int k) {
    using namespace glyph;
    const int row = rowOf(k);
    const int helpIndex = row - kFirstHelpRow;
    drawAt(screen_, 1, row, tableRow(kVertical, kVertical, kVertical, ' '));
    drawAt(screen_, kHelpColumn, row, text::blanks(kScreenWidth - kHelpColumn + 1));
    if (helpIndex >= 0 && helpIndex < static_cast<int>(std::size(kHelp)))
      drawAt(screen_, kHelpColumn, row, kHelp[helpIndex]);
    if (row == kAdjustedHelpRow) drawAt(screen_, kHelpColumn, row, "Lze jen 40%, 50%, 60%.");
  }

  void drawBoard() {
    permanentMinus_ = false;
    const std::string head = "  Rozdani " + text::rightInt(board_, 2) + "  Sekce " +
                             static_cast<char>('A' + section_ - 1) + "  Kolo " +
                             std::to_string(t_.currentRound);
    drawAt(screen_, 1, kHeaderRow, text::blanks(kScreenWidth));
    drawAt(screen_, 1, kHeaderRow, head);
    for (int k = 1; k <= kLinesPerTraveller; ++k) drawNumbers(k);
    for (int k = 1; k <= kLinesPerTraveller; ++k) drawScores(k);
    if (line_ == 0) {
      afterEntry_ = false;
      line_ = firstEmptyLine(traveller());
    }
  }

  void drawNumbers(int k) {
    const TravellerLine& l = traveller().line(k);
    drawAt(screen_, kLineNumberColumn, rowOf(k), lineNumberText(l, k));
    drawAt(screen_, kNsNumbersColumn, rowOf(k), sideNumbersText(l, kNS));
    drawAt(screen_, kEwNumbersColumn, rowOf(k), sideNumbersText(l, kEW));
  }

  void drawScores(int k) {
    const TravellerLine& l = traveller().line(k);
    drawAt(screen_, kNsScoreColumn, rowOf(k), scoreColumnText(l, kNS));
    drawAt(screen_, kEwScoreColumn, rowOf(k), scoreColumnText(l, kEW));
  }

  void drawScoresFrom(int first) {
    for (int k = first; k <= kLinesPerTraveller; ++k) drawScores(k);
  }

  // Every change goes to the file before the next key is read; leaving the board syncs it.
  void changed() {
    traveller().saved = 0;
    showStorageOutcome(ui_, writeTravellerRecord(files_, t_, board_, section_));
  }
  void store() { showStorageOutcome(ui_, writeBackTraveller(files_, t_, board_, section_)); }

  void goTo(int board, int section, int line) {
    store();
    board_ = board;
    section_ = section;
    line_ = line;
    drawBoard();
  }

  // The result field of the current line; hands back the key for the main loop.
  int editResult() {
    int row = rowOf(line_);
    if (currentLine().relay && t_.header.beepOnRelay) ui_.beep();
    screen_.setCursorAbsolute(kResultColumn, row);
    std::string text = ui_.editText("", "", kResultWidth, kFieldTerminators);
    int k = ui_.lastKey;
    drawAt(screen_, kResultColumn, row, text::blanks(kResultWidth));
    if (k == '*') {
      permanentMinus_ = !permanentMinus_;
      drawAt(screen_, kMinusColumn, kHeaderRow, permanentMinus_ ? "Minus" : "     ");
      return kNoKey;
    }
    if (k != key::kEnter) return k;
    if (text.empty()) return sameEntryKey();
    ResultText r = parseResultText(text, permanentMinus_, resultOf(currentLine()));
    if (!r.accepted) {
      for (int i = 0; i < r.beeps; ++i) ui_.beep();
      return kNoKey;
    }
    setResult(currentLine(), r.result);
    drawScores(line_);
    changed();
    if (r.plain) hintIfUnusual(r.result.score[kNS] * 10);
    afterEntry_ = true;
    return key::kEnter;
  }

  // A typing slip is likelier than a score no contract can bring: the entry stands as typed,
  // and the hint goes with the next key.
  void hintIfUnusual(int nsPoints) {
    if (isPossibleScore(nsPoints, board_)) return;
    drawAt(screen_, kHelpColumn, kHintRow, "Neobvykly vysledek " + std::to_string(nsPoints));
    ui_.untilNextKey([&screen = screen_] {
      drawAt(screen, kHelpColumn, kHintRow, text::blanks(kScreenWidth - kHelpColumn + 1));
    });
  }

  int sameEntryKey() {
    switch (sameEntry(traveller(), line_, afterEntry_)) {
      case SameEntry::moveOn:
        return key::kEnter;
      case SameEntry::copied:
        drawScores(line_);
        changed();
        return key::kEnter;  // afterEntry stays on: the next Enter copies on down
      case SameEntry::refused:
        ui_.beep();
        return kNoKey;
    }
    return kNoKey;
  }

  // The seat numbers of the current line; the second and fourth only in an individual.
  int correctNumbers() {
    bool individual = t_.header.isIndividual();
    int k = editSeat(kNsNumbersColumn, 0, "");
    if (k == key::kEnter && individual) k = editSeat(kNsNumbersColumn + kSeatWidth, 1, "/");
    if (k == key::kEnter) {
      k = editSeat(kEwNumbersColumn, 2, "");
      if (k == key::kEnter && individual) k = editSeat(kEwNumbersColumn + kSeatWidth, 3, "/");
    }
    drawNumbers(line_);
    changed();
    return k;
  }

  // One seat number, 0 to 500 (blank for none); anything else beeps and asks again.
  int editSeat(int column, int index, const std::string& prompt) {
    std::int16_t& seat = currentLine().numbers[static_cast<std::size_t>(index)];
    int k = 0;
    while (true) {
      screen_.setCursorAbsolute(column, rowOf(line_));
      std::string text =
          ui_.editNumberText(prompt, numberText(seat, false), kSeatWidth, kFieldTerminators);
      k = ui_.lastKey;
      if (k != key::kEnter) break;
      long value = 0;
      if (text.find_first_not_of(' ') == std::string::npos) {
        value = 0;
      } else if (!parseInteger(text, value) || value < 0 || value > kMaxContestant) {
        ui_.beep();
        continue;
      }
      seat = static_cast<std::int16_t>(value);
      break;
    }
    drawAt(screen_, column, rowOf(line_), numberText(seat, !prompt.empty()));
    return k;
  }

  // Another board or section at its first empty line; the error beep where there is none.
  void goToIf(bool exists, int board, int section) {
    if (exists) {
      goTo(board, section, 0);
    } else {
      ui_.beep();
    }
  }

  void handle(int k) {
    switch (k) {
      case key::kEnter:
        line_ = nextEmptyLine(traveller(), line_);
        break;
      case key::kUp:
        if (line_ > 1) {
          --line_;
        } else {
          ui_.beep();
        }
        break;
      case key::kDown:
        if (line_ < kLinesPerTraveller) {
          ++line_;
        } else {
          // No line below: the next empty Enter must not copy line 18 over this one.
          afterEntry_ = false;
          ui_.beep();
        }
        break;
      case key::kPgUp:
      case key::kF7:
        goToIf(board_ > 1, board_ - 1, section_);
        break;
      case key::kPgDn:
      case key::kF8:
        goToIf(board_ < t_.boards(), board_ + 1, section_);
        break;
      case key::kHome:
      case key::kF5:
        goToIf(section_ > 1, board_, section_ - 1);
        break;
      case key::kEnd:
      case key::kF6:
        goToIf(section_ < t_.sections(), board_, section_ + 1);
        break;
      case key::kCtrlPgUp:
        goTo(1, section_, 1);
        break;
      case key::kCtrlPgDn:
        goTo(t_.boards(), section_, 1);
        break;
      case key::kF2:
        deleteResultShift(traveller(), line_);
        drawScoresFrom(line_);
        changed();
        break;
      case key::kF4:
        deleteResultShift(traveller(), line_);
        insertResult(traveller(), line_);
        drawScoresFrom(line_);
        changed();
        break;
      case key::kIns:
        insertResult(traveller(), line_);
        drawScoresFrom(line_);
        changed();
        break;
      case key::kF9:
        currentLine().swapSides();
        drawNumbers(line_);
        changed();
        handle(key::kDown);
        break;
      case key::kF3:
        if (printKey_ == PrintKey::prints) {
          // The print file's name is typed as text: the keypad overlay would turn its letters
          // u, i, o, j, k, l, m, p into digits.
          ui_.entryMode = false;
          printCurrentBoard(env_, board_, section_);
          ui_.entryMode = true;
          screen_.fullScreen();  // whatever window the printing left behind
          // The print file's name is asked at the cursor, over the current line's row; the
          // rest of the board was not touched and stays as it is.
          drawLineFrame(line_);
          drawNumbers(line_);
          drawScores(line_);
        }
        break;
      default:
        break;
    }
  }

  ReportEnv& env_;
  Ui& ui_;
  TextScreen& screen_;
  Files& files_;
  Tournament& t_;
  PrintKey printKey_;
  int board_ = 1, section_ = 1, line_ = 0;
  bool afterEntry_ = false;
  bool permanentMinus_ = false;
};

}  // namespace

void enterResults(ReportEnv& env, int board, int section, int line, PrintKey printKey) {
  Ui& ui = env.ui;
  if (!env.tournament.loaded) {
    ui.messageBox(kNotLoadedMessageBox, "", "     Neni nahrano. Stisknete ESC", kEscOnly);
    return;
  }
  // The keypad overlay belongs to this screen, whoever opens it.
  bool entryMode = ui.entryMode;
  ui.entryMode = true;
  struct Restore {
    Ui& ui;
    bool mode;
    ~Restore() { ui.entryMode = mode; }
  } restore{ui, entryMode};
  EntryScreen(env, printKey).run(board, section, line);
}

void enterResultsOver(ReportEnv& env, int board, int section, int line, PrintKey printKey) {
  TextScreen& screen = env.ui.screen;
  const Window window = screen.window();
  const std::uint8_t attribute = screen.attribute();
  const ScreenSave saved = env.ui.saveScreenRect(kWholeScreen);
  screen.fullScreen();
  enterResults(env, board, section, line, printKey);
  screen.fullScreen();
  env.ui.restoreScreenRect(kWholeScreen, saved);
  screen.setAttribute(attribute);
  screen.setWindow(window);
}

}  // namespace turnaj
