#pragma once
// The publication written to its folder: the web pages, the PBN file and the federation's files
// of a session, and the tournament's index. Every file is written beside its name first and put
// in place only when all are written, so a publication that fails part way leaves the one
// before it as it was. The folder is made when it is missing.
#include <string>
#include <vector>

#include "core/feedback_note.h"
#include "core/storage_outcome.h"
#include "platform/files.h"
#include "publish/published_round.h"

namespace turnaj {

struct PublishOutcome {
  StorageOutcome storage;  // the first failure; nothing is put in place after a failed write
  // A file the tournament reads that the publication would write over: nothing is written.
  std::string protectedFile;
  // The paths put in place, in order; after a failure, those that could not be put back as
  // they stood before.
  std::vector<std::string> written;
  int pages = 0;  // web pages among them

  bool ok() const { return storage.ok() && protectedFile.empty(); }
};

// The folder proposed for a tournament: its base name and "_web", beside the tournament file.
std::string defaultPublishFolder(const Tournament& t);
// A file of the folder.
std::string pathInFolder(const std::string& folder, const std::string& name);

// The first file the tournament reads (the tournament file, the results and corrections files,
// the deal files of every round, the names and the IDs, wherever they are looked for) that a
// publication of its current round into the folder would write over, or would put in its way;
// empty when there is none.
std::string protectedFileInFolder(Files& files, const std::string& folder, const Tournament& t);
// What the director is told of it, on one line.
std::string protectedFileText(const std::string& file);

// Writes the session's PBN file, federation files and pages, then the index, which lists the
// sessions whose pages are in the folder. Nothing is written when a file the tournament reads
// is in the way. writeFailed names the folder when it cannot be made, else the file that could
// not be written or put in place; those put in place before it are put back as they stood.
PublishOutcome writePublication(Files& files, const std::string& folder, const PublishedRound& r);

// What the director is told after a publication that failed: that the one before it stands as it
// was ("Publikace v DEMO_web zustava, jak byla"), or, when the failure came once files were
// being put in place, that it is incomplete and is to be published again.
FeedbackNote publicationFailedNote(const std::string& folder, const PublishOutcome& outcome);

// What the feedback line says of a publication written, after what it had to go without:
// "Zapsano 23 stranek do DEMO_web/index.html, DEMO-1.pbn a CSV".
FeedbackNote publicationNote(const std::string& folder, const PublishedRound& r,
                             const PublishOutcome& outcome);

}  // namespace turnaj
