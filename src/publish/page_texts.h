#pragma once
// The pages' own words, in Czech with its letters for the club's players, or in English for an
// event with guests from abroad. The printed reports keep theirs; only the pages take these.
#include <array>
#include <cstdint>

#include "reports/report_table.h"

namespace turnaj {

enum class PageLanguage : std::uint8_t { czech, english };

struct PageTexts {
  using Text = const char*;
  Text language;  // the pages' lang attribute
  Text tournament, session, sessions, scoredOn;
  Text ranking, combinedRanking, weighted;
  Text boards, board, pairs, players, pair, player;
  Text rank, number, result, average, totalImps;
  // The fields of a ranking by direction: NS and EW of pairs, the four seats of an individual.
  std::array<Text, 2> pairFields;
  std::array<Text, 4> seatFields;
  Text previous, next;
  Text hands, dealer, vulnerable;
  std::array<Text, 4> vulnerability;  // none, NS, EW, all
  Text analysis, traveller, datum, top, section;
  Text score, points, percent;
  Text opponents, partner, direction, matchpoints;
  Text correction, total, boardsPlayed, corrections, reason;
  Text forPrograms, forFederation;
};

const PageTexts& pageTexts(PageLanguage language);

// A report's table as the pages head it: the same columns and groups, each headed in the
// pages' words for its key (those of an individual event when `individual`), a column without
// a key as in the text. A page's heading is whole: the text's units are left out of it.
report::Table pageTable(report::Table layout, const PageTexts& texts, bool individual);

}  // namespace turnaj
