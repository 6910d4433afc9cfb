/*
 * Asks for a folder, gathers the round's data and writes the publication there, leaving a note in
 * the output channel for the print menu to show. Each step that fails ends the run, so nothing is
 * written unless the folder was accepted and the gathering succeeded.
 */
#include "screens/publish_screen.h"

#include "publish/publication.h"
#include "screens/storage_screen.h"

namespace turnaj {

namespace {
constexpr int kFolderNameLength = 40;
}  // namespace

void publishRound(ReportEnv& env) {
  Ui& ui = env.ui;
  const Tournament& t = env.tournament;
  const std::string folder =
      ui.editText("Slozka pro web: ", defaultPublishFolder(t), kFolderNameLength, kEnterOrEsc);
  if (ui.lastKey == key::kEsc || folder.empty()) return;
  ui.screen.newLine();
  // This check stands before the gathering and the writing, so a refused folder costs no analysis.
  if (const std::string inTheWay = protectedFileInFolder(env.files, folder, t); !inTheWay.empty()) {
    showFileMessage(ui, protectedFileText(inTheWay) + ". Stisknete ESC", inTheWay);
    return;
  }
  ui.showProgress();
  PublishedRound round;
  StorageOutcome gathered =
      gatherRound(env.files, env.analyzer, t, env.scoring, env.clock.now(), round);
  if (!gathered.ok()) {
    showStorageOutcome(ui, gathered);
    return;
  }
  const PublishOutcome written = writePublication(env.files, folder, round);
  if (!written.storage.ok()) {
    showStorageOutcome(ui, written.storage);
    // A failed write leaves a note as well as its box; a failed gathering shows the box alone.
    env.output.tell(publicationFailedNote(folder, written));
    return;
  }
  env.output.tell(publicationNote(folder, round, written));
}

}  // namespace turnaj
