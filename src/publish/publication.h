#pragma once
// The publication written to its folder: the web pages and the PBN file of a round, each file
// written whole. The folder is made when it is missing.
#include <string>
#include <vector>

#include "core/feedback_note.h"
#include "core/storage_outcome.h"
#include "platform/files.h"
#include "publish/published_round.h"

namespace turnaj {

struct PublishOutcome {
  StorageOutcome storage;            // the first failure; nothing after it is written
  std::vector<std::string> written;  // the paths written, in order
  int pages = 0;                     // web pages among them
};

// The folder proposed for a tournament: its base name and "_web", beside the tournament file.
std::string defaultPublishFolder(const Tournament& t);
// A file of the folder.
std::string pathInFolder(const std::string& folder, const std::string& name);

// Writes the PBN file, the board and contestant pages and index.html last, so that the index
// never links to a page not yet there. writeFailed names the folder when it cannot be made,
// else the file that could not be written.
PublishOutcome writePublication(Files& files, const std::string& folder, const PublishedRound& r);

// What the feedback line says of a publication written: "Zapsano 14 stranek do
// DEMO_web/index.html a DEMO-1.pbn".
FeedbackNote publicationNote(const std::string& folder, const PublishedRound& r,
                             const PublishOutcome& outcome);

}  // namespace turnaj
