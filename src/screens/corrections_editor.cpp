// "Korekce": the current round's corrections in a five-row window, added, edited and deleted
// in memory; the corrections file is rewritten when the editor is left.
#include "screens/corrections_editor.h"

#include <cctype>
#include <iterator>

#include "core/text_fields.h"
#include "screens/storage_screen.h"
#include "ui/draw.h"

namespace turnaj {

using namespace text;

namespace {

using List = std::list<Correction>;

constexpr int kListTop = 6;  // the heading's row; list row r stands on screen row r + 6
constexpr int kListRows = 5;
// Columns of a list row: the cursor's arrow and number, then the fields edited in place.
constexpr int kRowColumn = 2;
constexpr int kContestantColumn = 9, kBoardColumn = 13, kPointsColumn = 17, kTopColumn = 23;
constexpr int kPercentColumn = 29, kReasonColumn = 38;
constexpr int kCommandColumn = 5, kCommandRow = 13;
// Below the command line: what the editor has to say about the line just left.
constexpr int kHintRow = 15, kHintWidth = 40;
const char* const kWithoutEffectHint = "Korekce bez ucinku: zadejte Top";
const char* const kDefaultReason = "Nedovolene vypujcovani krabic";
const KeySet kCommandKeys{key::kEnter, key::kUp, key::kDown, key::kEsc};

struct EditorState {
  List& list;
  // Set as soon as a line changes, not on leaving: a hangup or a signal ends the run from the
  // middle of the editor, and the run's end stores what is marked unsaved.
  bool& unsaved;
  List::iterator cursor;  // list.end() when the list is empty
  int count = 0;
  int position = 0;  // 1 for the first correction, 0 for an empty list
  int row = 1;       // the cursor's row in the list window, 1..5
};

// The columns of a correction's fields, each after its blank; a value wider is cut with a
// mark, so that the row keeps its columns and stays inside the frame.
constexpr int kNumberWidth = 3, kContestantWidth = 3, kBoardWidth = 3, kPointsWidth = 5,
              kTopWidth = 5, kPercentWidth = 8, kReasonWidth = 40;

std::string percentText(double percent) {
  return fitText(rightReal(percent, kPercentWidth, 2, ZeroSign::kept), kPercentWidth);
}

std::string correctionRow(const Correction& c, int number) {
  return fitText(std::to_string(number), kNumberWidth) + " " +
         fitText(std::to_string(c.contestant), kContestantWidth) + " " +
         fitText(std::to_string(c.board), kBoardWidth) + " " +
         fitText(std::to_string(c.adjustPoints), kPointsWidth) + " " +
         fitText(std::to_string(c.topScore), kTopWidth) + " " + percentText(c.adjustPercent) +
         "  " + fitText(c.reason, kReasonWidth);
}

void drawList(Ui& ui, EditorState& s) {
  TextScreen& screen = ui.screen;
  writeInWindow(screen, kContestantColumn, kListTop, "Hrac Rozd  Body   Top  % topu    Duvod");
  if (s.row < 1) s.row = 1;
  if (s.row > kListRows) s.row = kListRows;
  for (int r = 1; r <= kListRows; ++r) {
    // The correction r - row places from the cursor, if the walk stays inside the list.
    List::iterator it = s.cursor;
    bool present = it != s.list.end();
    for (int step = r; present && step < s.row; ++step) {
      if (it == s.list.begin()) {
        present = false;
      } else {
        --it;
      }
    }
    for (int step = s.row; present && step < r; ++step) {
      ++it;
      present = it != s.list.end();
    }
    std::string text = r == s.row ? "-> " : "   ";
    text += present ? correctionRow(*it, s.position + r - s.row) : blanks(74);
    writeInWindow(screen, kRowColumn, r + kListTop, text);
  }
}

// Reads an integer at column x of the cursor's row until it lies in lo..hi; false on Esc.
bool readField(Ui& ui, int x, int y, int& value, int lo, int hi) {
  while (true) {
    ui.screen.gotoXY(x, y);
    const int v = ui.readInteger("", static_cast<std::int16_t>(value), kEnterOrEsc);
    if (ui.lastKey == key::kEsc) return false;
    if (v >= lo && v <= hi) {
      value = v;
      return true;
    }
    ui.beep();
  }
}

// Edits the correction under the cursor field by field, each field stored as it is left; Esc
// in any field puts back the values it had before, so a correction just added keeps its
// defaults.
void editCorrection(Ui& ui, EditorState& s) {
  Correction& c = *s.cursor;
  const Correction kept = c;
  TextScreen& screen = ui.screen;
  const int y = s.row + kListTop;
  auto abandon = [&] { c = kept; };
  auto stored = [&] { s.unsaved = true; };

  writeInWindow(screen, kContestantColumn, y, "   ");
  if (!readField(ui, kContestantColumn, y, c.contestant, 1, kMaxContestant)) return abandon();
  stored();
  writeInWindow(screen, kContestantColumn, y,
                fitText(std::to_string(c.contestant), kContestantWidth) + blanks(4));

  if (!readField(ui, kBoardColumn, y, c.board, 0, kMaxBoards)) return abandon();
  stored();
  writeInWindow(screen, kBoardColumn, y, fitText(std::to_string(c.board), kBoardWidth) + blanks(6));

  if (!readField(ui, kPointsColumn, y, c.adjustPoints, -32768, 32767)) return abandon();
  stored();
  writeInWindow(screen, kPointsColumn, y,
                fitText(std::to_string(c.adjustPoints), kPointsWidth) + blanks(6));

  if (!readField(ui, kTopColumn, y, c.topScore, -32768, 32767)) return abandon();
  stored();
  writeInWindow(screen, kTopColumn, y, fitText(std::to_string(c.topScore), kTopWidth) + blanks(9));

  // The points as a share of their top, as a proposal.
  const double proposal = c.adjustPoints != 0 && c.topScore != 0
                              ? static_cast<double>(c.adjustPoints) / c.topScore * 100.0
                              : c.adjustPercent;
  screen.gotoXY(kPercentColumn, y);
  const double percent = ui.readReal("", proposal, kEnterOrEsc);
  if (ui.lastKey == key::kEsc) return abandon();
  c.adjustPercent = percent;
  stored();
  writeInWindow(screen, kPercentColumn, y, percentText(c.adjustPercent) + blanks(42));

  screen.gotoXY(kReasonColumn, y);
  const std::string reason = ui.editText("", c.reason, 40, kEnterOrEsc);
  if (ui.lastKey == key::kEsc) return abandon();
  c.reason = reason;
  stored();
}

void addNew(Ui& ui, EditorState& s, int round) {
  Correction fresh;
  fresh.contestant = 1;
  fresh.round = round;
  fresh.board = 1;
  fresh.reason = kDefaultReason;
  const bool wasEmpty = s.list.empty();
  s.cursor = s.list.insert(wasEmpty ? s.list.begin() : std::next(s.cursor), fresh);
  s.unsaved = true;
  ++s.position;
  ++s.count;
  // The first correction of an empty list stands on the first row: none stands above it,
  // whichever row the cursor was left on when the list was emptied.
  if (wasEmpty) {
    s.row = 1;
  } else if (s.row < kListRows) {
    ++s.row;
  }
  drawList(ui, s);
  editCorrection(ui, s);
}

void deleteAtCursor(Ui& ui, EditorState& s) {
  if (s.list.empty()) {
    ui.beep();
    return;
  }
  List::iterator next = s.list.erase(s.cursor);
  s.unsaved = true;
  --s.count;
  if (next != s.list.end()) {
    s.cursor = next;
  } else {
    s.cursor = s.list.empty() ? s.list.end() : std::prev(next);
    --s.position;
  }
}

void moveDown(Ui& ui, EditorState& s) {
  if (s.cursor != s.list.end() && std::next(s.cursor) != s.list.end()) {
    ++s.cursor;
    ++s.position;
    ++s.row;
  } else {
    ui.beep();
  }
}

void moveUp(Ui& ui, EditorState& s) {
  if (s.cursor != s.list.end() && s.cursor != s.list.begin()) {
    --s.cursor;
    --s.position;
    --s.row;
  } else {
    ui.beep();
  }
}

void editAtCursor(Ui& ui, EditorState& s) {
  if (s.list.empty()) {
    ui.beep();
  } else {
    editCorrection(ui, s);
  }
}

// Points with no percentage change nothing, the percentage being what counts: most often the
// Top was left at the 0 of a new line.
bool withoutEffect(const Correction& c) { return c.adjustPoints != 0 && c.adjustPercent == 0; }

void showHint(Ui& ui, const std::string& hint) {
  writeInWindow(ui.screen, kCommandColumn, kHintRow, leftText(hint, kHintWidth));
}

// The command line: the letter typed (upper case; 0 for none) on Enter, or the key that ended
// the field.
int readCommand(Ui& ui) {
  ui.screen.gotoXY(kCommandColumn, kCommandRow);
  const std::string field = ui.editText("Pridani Oprava Smazani Konec: ", "O", 1, kCommandKeys);
  if (ui.lastKey != key::kEnter) return ui.lastKey;
  return field.empty() ? 0 : std::toupper(static_cast<unsigned char>(field[0]));
}

}  // namespace

void correctionsEditor(Ui& ui, Files& files, Tournament& t, Corrections& c) {
  if (!t.loaded) {
    ui.messageBox(kNotLoadedBox, "", "Neni nahrano. Stisknete ESC", kEscOnly);
    return;
  }
  showStorageOutcome(ui, loadCorrections(files, c, t));
  const int round = t.currentRound;
  if (round < 1) return;
  if (static_cast<std::size_t>(round) >= c.lists.size()) {
    c.lists.resize(static_cast<std::size_t>(round) + 1);
  }
  const List before = c.round(round);
  EditorState s{c.round(round), c.unsaved, {}, 0, 0, 1};
  s.cursor = s.list.begin();
  s.count = static_cast<int>(s.list.size());
  s.position = s.count > 0 ? 1 : 0;
  // The list is drawn over the main frame's area; what the main menu showed there goes first,
  // or its remains would stand beside the heading.
  ui.screen.clearWindow();
  ui.screen.setWindow(kAllButLastRow);

  std::string hint;
  while (true) {
    drawList(ui, s);
    showHint(ui, hint);
    const int command = readCommand(ui);
    if (command == key::kEsc || command == 'K') break;
    hint.clear();
    switch (command) {
      case 'P':
        addNew(ui, s, round);
        break;
      case key::kDown:
        moveDown(ui, s);
        break;
      case key::kUp:
        moveUp(ui, s);
        break;
      case 'S':
        deleteAtCursor(ui, s);
        break;
      case 'O':
        editAtCursor(ui, s);
        break;
      default:
        break;
    }
    // The line just left stays as typed; the hint stands until the next command.
    if ((command == 'P' || command == 'O') && s.cursor != s.list.end() && withoutEffect(*s.cursor))
      hint = kWithoutEffectHint;
  }
  c.unsaved |= s.list != before;
  showStorageOutcome(ui, saveCorrections(files, c));
}

}  // namespace turnaj
