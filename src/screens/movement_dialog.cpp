#include "screens/movement_dialog.h"

#include "core/text_fields.h"
#include "screens/storage_screen.h"
#include "ui/geometry.h"

namespace turnaj {

namespace {

// The format messages stand in a narrower box than the file messages.
constexpr Rect kFormatErrorBox{10, 10, 50, 12};
constexpr const char* kNamePrompt = "Nazev souboru stridani : ";

void escBox(Ui& ui, const Rect& box, const std::string& text) {
  ui.messageBox(box, "", text, kEscOnly);
}

// A count with its noun in the form Czech wants after it: one, two to four, five and more.
std::string counted(int n, const char* one, const char* few, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : n >= 2 && n <= 4 ? few : many);
}

}  // namespace

std::string movementSummaryText(const MovementSummary& s) {
  std::string text = "Nacteno " + counted(s.boards, "krabice", "krabice", "krabic") + ", ";
  if (s.tables == 0) {
    text += "zadny stul nebyl obsazen";
  } else {
    text += counted(s.tables, "stul", "stoly", "stolu") +
            (s.sections >= 2 && s.sections <= 4 ? " ve " : " v ") +
            counted(s.sections, "sekci", "sekcich", "sekcich");
  }
  if (s.skippedRows > 0) {
    const int n = s.skippedRows;
    text += std::string("; ") +
            (n == 1   ? "vynechan "
             : n <= 4 ? "vynechany "
                      : "vynechano ") +
            counted(n, "radek", "radky", "radku") + " 1. sestavy";
  }
  return text;
}

void showMovementLoad(Ui& ui, const MovementLoad& load) {
  if (!load.opening.ok()) {
    showStorageOutcome(ui, load.opening);
    return;
  }
  if (!load.formatOk) {
    escBox(ui, kFormatErrorBox, kFormatErrorText);
    return;
  }
  showStorageOutcome(ui, load.blockStore);
  if (!load.rowError.empty()) ui.errorBox(load.rowError);
  if (!load.complete) {
    escBox(ui, kFileMessageBox, " Soubor nedocten - asi chybny format souboru. Stisknete ESC");
    return;
  }
  showStorageOutcome(ui, load.roundStore);
}

FeedbackNote loadMovement(Ui& ui, Files& files, Tournament& t) {
  if (!t.loaded) {
    escBox(ui, kNotLoadedBox, "Neni nahrano. Stisknete ESC");
    return {};
  }
  ui.screen.clearWindow();
  // A movement gives the lines new pair numbers and keeps their scores: over typed results
  // they would stand under the wrong pairs.
  if (roundHasResults(t)) {
    if (!ui.yesNo(" Kolo uz ma vysledky. Presto nacist stridani ?")) return {};
    ui.screen.clearWindow();  // the load's screen as it is without the question
  }
  std::string name =
      ui.editText(kNamePrompt, tournamentBaseName(t.fileName) + ".PNU", 20, kEnterOrEsc);
  if (ui.lastKey == key::kEsc) return {};
  if (fileNamePart(name).find('.') == std::string::npos) name += ".PNU";
  // A file that is there but cannot be read is told as such below, never written over. The
  // standard movements seat pairs, so an individual tournament is not offered one.
  if (!files.exists(resolveNameCase(files, name)) && !t.header.isIndividual()) {
    switch (offerStandardMovement(ui, files, t, name)) {
      case MovementOffer::declined:
        break;  // the load tells that there is no such file
      case MovementOffer::refused:
        return {};
      case MovementOffer::written:
        // Loaded as if it had been there: the dialogue gives way to the load's own screen.
        ui.screen.clearWindow();
        ui.screen.write(std::string(kNamePrompt) + name);
        break;
    }
  }

  auto showBlocksRead = [&ui](int blocks) {
    ui.screen.gotoXY(1, 4);
    ui.screen.write("Nacteno : " + text::rightInt(blocks, 6));
  };
  const MovementLoad load = loadMovementFile(files, t, name, showBlocksRead);
  showMovementLoad(ui, load);
  if (!load.complete) return {};
  return {movementSummaryText(load.summary)};
}

}  // namespace turnaj
