#pragma once
// Every printed report writes its text to the output channel, bound by open() to the printer
// or to the print file as the header's outputTarget says. Reports build their text purely and
// hand it over with write(); the printer receives the whole report as one job on close().
//
// A report is written in one encoding: in code page 437, as the program's own text is, unless
// it shows text from a UTF-8 file (a name from a UTF-8 names file); then the whole report is
// UTF-8, the code page 437 text in it converted. The printer gets UTF-8 either way.
#include <string>
#include <string_view>
#include <utility>

#include "core/tournament.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/text_encoding.h"
#include "ui/feedback_line.h"
#include "ui/ui.h"

namespace turnaj {

class OutputChannel {
 public:
  OutputChannel(Files& files, Printer& printer) : files_(files), printer_(printer) {}
  // Printer (0): starts a job with one empty line. File (2): asks for the print file name
  // ("Soubor pro tisk: ", TISK.TXT proposed) and appends to it. Screen (1) and any other
  // value: the report's text is dropped.
  void open(Ui& ui, TournamentHeader& header);
  // Text with its own CR LF line ends, in the given encoding. The first UTF-8 text makes the
  // report UTF-8, what was written before included.
  void write(std::string_view text, TextEncoding encoding = TextEncoding::cp437);
  void writeLine(std::string_view line, TextEncoding encoding = TextEncoding::cp437);  // adds CR LF
  // Hands the report over (printer job, or the append to the print file); shows the printer
  // or print file message on failure. Closing a channel that is not open does nothing.
  void close(Ui& ui);
  // Closes without handing anything over: a report that found nothing to print leaves no
  // empty printer job behind. The note, when given, tells why.
  void discard(FeedbackNote note = {}) {
    target_ = Target::closed;
    buffer_.clear();
    note_ = std::move(note);
  }
  bool isOpen() const { return target_ != Target::closed; }
  TextEncoding encoding() const { return encoding_; }  // of the report written so far
  // What became of the last report, for the feedback line: where close() delivered it, or
  // why nothing was printed; empty after a failure (its message told it) or a dropped
  // report. Taking it clears it.
  FeedbackNote takeNote() { return std::exchange(note_, {}); }
  // What a report written elsewhere than to the channel came to (the web pages), handed on
  // the same way.
  void tell(FeedbackNote note) { note_ = std::move(note); }

 private:
  enum class Target { closed, printer, file, dropped };
  Files& files_;
  Printer& printer_;
  Target target_ = Target::closed;
  std::string fileName_;
  std::string buffer_;
  TextEncoding encoding_ = TextEncoding::cp437;
  FeedbackNote note_;
  bool wrote_ = false;  // the report wrote something: only then did it go anywhere
};

}  // namespace turnaj
