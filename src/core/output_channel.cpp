#include "core/output_channel.h"

namespace turnaj {

namespace {

constexpr int kPrintFileNameLength = 40;
const char* const kDefaultPrintFile = "TISK.TXT";
const char* const kPrinterMessage =
    "Chyba pri pokusu o tisk. Zkontrolujte, zda je tiskarna\r\non-line. Stisknete ESC.";

void showPrintMessage(Ui& ui, const std::string& text, std::string_view fileName = {}) {
  ui.messageBox(kLowerMessageBox, "", text, kEscOnly, fileName);
}

void showPrintFileMessage(Ui& ui, const std::string& fileName) {
  showPrintMessage(ui, "Chyba pri pokusu o tisk do souboru " + fileName + ". Stisknete ESC.",
                   fileName);
}

}  // namespace

void OutputChannel::open(Ui& ui, TournamentHeader& header) {
  close(ui);
  buffer_.clear();
  encoding_ = TextEncoding::cp437;
  note_ = {};
  wrote_ = false;
  switch (header.outputTarget) {
    case OutputTarget::printer:
      target_ = Target::printer;
      // The printer advances one line before every report.
      buffer_ = "\r\n";
      break;
    case OutputTarget::file: {
      if (header.printFileName.empty()) header.printFileName = kDefaultPrintFile;
      header.printFileName =
          ui.editText("Soubor pro tisk: ", header.printFileName, kPrintFileNameLength, kEnterOnly);
      ui.screen.newLine();
      fileName_ = header.printFileName;
      // An empty append opens the file as the report will, creating it when missing, so a
      // print file that cannot be written is told before the report runs, not after it.
      if (files_.appendText(fileName_, "")) {
        target_ = Target::file;
      } else {
        showPrintFileMessage(ui, fileName_);
        target_ = Target::dropped;
      }
      break;
    }
    default:
      // The screen target (only a tournament file can hold it) and unknown values.
      target_ = Target::dropped;
      break;
  }
}

void OutputChannel::write(std::string_view text, TextEncoding encoding) {
  if (target_ != Target::printer && target_ != Target::file) return;
  if (encoding == TextEncoding::utf8 && encoding_ == TextEncoding::cp437) {
    buffer_ = toUtf8(buffer_, TextEncoding::cp437);
    encoding_ = TextEncoding::utf8;
  }
  buffer_.append(convertText(text, encoding, encoding_));
  wrote_ = wrote_ || !text.empty();
}

void OutputChannel::writeLine(std::string_view line, TextEncoding encoding) {
  write(line, encoding);
  write("\r\n");
}

void OutputChannel::close(Ui& ui) {
  Target target = target_;
  target_ = Target::closed;
  std::string text;
  text.swap(buffer_);
  if (target == Target::printer) {
    if (printer_.print(toUtf8(text, encoding_))) {
      if (wrote_) note_ = {"Odeslano na tiskarnu"};
    } else {
      showPrintMessage(ui, kPrinterMessage);
    }
  } else if (target == Target::file) {
    if (files_.appendText(fileName_, text)) {
      if (wrote_) note_ = {"Vytisteno do " + fileName_, fileName_};
    } else {
      showPrintFileMessage(ui, fileName_);
    }
  }
}

}  // namespace turnaj
