#include "core/storage_outcome.h"

#include <cerrno>
#include <utility>

namespace turnaj {

StorageOutcome systemFailure(StorageFailure failure, std::string fileName) {
  return {failure, std::move(fileName), 0, errno};
}

std::string messageText(const StorageOutcome& o) {
  switch (o.failure) {
    case StorageFailure::readFailed:
      return "Chyba pri cteni souboru " + o.fileName + ". Stisknete ESC.";
    case StorageFailure::writeFailed:
      return "Chyba pri zapisu souboru " + o.fileName + ". Stisknete ESC.";
    case StorageFailure::notATournament:
      return kFormatErrorText;
    case StorageFailure::badLine:
      return "V souboru " + o.fileName + " je chybny radek " + std::to_string(o.line) +
             ". Stisknete ESC.";
    case StorageFailure::cannotOpen:
      return "    Soubor " + o.fileName + " nelze otevrit. Stisknete ESC";
    case StorageFailure::outOfMemory:
      return "Neni dost mista v pameti na tak velky turnaj. \r\nStisknete ESC";
    case StorageFailure::readOnly:
      return "Soubor " + o.fileName + " je jen pro cteni. Stisknete ESC.";
    case StorageFailure::heldElsewhere:
      return " Soubor " + o.fileName + " uz ma otevreny jiny program. Stisknete ESC.";
    case StorageFailure::notAFolder:
      if (o.fileName.empty()) return "Zadejte slozku pro web. Stisknete ESC.";
      return "Soubor " + o.fileName + " neni slozka, zadejte slozku. Stisknete ESC.";
    case StorageFailure::none:
    case StorageFailure::refused:
      break;
  }
  return "";
}

std::string plainText(const StorageOutcome& o) {
  const std::string message = messageText(o);
  // The message up to the key to press, on one line.
  std::string text;
  for (char c : message.substr(0, message.find("Stisknete ESC"))) {
    if (c == '\r') {
      text += ' ';
    } else if (c != '\n') {
      text += c;
    }
  }
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (!o.fileName.empty() && text.find(o.fileName) == std::string::npos) {
    text = o.fileName + ": " + text;
  }
  // A script may look for this line as it is, without the stop of the box's sentence.
  if (o.failure == StorageFailure::heldElsewhere && text.ends_with('.')) text.pop_back();
  return text;
}

}  // namespace turnaj
