#pragma once
// The pages' own words, in Czech with its letters for the club's players, or in English for an
// event with guests from abroad. The printed reports keep theirs; only the pages take these.
#include <array>
#include <cstdint>

namespace turnaj {

enum class PageLanguage : std::uint8_t { czech, english };

struct PageTexts {
  const char* language;  // the pages' lang attribute
  const char* tournament, *session, *sessions, *scoredOn;
  const char* ranking, *combinedRanking, *weighted;
  const char* boards, *board, *pairs, *players, *pair, *player;
  const char* rank, *number, *result, *average, *totalImps;
  // The fields of a ranking by direction: NS and EW of pairs, the four seats of an individual.
  std::array<const char*, 2> pairFields;
  std::array<const char*, 4> seatFields;
  const char* previous, *next;
  const char* hands, *dealer, *vulnerable;
  std::array<const char*, 4> vulnerability;  // none, NS, EW, all
  const char* analysis, *traveller, *datum, *top, *section;
  const char* score, *points, *percent;
  const char* opponents, *partner, *direction, *matchpoints;
  const char* correction, *total, *boardsPlayed, *corrections, *reason;
  const char* forPrograms, *forFederation;
};

const PageTexts& pageTexts(PageLanguage language);

}  // namespace turnaj
