#include "publish/publication.h"

#include "publish/pbn_export.h"
#include "publish/web_pages.h"

namespace turnaj {

namespace {

// Czech counts its pages: 1 stranku, 2 to 4 stranky, 5 and more stranek.
std::string pagesText(int n) {
  const char* word = n == 1 ? "stranku" : (n >= 2 && n <= 4 ? "stranky" : "stranek");
  return std::to_string(n) + " " + word;
}

}  // namespace

std::string defaultPublishFolder(const Tournament& t) {
  return tournamentBaseName(t.fileName) + "_web";
}

std::string pathInFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

PublishOutcome writePublication(Files& files, const std::string& folder, const PublishedRound& r) {
  PublishOutcome outcome;
  if (!files.makeDirectory(folder)) {
    // A file at the name, or no name at all, wants another folder, not another try.
    const bool noFolder = folder.empty() || files.exists(folder);
    outcome.storage =
        systemFailure(noFolder ? StorageFailure::notAFolder : StorageFailure::writeFailed, folder);
    return outcome;
  }
  std::map<std::string, std::string> pages = webPages(r);
  std::vector<std::pair<std::string, std::string>> toWrite;
  toWrite.emplace_back(pbnFileName(r), pbnExport(r));
  for (auto& [name, text] : pages)
    if (name != kIndexPage) toWrite.emplace_back(name, std::move(text));
  toWrite.emplace_back(kIndexPage, std::move(pages[kIndexPage]));
  for (const auto& [name, text] : toWrite) {
    const std::string path = pathInFolder(folder, name);
    if (!files.replaceText(path, text)) {
      outcome.storage = systemFailure(StorageFailure::writeFailed, path);
      return outcome;
    }
    outcome.written.push_back(path);
    if (name != pbnFileName(r)) ++outcome.pages;
  }
  return outcome;
}

FeedbackNote publicationNote(const std::string& folder, const PublishedRound& r,
                             const PublishOutcome& outcome) {
  const std::string index = pathInFolder(folder, kIndexPage);
  return {"Zapsano " + pagesText(outcome.pages) + " do " + index + " a " + pbnFileName(r), index};
}

}  // namespace turnaj
