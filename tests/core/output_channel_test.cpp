#include "core/output_channel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/memory_files.h"
#include "support/recording_printer.h"

namespace turnaj {
namespace {

using testing::RecordingPrinter;

class OutputChannelTest : public ::testing::Test {
 protected:
  OutputFailure report(OutputTarget target, const std::string& line) {
    const OutputFailure opened = channel.open(target, "TISK.TXT");
    if (opened != OutputFailure::none) return opened;
    channel.writeLine(line);
    channel.write("tail\r\n");
    return channel.close();
  }
  MemoryFiles files;
  RecordingPrinter printer;
  OutputChannel channel{files, printer};
};

TEST_F(OutputChannelTest, EachReportIsOnePrinterJobOrOneAppendToThePrintFile) {
  EXPECT_EQ(report(OutputTarget::printer, "first"), OutputFailure::none);
  EXPECT_EQ(channel.takeNote().text, "Odeslano na tiskarnu");
  EXPECT_EQ(report(OutputTarget::printer, "second"), OutputFailure::none);
  ASSERT_EQ(printer.jobs.size(), 2u);
  EXPECT_EQ(printer.jobs[0], "\r\nfirst\r\ntail\r\n");
  EXPECT_EQ(printer.jobs[1], "\r\nsecond\r\ntail\r\n");
  EXPECT_TRUE(files.data.empty());

  files.data["TISK.TXT"] = "earlier\r\n";
  EXPECT_EQ(report(OutputTarget::file, "third"), OutputFailure::none);
  EXPECT_EQ(files.data["TISK.TXT"], "earlier\r\nthird\r\ntail\r\n");
  const FeedbackNote note = channel.takeNote();
  EXPECT_EQ(note.text, "Vytisteno do TISK.TXT");
  EXPECT_EQ(note.fileName, "TISK.TXT");
  EXPECT_TRUE(channel.takeNote().empty());  // taking it cleared it
  EXPECT_EQ(printer.jobs.size(), 2u);
}

// The print file is opened with the report, so one that cannot be written is told before the
// report runs; its text goes nowhere, and the next report starts afresh.
TEST_F(OutputChannelTest, UnwritablePrintFileFailsAtOpenAndDropsTheText) {
  files.data["TISK.TXT"] = "kept\r\n";
  files.failWrites.insert("TISK.TXT");
  EXPECT_EQ(channel.open(OutputTarget::file, "TISK.TXT"), OutputFailure::printFile);
  EXPECT_EQ(channel.printFileName(), "TISK.TXT");
  channel.writeLine("lost");
  EXPECT_EQ(channel.close(), OutputFailure::none);
  EXPECT_EQ(files.data["TISK.TXT"], "kept\r\n");
  EXPECT_TRUE(channel.takeNote().empty());

  files.failWrites.clear();
  EXPECT_EQ(report(OutputTarget::file, "next"), OutputFailure::none);
  EXPECT_EQ(files.data["TISK.TXT"], "kept\r\nnext\r\ntail\r\n");
}

TEST_F(OutputChannelTest, FailingPrinterIsToldAtCloseAndLeavesNoNote) {
  printer.works = false;
  EXPECT_EQ(report(OutputTarget::printer, "first"), OutputFailure::printer);
  EXPECT_FALSE(channel.isOpen());
  EXPECT_TRUE(channel.takeNote().empty());
}

// One report, one encoding: the PC character set as ever, unless the report holds text from a
// UTF-8 file, which makes the whole report UTF-8 wherever that text stands in it. The printer
// gets UTF-8 whatever the report was.
TEST_F(OutputChannelTest, ReportIsWrittenInOneEncodingAndPrintedInUtf8) {
  struct Piece {
    std::string text;
    TextEncoding encoding;
  };
  const std::string cp437Title = "Turnaj \x82 \xCD";  // e acute and a double bar, as typed
  const std::string utf8Title = "Turnaj \u00E9 \u2550";
  const std::string name = "Dvo\u0159\u00E1k - \u010Cern\u00FD";
  struct Case {
    std::vector<Piece> pieces;
    std::string written;  // what the print file gets
    std::string printed;  // what the printer gets, after its empty line
  };
  const Case cases[] = {
      {{{cp437Title, TextEncoding::cp437}}, cp437Title + "\r\n", utf8Title + "\r\n"},
      {{{cp437Title, TextEncoding::cp437}, {name, TextEncoding::utf8}},
       utf8Title + "\r\n" + name + "\r\n",
       utf8Title + "\r\n" + name + "\r\n"},
      {{{name, TextEncoding::utf8}, {cp437Title, TextEncoding::cp437}},
       name + "\r\n" + utf8Title + "\r\n",
       name + "\r\n" + utf8Title + "\r\n"},
      // Text of a UTF-8 file without a letter above ASCII still makes the report UTF-8.
      {{{"  1 Novak", TextEncoding::utf8}, {cp437Title, TextEncoding::cp437}},
       "  1 Novak\r\n" + utf8Title + "\r\n",
       "  1 Novak\r\n" + utf8Title + "\r\n"},
  };
  for (const Case& c : cases) {
    for (OutputTarget target : {OutputTarget::file, OutputTarget::printer}) {
      files.data.clear();
      printer.jobs.clear();
      ASSERT_EQ(channel.open(target, "TISK.TXT"), OutputFailure::none);
      for (const Piece& p : c.pieces) channel.writeLine(p.text, p.encoding);
      ASSERT_EQ(channel.close(), OutputFailure::none);
      if (target == OutputTarget::file) {
        EXPECT_EQ(files.data["TISK.TXT"], c.written);
      } else {
        ASSERT_EQ(printer.jobs.size(), 1u);
        EXPECT_EQ(printer.jobs[0], "\r\n" + c.printed);
      }
    }
  }
  // The next report starts in the PC character set again.
  files.data.clear();
  EXPECT_EQ(report(OutputTarget::file, cp437Title), OutputFailure::none);
  EXPECT_EQ(files.data["TISK.TXT"], cp437Title + "\r\ntail\r\n");
}

TEST_F(OutputChannelTest, ScreenAndUnknownTargetsDropTheText) {
  for (std::uint8_t target : {1, 3, 255}) {
    EXPECT_EQ(report(static_cast<OutputTarget>(target), "dropped"), OutputFailure::none);
    EXPECT_TRUE(files.data.empty());
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(channel.takeNote().empty());
  }
}

TEST_F(OutputChannelTest, ClosingAChannelThatIsNotOpenDoesNothing) {
  EXPECT_EQ(channel.close(), OutputFailure::none);
  channel.writeLine("nowhere");
  EXPECT_EQ(channel.close(), OutputFailure::none);
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_TRUE(files.data.empty());
}

// A report that found nothing to print leaves no empty job behind, and its note says why.
TEST_F(OutputChannelTest, DiscardedReportGoesNowhereAndKeepsItsNote) {
  ASSERT_EQ(channel.open(OutputTarget::printer), OutputFailure::none);
  channel.writeLine("half a report");
  channel.discard({"Nic nevytisteno"});
  EXPECT_FALSE(channel.isOpen());
  EXPECT_EQ(channel.close(), OutputFailure::none);
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_EQ(channel.takeNote().text, "Nic nevytisteno");
}

}  // namespace
}  // namespace turnaj
