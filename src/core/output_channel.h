#pragma once
// Every printed report writes its text to the output channel, bound by open() to the printer
// or to the print file. Reports build their text purely and hand it over with write(); the
// printer receives the whole report as one job on close(). The channel tells what failed and
// shows nothing: the screens ask for the print file's name and show the messages
// (screens/output_screen.h).
//
// A report is written in one encoding: in code page 437, as the program's own text is, unless
// it shows text from a UTF-8 file (a name from a UTF-8 names file); then the whole report is
// UTF-8, the code page 437 text in it converted. The printer gets UTF-8 either way.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/feedback_note.h"
#include "core/tournament.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/text_encoding.h"

namespace turnaj {

// What went wrong binding a report or handing it over.
enum class OutputFailure : std::uint8_t {
  none,
  printer,    // the printer job could not be started or finished
  printFile,  // the print file could not be appended to (printFileName() names it)
};

class OutputChannel {
 public:
  OutputChannel(Files& files, Printer& printer) : files_(files), printer_(printer) {}
  // Printer: starts a job with one empty line. File: appends to printFile, which is opened at
  // once, so that one that cannot be written is told before the report runs (the report's text
  // is then dropped). Screen and any other value: the report's text is dropped.
  OutputFailure open(OutputTarget target, const std::string& printFile = {});
  // Text with its own CR LF line ends, in the given encoding. The first UTF-8 text makes the
  // report UTF-8, what was written before included.
  void write(std::string_view text, TextEncoding encoding = TextEncoding::cp437);
  void writeLine(std::string_view line, TextEncoding encoding = TextEncoding::cp437);  // adds CR LF
  // Hands the report over (printer job, or the append to the print file). Closing a channel
  // that is not open does nothing.
  OutputFailure close();
  // Closes without handing anything over: a report that found nothing to print leaves no
  // empty printer job behind. The note, when given, tells why.
  void discard(FeedbackNote note = {}) {
    target_ = Target::closed;
    buffer_.clear();
    note_ = std::move(note);
  }
  bool isOpen() const { return target_ != Target::closed; }
  TextEncoding encoding() const { return encoding_; }  // of the report written so far
  const std::string& printFileName() const { return fileName_; }
  // What became of the last report, for the feedback line: where close() delivered it, or
  // why nothing was printed; empty after a failure or a dropped report. Taking it clears it.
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
