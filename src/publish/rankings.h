#pragma once
// The rankings the publication shows and sends: the session's and the combined one, as one
// field or each direction apart, as the results listing ranks them.
#include <string>
#include <vector>

#include "publish/published_round.h"

namespace turnaj {

struct RankingField {
  int pass = 0;  // 0: the whole field; else the direction, as the listing by lines numbers it
  std::vector<RankedRow> rows;
};

// The session's ranking: one field, or each direction apart (NS and EW of pairs, the four seats
// of an individual) when every contestant sat in one direction only or the director says so.
std::vector<RankingField> sessionRanking(const PublishedRound& r);
// The combined ranking of every session with results, split the same way when every
// contestant kept one direction through all of them; the rows the combined listing prints.
std::vector<RankingField> combinedRanking(const PublishedRound& r);

// The rank of a row: "3.", or for a tie "9.-10." on each of its rows.
std::string sharedRankText(const std::vector<RankedRow>& rows, std::size_t p);
// The best place of the row's tie (its own without one): a tie for first gives 1, 1 and then 3.
int bestPlace(const std::vector<RankedRow>& rows, std::size_t p);

// A field's short name for file names and tables: "NS", "EW"; "N", "E", "S", "W" in an
// individual; empty for the whole field.
std::string fieldCode(const PublishedRound& r, int pass);
// Its heading on the pages: "Linka NS", "Sever", ...
std::string fieldTitle(const PublishedRound& r, int pass);

}  // namespace turnaj
