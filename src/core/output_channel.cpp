#include "core/output_channel.h"

namespace turnaj {

OutputFailure OutputChannel::open(OutputTarget target, const std::string& printFile) {
  // A report still open is handed over first; closeOutputChannel closes it before, so that a
  // screen can tell its failure.
  (void)close();
  buffer_.clear();
  encoding_ = TextEncoding::cp437;
  note_ = {};
  wrote_ = false;
  switch (target) {
    case OutputTarget::printer:
      target_ = Target::printer;
      // The printer advances one line before every report.
      buffer_ = "\r\n";
      return OutputFailure::none;
    case OutputTarget::file:
      fileName_ = printFile;
      // An empty append opens the file as the report will, creating it when missing.
      if (files_.appendText(fileName_, "")) {
        target_ = Target::file;
        return OutputFailure::none;
      }
      target_ = Target::dropped;
      return OutputFailure::printFile;
    default:
      // The screen target (only a tournament file can hold it) and unknown values.
      target_ = Target::dropped;
      return OutputFailure::none;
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

OutputFailure OutputChannel::close() {
  Target target = target_;
  target_ = Target::closed;
  std::string text;
  text.swap(buffer_);
  if (target == Target::printer) {
    if (!printer_.print(toUtf8(text, encoding_))) return OutputFailure::printer;
    if (wrote_) note_ = {"Odeslano na tiskarnu"};
  } else if (target == Target::file) {
    if (!files_.appendText(fileName_, text)) return OutputFailure::printFile;
    if (wrote_) note_ = {"Vytisteno do " + fileName_, fileName_};
  }
  return OutputFailure::none;
}

}  // namespace turnaj
