// Opening the tournament file, or creating it when it is not there.
#include <cctype>
#include <optional>
#include <utility>

#include "app/app.h"
#include "core/tournament_file.h"
#include "platform/process.h"
#include "scoring/corrections.h"
#include "screens/storage_screen.h"

namespace turnaj {

void App::openOrCreateTournament() {
  screen.clearWindow();
  TournamentHeader h;
  {
    auto file = files.openRecords(tournament.fileName, kRecordSize);
    if (!file) {
      if (files.exists(tournament.fileName)) {
        // There but not to be changed (read-only, or no permission at all): offering to create
        // it would truncate the tournament.
        showStorageOutcome(ui, unchangeableFile(files, tournament.fileName));
      } else {
        createDialog();
      }
      return;
    }
    // Held from here to the end of the run, so that a second program on the file cannot
    // overwrite what this one stores.
    if (StorageOutcome locked = lock.take(files, tournament.fileName); !locked.ok()) {
      file.reset();
      showStorageOutcome(ui, locked);
      return;
    }
    StorageOutcome checked = readCheckedHeader(*file, tournament.fileName, h);
    if (!checked.ok()) {
      file.reset();
      showStorageOutcome(ui, checked);
      return;
    }
  }  // the file is not held open while the director answers
  openDialog(h);
}

void App::allocateTravellers(Tournament& next) {
  screen.clearWindow();
  screen.write("Inicializace zapisovych listku");
  const StorageOutcome made = turnaj::allocateTravellers(next, boardCounter(ui));
  if (made.ok()) return;
  // Without its travellers the tournament cannot be held at all.
  showStorageOutcome(ui, made);
  endProgram(0);
}

namespace {

// The kind of a new tournament by the letter of its answer.
std::optional<TournamentKind> kindOfKey(int key) {
  switch (key) {
    case 'P':
      return TournamentKind::pairs;
    case 'I':
      return TournamentKind::individual;
    case 'S':
      return TournamentKind::skupinovka;
    case 'T':
      return TournamentKind::instant;
    default:
      return std::nullopt;
  }
}

}  // namespace

void App::createDialog() {
  std::uint8_t answer =
      ui.messageBox(kFileMessageBox, "", "Soubor neexistuje, zalozit ?", kYesNoKeys);
  if (answer != 'A' && answer != 'a' && answer != 'Y' && answer != 'y') return;

  Tournament next = tournament;  // keeps the settings in memory for the new header
  TournamentHeader& h = next.header;
  h.name = ui.editText("Nazev turnaje                  : ", "", 30, kEnterOnly);
  screen.newLine();
  screen.write("Individual (I), Parak (P) ?    : ");
  // A wrong key is told and the question asked again, so the name typed is not lost; Esc is
  // told the same way and ends the dialog.
  for (;;) {
    const int kindKey = std::toupper(ui.readKey());
    if (const std::optional<TournamentKind> kind = kindOfKey(kindKey)) {
      h.kind = static_cast<std::uint8_t>(*kind);
      break;
    }
    showFileMessage(ui, "Neznamy druh turnaje. Stisknete ESC.");
    if (kindKey == key::kEsc) return;
  }
  screen.writeLine(kindLabel(h.kind));
  h.roundCount = ui.readByte("Pocet kol                      : ", 1, kEnterOnly);
  screen.newLine();
  h.sectionCount = ui.readByte("Pocet sekci (max 20)           : ", 1, kEnterOnly);
  if (h.sectionCount == 0 || h.sectionCount > kMaxSections) {
    showFileMessage(ui, "Nespraveny pocet sekci. Stisknete ESC.");
    return;
  }
  h.boardCount = kMaxBoards;
  screen.newLine();
  int round = ui.readByte("Cislo kola                     : ", 1, kEnterOnly);
  if (round < 1 || round > h.roundCount) {
    showFileMessage(ui, "Nespravene cislo kola. Stisknete ESC.");
    screen.clearWindow();
    return;
  }
  next.currentRound = round;
  allocateTravellers(next);
  const StorageOutcome created = createTournamentFile(files, next, creationCounter(ui));
  if (!created.ok()) {
    showStorageOutcome(ui, created);
    return;
  }
  // The new file is locked anew: a lock held on the name before is on the file it replaced.
  lock.release();
  if (StorageOutcome locked = lock.take(files, next.fileName); !locked.ok()) {
    showStorageOutcome(ui, locked);
    return;
  }
  next.loaded = true;
  tournament = std::move(next);
  resetCorrections(scoring.corrections, files, tournament);
}

void App::openDialog(const TournamentHeader& h) {
  // The kind stays as the file has it and nothing is written here.
  showTournament(h);
  int round = ui.readByte(
      "Cislo kola    : ",
      tournament.loaded ? static_cast<std::uint8_t>(tournament.currentRound) : 1, kEnterOnly);
  if (round < 1 || round > h.roundCount) {
    showFileMessage(ui, "Nespravene cislo kola. Stisknete ESC.");
    // The round in memory stays; so does its header, unless the one just read has the same
    // shape (only then can it describe the travellers in memory).
    if (!tournament.loaded || (h.boardCount == tournament.header.boardCount &&
                               h.sectionCount == tournament.header.sectionCount)) {
      tournament.header = h;
    }
    return;
  }
  Tournament next = tournament;
  next.header = h;
  next.currentRound = round;
  allocateTravellers(next);
  screen.clearWindow();
  screen.write("Ctu udaje z disku");
  const StorageOutcome read = readRound(files, next, boardCounter(ui));
  if (!read.ok()) {
    showStorageOutcome(ui, read);
    if (read.failure == StorageFailure::outOfMemory) endProgram(0);
    return;
  }
  // A file written without settings keeps the defaults it got at start-up when another round
  // is chosen, rather than running on the zero bytes of its header.
  applySettingsDefaults(next.header);
  next.loaded = true;
  tournament = std::move(next);
  resetCorrections(scoring.corrections, files, tournament);
}

}  // namespace turnaj
