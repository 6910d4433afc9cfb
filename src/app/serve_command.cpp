#include "app/serve_command.h"

#include "app/headless.h"
#include "core/tournament_file.h"
#include "platform/file_lock.h"
#include "reports/results_listing.h"
#include "server/serve_loop.h"
#include "server/table_plan.h"
#include "server/table_serving.h"

namespace turnaj {

int runServeCommand(Files& files, const ServeOptions& options, std::ostream& out,
                    std::ostream& err) {
  Tournament t;
  if (StorageOutcome opened = openTournamentHeader(files, options.fileName, t); !opened.ok())
    return fileFailure(err, opened);
  const FileLock lock(t.fileName);
  if (lock.state() == FileLock::State::heldElsewhere) {
    tellLine(err, lockedFileMessage(t.fileName));
    return 1;
  }
  if (!roundExists(err, t, options.round)) return kBadArgumentsExit;
  bool found = false;
  if (StorageOutcome read = readWantedRound(files, t, options.round, server::hasSeatedPairs, found);
      !read.ok())
    return fileFailure(err, read);
  if (!found || !server::hasSeatedPairs(t)) {
    tellLine(err, options.round != 0 ? "v kole " + std::to_string(options.round) + " turnaje " +
                                           t.fileName + " neni nahrano stridani"
                                     : "v turnaji " + t.fileName + " neni nahrano stridani");
    return kNoMovementExit;
  }
  applySettingsDefaults(t.header);
  t.loaded = true;

  server::ServingStart started =
      server::TableServing::start(files, t, loadNames(files), options.listen);
  if (!started.storage.ok()) return fileFailure(err, started.storage);
  if (!started.serving) {
    tellLine(err, started.message);
    return 1;
  }
  server::TableServing& serving = *started.serving;
  out << "Zapis u stolu: " << serving.url() << "\n";
  for (const auto& [table, code] : serving.desk().codes().codes)
    out << "Sekce " << table.first << " stul " << table.second << ": kod " << code.code << "\n";
  out.flush();
  const int signal = server::serveUntilSignalled(serving.http());
  return signal > 0 ? 0 : 1;
}

}  // namespace turnaj
