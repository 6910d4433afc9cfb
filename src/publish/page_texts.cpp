#include "publish/page_texts.h"

#include <string>

namespace turnaj {

namespace {

constexpr PageTexts kCzech{
    .language = "cs",
    .tournament = "Turnaj",
    .session = "Kolo",
    .sessions = "Kola",
    .scoredOn = "Vyhodnoceno",
    .ranking = "Pořadí",
    .combinedRanking = "Celkové pořadí",
    .weighted = "Kola vážena počtem rozdání",
    .boards = "Rozdání",
    .board = "Rozdání",
    .pairs = "Páry",
    .players = "Hráči",
    .pair = "Pár",
    .player = "Hráč",
    .rank = "Poř.",
    .number = "Č.",
    .result = "Výsledek",
    .average = "Průměr",
    .totalImps = "IMP celkem",
    .pairFields = {"Linka NS", "Linka EW"},
    .seatFields = {"Sever", "Východ", "Jih", "Západ"},
    .previous = "Předchozí",
    .next = "Další",
    .hands = "Karty",
    .dealer = "Rozdávající",
    .vulnerable = "Manko",
    .vulnerability = {"nikdo", "NS", "EW", "oba"},
    .analysis = "Analýza",
    .traveller = "Zápis",
    .datum = "Průměr",
    .top = "100 %",
    .section = "Sekce",
    .score = "Výsledek",
    .points = "Body",
    .percent = "Procenta",
    .opponents = "Soupeři",
    .partner = "Partner",
    .direction = "Směr",
    .matchpoints = "Body",
    .correction = "Korekce",
    .total = "Celkem",
    .boardsPlayed = "rozd.",
    .corrections = "Korekce",
    .reason = "Důvod",
    .forPrograms = "Výsledky pro jiné programy",
    .forFederation = "Pro svaz",
};

constexpr PageTexts kEnglish{
    .language = "en",
    .tournament = "Tournament",
    .session = "Session",
    .sessions = "Sessions",
    .scoredOn = "Scored",
    .ranking = "Ranking",
    .combinedRanking = "Overall ranking",
    .weighted = "Sessions weighted by boards played",
    .boards = "Boards",
    .board = "Board",
    .pairs = "Pairs",
    .players = "Players",
    .pair = "Pair",
    .player = "Player",
    .rank = "Rank",
    .number = "No",
    .result = "Result",
    .average = "Average",
    .totalImps = "Total IMP",
    .pairFields = {"North-South", "East-West"},
    .seatFields = {"North", "East", "South", "West"},
    .previous = "Previous",
    .next = "Next",
    .hands = "Hands",
    .dealer = "Dealer",
    .vulnerable = "Vulnerable",
    .vulnerability = {"None", "NS", "EW", "All"},
    .analysis = "Analysis",
    .traveller = "Traveller",
    .datum = "Average",
    .top = "100%",
    .section = "Section",
    .score = "Score",
    .points = "Points",
    .percent = "Per cent",
    .opponents = "Opponents",
    .partner = "Partner",
    .direction = "Dir",
    .matchpoints = "MP",
    .correction = "Correction",
    .total = "Total",
    .boardsPlayed = "bds",
    .corrections = "Corrections",
    .reason = "Reason",
    .forPrograms = "Results for other programs",
    .forFederation = "For the federation",
};

using report::Key;

// The pages' heading of each key: a word of the language's texts (another one in an
// individual event), or a sign.
struct PageHeading {
  Key key;
  PageTexts::Text PageTexts::*word = nullptr;
  PageTexts::Text PageTexts::*individual = nullptr;
  PageTexts::Text sign = nullptr;
};

constexpr PageHeading kHeadings[] = {
    {.key = Key::rank, .word = &PageTexts::rank},
    {.key = Key::number, .word = &PageTexts::number},
    {.key = Key::contestant, .word = &PageTexts::pair, .individual = &PageTexts::player},
    {.key = Key::result, .word = &PageTexts::result},
    {.key = Key::percent, .sign = "%"},
    {.key = Key::average, .word = &PageTexts::average},
    {.key = Key::session, .word = &PageTexts::session},
    {.key = Key::totalImps, .word = &PageTexts::totalImps},
    {.key = Key::sides, .word = &PageTexts::pairs, .individual = &PageTexts::players},
    {.key = Key::score, .word = &PageTexts::score},
    {.key = Key::points, .word = &PageTexts::points},
    {.key = Key::perCent, .word = &PageTexts::percent},
    {.key = Key::board, .word = &PageTexts::board},
    {.key = Key::others, .word = &PageTexts::opponents, .individual = &PageTexts::partner},
    {.key = Key::direction, .word = &PageTexts::direction},
    {.key = Key::matchpoints, .word = &PageTexts::matchpoints},
};

std::string pageHeading(Key key, std::string text, const PageTexts& texts, bool individual) {
  for (const PageHeading& h : kHeadings) {
    if (h.key != key) continue;
    if (h.sign) return h.sign;
    return texts.*(individual && h.individual ? h.individual : h.word);
  }
  return text;
}

}  // namespace

report::Table pageTable(report::Table layout, const PageTexts& texts, bool individual) {
  for (report::Group& g : layout.groups)
    g.heading = pageHeading(g.key, std::move(g.heading), texts, individual);
  for (report::Column& c : layout.columns) {
    c.heading = pageHeading(c.key, std::move(c.heading), texts, individual);
    if (c.key == Key::session) c.heading += " " + std::to_string(c.session);
    c.unit.clear();
  }
  return layout;
}

const PageTexts& pageTexts(PageLanguage language) {
  return language == PageLanguage::english ? kEnglish : kCzech;
}

}  // namespace turnaj
