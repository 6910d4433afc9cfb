#pragma once
// The web pages of a published round: the ranking on index.html, a page per board with its
// deal and traveller, a page per pair or player with its boards and corrections, linked to one
// another. Every figure on them is the one the reports print, taken from the reports' own
// functions.
#include <map>
#include <string>

#include "publish/published_round.h"

namespace turnaj {

inline constexpr const char* kIndexPage = "index.html";

// rozdani-05.html; par-007.html, or hrac-007.html in an individual tournament.
std::string boardPageName(int board);
std::string contestantPageName(const PublishedRound& r, int contestant);

// The pages by file name, UTF-8 with CR LF line ends.
std::map<std::string, std::string> webPages(const PublishedRound& r);

}  // namespace turnaj
