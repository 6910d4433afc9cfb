#pragma once
// The cards of the round as a printable page, karty-ROUND.html: A4, a card per half page, two
// to a sheet with cut marks between them, in the order of the cards report. Each table card
// carries a QR code (an SVG drawn from libqrencode) that opens the phone page already logged
// in for its table, with the same link printed beneath it. A static UTF-8 page like the
// publication's: its style inside, no script, nothing fetched.
#include <functional>
#include <string>

#include "core/storage_outcome.h"
#include "movement/cards.h"
#include "platform/files.h"
#include "reports/table_cards.h"

namespace turnaj {

// "karty-3.html"
std::string cardsPageName(int round);

// Where the table cards' links lead: the address of the tables' server ("http://ADDRESS:PORT/")
// and each table's code. The links are http or https ones only: with an address of any other
// kind (or none) the table cards carry no QR code.
struct TableAccess {
  std::string address;
  std::function<std::string(int section, int table)> code;
};

// The link that logs a phone in to a table: the address, then the section, the table and the
// code in the fragment, "http://192.168.1.10:8080/#s=A&t=1&c=123456". In the fragment the code
// never reaches a request line, a server log or a proxy; the phone page reads it there. The
// address gets the "/" it lacks; every character a link cannot hold as it is is
// percent-encoded. Empty when the address is no http or https one.
std::string tableLink(const std::string& address, int section, int table, const std::string& code);

// The QR code of the text as an SVG element sized by the page's style (error correction M, a
// quiet zone of four modules); empty when the text does not fit in a QR code.
std::string qrSvg(const std::string& text);

// The page of the chosen cards of round `round`.
std::string cardsPage(const std::string& tournamentName, int round, const MovementCards& cards,
                      CardChoice which, const NamesFile& names, const TableAccess& access);

// Writes the page into the folder, made when it is missing; the path written.
struct CardsPageOutcome {
  StorageOutcome storage;  // writeFailed names the folder or the file
  std::string written;
};
CardsPageOutcome writeCardsPage(Files& files, const std::string& folder, int round,
                                const std::string& page);

}  // namespace turnaj
