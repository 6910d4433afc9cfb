/*
 * Binds the output channel to the printer or print file chosen in the header, and turns a failed
 * open or close into a message that waits for Esc. Both entry points pass the channel's result to
 * one function, which stays silent when there is no failure.
 */
#include "screens/output_screen.h"

#include <string>
#include <string_view>

namespace turnaj {

namespace {

constexpr int kPrintFileNameLength = 40;
const char* const kDefaultPrintFile = "TISK.TXT";
const char* const kPrinterMessage =
    "Chyba pri pokusu o tisk. Zkontrolujte, zda je tiskarna\r\non-line. Stisknete ESC.";

void showPrintMessage(Ui& ui, const std::string& text, std::string_view fileName = {}) {
  ui.messageBox(kLowerMessageBox, "", text, kEscOnly, fileName);
}

void showOutputFailure(Ui& ui, const OutputChannel& channel, OutputFailure failure) {
  const std::string& fileName = channel.printFileName();
  switch (failure) {
    case OutputFailure::printer:
      showPrintMessage(ui, kPrinterMessage);
      break;
    case OutputFailure::printFile:
      showPrintMessage(ui, "Chyba pri pokusu o tisk do souboru " + fileName + ". Stisknete ESC.",
                       fileName);
      break;
    case OutputFailure::none:
      break;
  }
}

}  // namespace

void openOutputChannel(Ui& ui, OutputChannel& channel, TournamentHeader& header) {
  // A report still held by the channel is handed over first, so its failure is shown before the
  // new name is asked for.
  closeOutputChannel(ui, channel);
  if (header.outputTarget == OutputTarget::file) {
    if (header.printFileName.empty()) header.printFileName = kDefaultPrintFile;
    header.printFileName =
        ui.editText("Soubor pro tisk: ", header.printFileName, kPrintFileNameLength, kEnterOnly);
    ui.screen.newLine();
  }
  // The open runs before the function is entered, so the file name read there is the channel's
  // name after the attempt.
  showOutputFailure(ui, channel, channel.open(header.outputTarget, header.printFileName));
}

void closeOutputChannel(Ui& ui, OutputChannel& channel) {
  showOutputFailure(ui, channel, channel.close());
}

}  // namespace turnaj
