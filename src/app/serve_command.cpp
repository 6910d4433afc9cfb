#include "app/serve_command.h"

#include "app/headless_round.h"
#include "core/tournament_file.h"
#include "core/tournament_lock.h"
#include "reports/names_file.h"
#include "server/serve_loop.h"
#include "server/table_serving.h"

namespace turnaj {

int runServeCommand(Files& files, const ServeOptions& options, std::ostream& out,
                    std::ostream& err) {
  Tournament t;
  if (StorageOutcome opened = openTournamentHeader(files, options.fileName, t); !opened.ok())
    return headlessFailure(err, opened);
  // One writer: the lock is held until the run ends.
  TournamentLock lock;
  if (StorageOutcome locked = lock.take(files, t.fileName); !locked.ok())
    return headlessFailure(err, locked);
  const std::string noMovement = options.round != 0
                                     ? "v kole " + std::to_string(options.round) + " turnaje " +
                                           t.fileName + " neni nahrano stridani"
                                     : "v turnaji " + t.fileName + " neni nahrano stridani";
  if (const int code = readHeadlessRound(files, t, options.round, hasSeatedLine, noMovement,
                                         kNoMovementExit, err);
      code != 0)
    return code;
  server::ServingStart started =
      server::TableServing::start(files, t, loadNames(files, t.fileName), options.listen);
  if (!started.storage.ok()) return headlessFailure(err, started.storage);
  if (started.noTables) {
    tellHeadless(err, noMovement);
    return kNoMovementExit;
  }
  if (!started.serving) {
    tellHeadless(err, started.message);
    return 1;
  }
  server::TableServing& serving = *started.serving;
  out << "Zapis u stolu: " << serving.url() << "\n";
  for (const auto& [table, code] : serving.desk().codes())
    out << "Sekce " << sectionLetter(table.first) << " stul " << table.second << ": kod " << code
        << "\n";
  out.flush();
  const int signal = server::serveUntilSignalled(serving.http());
  return signal > 0 ? 0 : 1;
}

}  // namespace turnaj
