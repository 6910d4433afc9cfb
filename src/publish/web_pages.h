#pragma once
// The web pages of a published tournament: index.html with the sessions published and the
// combined ranking, and per session its ranking, a page per board with its deal and traveller,
// a page per pair or player with its boards and corrections, linked to one another. Every
// page of a session carries the session in its name, so the sessions stand side by side in one
// folder. Every figure on them is the one the reports print, taken from the reports' own
// functions.
#include <map>
#include <string>
#include <vector>

#include "publish/published_round.h"

namespace turnaj {

inline constexpr const char* kIndexPage = "index.html";

// kolo-1.html; kolo-1-rozdani-05.html; kolo-1-par-007.html, or kolo-1-hrac-007.html in an
// individual tournament.
std::string sessionPageName(int round);
std::string boardPageName(int round, int board);
std::string contestantPageName(const PublishedRound& r, int contestant);
// The session of a session's ranking page, from its name; 0 for any other name.
int sessionOfPageName(const std::string& name);

// The pages of the round and the index, by file name, UTF-8 with CR LF line ends. The index
// lists the sessions given (those published in the folder, this one among them).
std::map<std::string, std::string> webPages(const PublishedRound& r,
                                            const std::vector<int>& publishedSessions);

}  // namespace turnaj
