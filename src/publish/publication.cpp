#include "publish/publication.h"

#include <algorithm>

#include "deals/deal_file.h"
#include "publish/federation_file.h"
#include "publish/pbn_export.h"
#include "publish/web_pages.h"
#include "reports/names_list.h"

namespace turnaj {

namespace {

// Czech counts its pages: 1 stranku, 2 to 4 stranky, 5 and more stranek.
std::string pagesText(int n) {
  const char* word = n == 1 ? "stranku" : (n >= 2 && n <= 4 ? "stranky" : "stranek");
  return std::to_string(n) + " " + word;
}

// Every name the publication of the round may take in its folder, as wildcards.
std::vector<std::string> publicationNames(const Tournament& t) {
  const std::string base = fileNamePart(tournamentBaseName(t.fileName));
  const std::string session = "kolo-" + std::to_string(t.currentRound);
  const std::string round = "-" + std::to_string(t.currentRound);
  return {kIndexPage,
          session + ".html",
          session + "-*.html",
          base + round + ".pbn",
          base + round + "-cbs*.csv",
          base + "-cbs*.csv"};
}

// Every file the tournament reads, as it names them and, for the files the director prepares,
// beside the tournament file too.
std::vector<std::string> filesTheTournamentReads(const Tournament& t) {
  const std::string base = tournamentBaseName(t.fileName);
  std::vector<std::string> out = {t.fileName, base + ".kor"};
  for (int r = 1; r <= std::max<int>(t.header.roundCount, t.currentRound); ++r) {
    out.push_back(base + ".VY" + std::to_string(r));
    out.push_back(base + ".IV" + std::to_string(r));
  }
  std::vector<std::string> prepared = {kNamesFileName, kFederationIdsFileName};
  if (!t.header.dealFileName.empty())
    for (int r = 1; r <= std::max<int>(t.header.roundCount, t.currentRound); ++r)
      prepared.push_back(dealFileNameFor(t.header.dealFileName, r));
  const std::string dir = directoryPart(t.fileName);
  for (const std::string& name : prepared) {
    out.push_back(name);
    if (!dir.empty() && !name.starts_with('/')) out.push_back(dir + name);
  }
  return out;
}

bool matchesAny(const std::vector<std::string>& patterns, const std::string& name) {
  return std::any_of(patterns.begin(), patterns.end(),
                     [&name](const std::string& p) { return wildcardMatch(p, name); });
}

std::string folderDirectory(const std::string& folder) {
  return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

// What stood at a path before the publication put its file there: nothing, its bytes, or a file
// that could not be read.
struct StoodBefore {
  bool existed = false;
  std::optional<std::string> bytes;
};

std::vector<StoodBefore> whatStands(Files& files, const std::vector<std::string>& paths) {
  std::vector<StoodBefore> out;
  out.reserve(paths.size());
  for (const std::string& path : paths) {
    StoodBefore b;
    b.existed = files.exists(path);
    if (b.existed) b.bytes = files.readText(path);
    out.push_back(std::move(b));
  }
  return out;
}

// Puts the first `count` paths back as they stood; the paths that could not be put back.
std::vector<std::string> putBack(Files& files, const std::vector<std::string>& paths,
                                 const std::vector<StoodBefore>& before, std::size_t count) {
  std::vector<std::string> changed;
  for (std::size_t i = 0; i < count; ++i) {
    bool restored = false;
    if (!before[i].existed) {
      restored = files.remove(paths[i]);
    } else if (before[i].bytes) {
      const std::unique_ptr<PreparedText> again = files.prepareText(paths[i], *before[i].bytes);
      restored = again && again->commit();
    }
    if (!restored) changed.push_back(paths[i]);
  }
  return changed;
}

int pageCount(const std::vector<std::string>& paths) {
  return static_cast<int>(std::count_if(paths.begin(), paths.end(),
                                        [](const std::string& p) { return p.ends_with(".html"); }));
}

// Every file written beside its path, then all put in place; a failure puts back those already
// in place.
void putInPlace(Files& files, const std::string& folder,
                const std::vector<std::pair<std::string, std::string>>& toWrite,
                PublishOutcome& outcome) {
  std::vector<std::string> paths;
  paths.reserve(toWrite.size());
  for (const auto& entry : toWrite) paths.push_back(pathInFolder(folder, entry.first));
  std::vector<std::unique_ptr<PreparedText>> prepared;
  prepared.reserve(toWrite.size());
  for (std::size_t i = 0; i < toWrite.size(); ++i) {
    prepared.push_back(files.prepareText(paths[i], toWrite[i].second));
    if (!prepared.back()) {
      outcome.storage = systemFailure(StorageFailure::writeFailed, paths[i]);
      return;  // the prepared ones are taken away: the folder is as it was
    }
  }
  const std::vector<StoodBefore> before = whatStands(files, paths);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (!prepared[i]->commit()) {
      outcome.storage = systemFailure(StorageFailure::writeFailed, paths[i]);
      outcome.written = putBack(files, paths, before, i);
      outcome.pages = pageCount(outcome.written);
      return;
    }
  }
  outcome.written = std::move(paths);
  outcome.pages = pageCount(outcome.written);
}

}  // namespace

std::string defaultPublishFolder(const Tournament& t) {
  return tournamentBaseName(t.fileName) + "_web";
}

std::string pathInFolder(const std::string& folder, const std::string& name) {
  return folderDirectory(folder) + name;
}

std::string protectedFileInFolder(Files& files, const std::string& folder, const Tournament& t) {
  const std::vector<std::string> names = publicationNames(t);
  const std::vector<std::string> read = filesTheTournamentReads(t);
  // A file of the tournament in the folder under a name the publication takes, in any letter
  // case (the readers take such a name when the exact one is missing), there or not yet.
  for (const std::string& file : read) {
    if (files.sameFile(directoryPart(file), folder) && matchesAny(names, fileNamePart(file)))
      return file;
  }
  // A file of the folder that is one of the tournament's under another name: a link.
  const std::string dir = folderDirectory(folder);
  for (const std::string& pattern : names)
    for (const std::string& name : files.findFiles(dir, pattern))
      for (const std::string& file : read)
        if (files.exists(file) && files.sameFile(dir + name, file)) return file;
  return {};
}

std::string protectedFileText(const std::string& file) {
  return "Nelze prepsat " + file + ", patri turnaji";
}

PublishOutcome writePublication(Files& files, const std::string& folder, const PublishedRound& r) {
  PublishOutcome outcome;
  outcome.protectedFile = protectedFileInFolder(files, folder, r.tournament);
  if (!outcome.protectedFile.empty()) return outcome;
  if (!files.makeDirectory(folder)) {
    // A file at the name, or no name at all, wants another folder, not another try.
    const bool noFolder = folder.empty() || files.exists(folder);
    outcome.storage =
        systemFailure(noFolder ? StorageFailure::notAFolder : StorageFailure::writeFailed, folder);
    return outcome;
  }
  // The sessions whose pages stand in the folder, and this one.
  std::vector<int> sessions = {r.round()};
  for (const std::string& name : files.findFiles(folderDirectory(folder), "kolo-*.html"))
    if (const int s = sessionOfPageName(name); s > 0) sessions.push_back(s);
  std::sort(sessions.begin(), sessions.end());
  sessions.erase(std::unique(sessions.begin(), sessions.end()), sessions.end());

  std::map<std::string, std::string> pages = webPages(r, sessions);
  // The session's ranking and the index last, so that neither links to a page not yet there.
  std::vector<std::pair<std::string, std::string>> toWrite;
  toWrite.emplace_back(pbnFileName(r), pbnExport(r));
  for (FederationFile& f : federationFiles(r)) toWrite.emplace_back(f.name, std::move(f.bytes));
  const std::string sessionPage = sessionPageName(r.round());
  for (auto& [name, text] : pages)
    if (name != kIndexPage && name != sessionPage) toWrite.emplace_back(name, std::move(text));
  toWrite.emplace_back(sessionPage, std::move(pages[sessionPage]));
  toWrite.emplace_back(kIndexPage, std::move(pages[kIndexPage]));

  putInPlace(files, folder, toWrite, outcome);
  return outcome;
}

FeedbackNote publicationFailedNote(const std::string& folder, const PublishOutcome& outcome) {
  // No folder to speak of: the message of the folder says it all.
  if (outcome.storage.failure != StorageFailure::writeFailed) return {};
  if (outcome.written.empty()) return {"Publikace v " + folder + " zustava, jak byla", folder};
  return {"Publikace v " + folder + " je neuplna, publikujte znovu", folder};
}

FeedbackNote publicationNote(const std::string& folder, const PublishedRound& r,
                             const PublishOutcome& outcome) {
  const std::string index = pathInFolder(folder, kIndexPage);
  return withWarnings(r.warnings, {"Zapsano " + pagesText(outcome.pages) + " do " + index + ", " +
                                       pbnFileName(r) + " a CSV",
                                   index});
}

}  // namespace turnaj
