// The dialogue that writes a standard movement when the movement file named is not there.
#include <cctype>

#include "movement/movement_writer.h"
#include "movement/standard_movement.h"
#include "screens/movement_dialog.h"
#include "screens/storage_screen.h"

namespace turnaj {

namespace {

constexpr std::uint8_t kPairsDefault = 0, kBoardsDefault = 2;

bool yes(std::uint8_t key) { return key == 'A' || key == 'a' || key == 'Y' || key == 'y'; }

// One key after the prompt, upper-cased; its label is written after the prompt.
int readChoice(Ui& ui, const std::string& prompt) {
  ui.screen.write(prompt);
  return std::toupper(ui.readKey());
}

}  // namespace

MovementOffer offerStandardMovement(Ui& ui, Files& files, const Tournament& t,
                                    const std::string& name) {
  if (!yes(ui.messageBox(kFileMessageBox, "", " Soubor neexistuje, vytvorit stridani ?",
                         kYesNoKeys)))
    return MovementOffer::declined;
  MovementRequest request;
  request.sections = t.sections();
  ui.screen.newLine();
  switch (readChoice(ui, "Mitchell (M), Howell (H) ?     : ")) {
    case 'M':
      request.kind = MovementKind::mitchell;
      ui.screen.writeLine("Mitchell");
      break;
    case 'H':
      request.kind = MovementKind::howell;
      ui.screen.writeLine("Howell");
      break;
    case key::kEsc:
      return MovementOffer::declined;
    default:
      showFileMessage(ui, "Neznamy druh stridani. Stisknete ESC.");
      return MovementOffer::refused;
  }
  request.pairs = ui.readByte("Pocet paru                     : ", kPairsDefault, kEnterOrEsc);
  if (ui.lastKey == key::kEsc) return MovementOffer::declined;
  // A count without a movement is told at once, before the questions that would not matter.
  if (std::string refusal = pairsRefusal(request.kind, request.pairs); !refusal.empty()) {
    showFileMessage(ui, refusal + ". Stisknete ESC.");
    return MovementOffer::refused;
  }
  ui.screen.newLine();
  request.boardsPerRound =
      ui.readByte("Krabic na kolo                 : ", kBoardsDefault, kEnterOrEsc);
  if (ui.lastKey == key::kEsc) return MovementOffer::declined;
  if (asksEvenTables(request.kind, request.pairs)) {
    ui.screen.newLine();
    switch (readChoice(ui, "Preskok (P), Sdileni (S) ?     : ")) {
      case 'P':
        request.evenTables = EvenTables::skip;
        ui.screen.writeLine("Preskok");
        break;
      case 'S':
        request.evenTables = EvenTables::share;
        ui.screen.writeLine("Sdileni");
        break;
      case key::kEsc:
        return MovementOffer::declined;
      default:
        showFileMessage(ui, "Neznamy zpusob stridani. Stisknete ESC.");
        return MovementOffer::refused;
    }
  }
  const MovementPlan plan = planMovement(request, t.boards());
  if (!plan.ok()) {
    showFileMessage(ui, plan.refusal + ". Stisknete ESC.");
    return MovementOffer::refused;
  }
  // Offered only where no file is, and written only where nothing at all stands by then.
  if (!files.createText(name,
                        formatMovementFile(plan.movement, request.sections, request.firstNumber))) {
    showStorageOutcome(ui, systemFailure(StorageFailure::writeFailed, name));
    return MovementOffer::refused;
  }
  return MovementOffer::written;
}

}  // namespace turnaj
