/*
 * Drives the table-entry screen as a loop: take a fresh grid from the serving, bring selection and
 * scroll back into range, repaint, then wait half a second for a key. The serving belongs to
 * TableServingState rather than to the loop, so leaving with Esc keeps it alive and registered as
 * the console's wait work. Starting registers it there, and stopping has to unregister it before
 * it is destroyed. A serving belongs to one round, so entering the screen first drops one made for
 * another round and then starts anew if none is left.
 */
#include "screens/tables_screen.h"

#include <algorithm>
#include <string>

#include "core/text_fields.h"
#include "movement/table_entry.h"
#include "platform/network.h"
#include "publish/publication.h"
#include "publish/round_cards.h"
#include "reports/names_file.h"
#include "screens/storage_screen.h"
#include "ui/draw.h"
#include "ui/geometry.h"
#include "ui/keys.h"

namespace turnaj {

namespace {

constexpr int kFirstTableRow = 6;
constexpr int kTableRows = 17;  // rows 6 to 22
constexpr Rect kServeMessageBox{5, 10, 75, 14};
// How long the screen waits for a key before it redraws what the tables sent meanwhile.
constexpr int kRedrawMs = 500;
constexpr int kFolderNameLength = 40;

// Exactly width columns: cut where longer (a long round's marks), blanks after where shorter.
std::string padded(std::string_view text, int width) {
  return text::leftText(text::cutText(text, width), width);
}

// Repaints everything on each call, so nothing of a longer earlier grid stays behind. The columns
// take 6, 6 and 8 characters to match the caption in row 5, which puts the first mark at column
// 22; the line is cut at 77, leaving room for 57 marks.
void drawScreen(Ui& ui, const Tournament& t, const server::TableServing& serving,
                const std::vector<server::TableRow>& rows, int selected, int top) {
  TextScreen& screen = ui.screen;
  screen.fullScreen();
  screen.clearWindow();
  drawAt(screen, 2, 1, "Zapis u stolu - kolo " + std::to_string(t.currentRound));
  drawAt(screen, 2, 2, "Adresa: " + serving.url() + "  (stejna pro vsechny stoly)");
  drawAt(screen, 2, 3, "T u stolu   R rozhodci   . chybi   ! odmitnuto, rozhodne rozhodci");
  drawAt(screen, 2, 5, "Sekce Stul  Kod     Rozdani v poradi hrani");
  for (int i = 0; i < kTableRows && top + i < static_cast<int>(rows.size()); ++i) {
    const int index = top + i;
    const server::TableRow& row = rows[static_cast<std::size_t>(index)];
    std::string marks;
    for (const auto& [board, state] : row.boards) marks += boardMark(state);
    const std::string line = padded("  " + row.table.section, 6) +
                             padded(std::to_string(row.table.table), 6) + padded(row.code, 8) +
                             marks;
    // The attribute holds the text colour in its low four bits and the background in the high
    // four: 0x1F is text 15 on background 1. It is read before the highlight so that the rows
    // after the selected one return to it.
    const std::uint8_t normal = screen.attribute();
    if (top + i == selected) ui.setHighlightColours();
    drawAt(screen, 2, kFirstTableRow + i, padded(line, 77));
    screen.setTextColor(normal & 0x0F);
    screen.setBackground(normal >> 4);
  }
  drawAt(screen, 2, 24,
         "Esc menu (zapis bezi dal)  Nahoru/Dolu stul  N novy kod  K karty  S zastavit");
}

// The round's table and guide cards into a folder the director names, each table card's link
// leading to the address and the code this screen shows (a code given anew included).
void writeCards(Ui& ui, Files& files, const Tournament& t, const server::TableServing& serving) {
  ui.screen.fullScreen();
  ui.screen.gotoXY(2, 23);
  const std::string folder =
      ui.editText("Slozka pro karty: ", defaultPublishFolder(t), kFolderNameLength, kEnterOrEsc);
  // Esc is told by the last key, not by the text returned; an emptied field gives up as well.
  if (ui.lastKey == key::kEsc || folder.empty()) return;
  // The lambda supplies random digits of the table code's length whenever the writer asks for a
  // new code.
  const RoundCardsOutcome cards = writeRoundCards(files, t, folder, serving.url(),
                                                  [] { return randomDigits(kTableCodeDigits); });
  if (!cards.storage.ok()) {
    showStorageOutcome(ui, cards.storage);
    return;
  }
  if (!cards.written.empty())
    showFileMessage(ui, "Zapsano " + cards.written.back() + ". Stisknete ESC",
                    cards.written.back());
}

// Returns true only with state.serving set and registered; each failure shows its own message and
// leaves state.serving as it was.
bool startServing(Ui& ui, Files& files, Tournament& t, TableServingState& state) {
  server::ServingStart started =
      server::TableServing::start(files, t, loadNames(files, t.fileName), state.listen);
  if (!started.storage.ok()) {
    showStorageOutcome(ui, started.storage);
    return false;
  }
  if (started.noTables) {
    ui.messageBox(kServeMessageBox, "",
                  "V kole " + std::to_string(t.currentRound) +
                      " neni nahrano stridani: nejdriv Stridani. Stisknete ESC",
                  kEscOnly);
    return false;
  }
  if (!started.serving) {
    ui.messageBox(kServeMessageBox, "",
                  started.message +
                      ". Jinou adresu zadejte pri spusteni: turnaj --listen ADRESA:PORT."
                      " Stisknete ESC",
                  kEscOnly);
    return false;
  }
  // The serving is moved into the state first, because the console is given a bare pointer that
  // must stay valid after this function returns.
  state.serving = std::move(started.serving);
  ui.console.setWaitWork(state.serving.get());
  return true;
}

}  // namespace

char boardMark(server::BoardState state) {
  switch (state) {
    case server::BoardState::fromTable:
      return 'T';
    case server::BoardState::typed:
      return 'R';
    case server::BoardState::refused:
      return '!';
    case server::BoardState::missing:
      break;
  }
  return '.';
}

void TableServingState::stop(Ui& ui) {
  // The console lets go before the object is destroyed, or it would keep a dangling pointer.
  // Comparing first leaves alone any other work registered there.
  if (ui.console.waitWork() == serving.get()) ui.console.setWaitWork(nullptr);
  serving.reset();
}

void TableServingState::followRound(Ui& ui, const Tournament& t) {
  // A tournament no longer loaded ends the serving too, whatever its round number says.
  if (serving && (!t.loaded || serving->round() != t.currentRound)) stop(ui);
}

void tablesScreen(Ui& ui, Files& files, Tournament& t, TableServingState& state) {
  if (!t.loaded) {
    ui.messageBox(kNotLoadedBox, "", "     Neni nahrano. Stisknete ESC", kEscOnly);
    return;
  }
  state.followRound(ui, t);
  if (!state.serving && !startServing(ui, files, t, state)) return;
  int selected = 0, top = 0;
  for (;;) {
    const std::vector<server::TableRow> rows = state.serving->grid();
    // The keys below move the selection without checking, and it is corrected here: with 5 rows,
    // PgDn from row 4 gives 21 and comes back as 4. An empty grid gives 0.
    selected = std::clamp(selected, 0, std::max(0, static_cast<int>(rows.size()) - 1));
    // Scrolls just far enough to show the selection: with 20 selected and top 0, top becomes 4 and
    // rows 4 to 20 are shown.
    top = std::clamp(top, std::max(0, selected - kTableRows + 1), selected);
    drawScreen(ui, t, *state.serving, rows, selected, top);
    const std::optional<std::uint8_t> k = ui.readKeyWithin(kRedrawMs);
    // No key came in time, so the next pass shows what the tables have entered meanwhile.
    if (!k) continue;
    switch (*k) {
      case key::kEsc:
        return;
      case key::kUp:
        --selected;
        break;
      case key::kDown:
        ++selected;
        break;
      case key::kPgUp:
        selected -= kTableRows;
        break;
      case key::kPgDn:
        selected += kTableRows;
        break;
      case 'n':
      case 'N':
        // With an empty grid the selection is still 0, which would index past the end.
        if (!rows.empty())
          showStorageOutcome(
              ui, state.serving->renewCode(rows[static_cast<std::size_t>(selected)].table));
        break;
      case 'k':
      case 'K':
        writeCards(ui, files, t, *state.serving);
        break;
      case 's':
      case 'S':
        state.stop(ui);
        return;
      default:
        ui.beep();
    }
  }
}

}  // namespace turnaj
