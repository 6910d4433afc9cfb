#include "core/output_channel.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/memory_files.h"
#include "platform/scripted_console.h"
#include "support/files.h"

namespace turnaj {
namespace {

class RecordingPrinter : public Printer {
 public:
  bool print(const std::string& text) override {
    jobs.push_back(text);
    return works;
  }
  std::vector<std::string> jobs;
  bool works = true;
};

class OutputChannelTest : public ::testing::Test {
 protected:
  void report(const std::string& keys, const std::string& line) {
    console.type(keys);
    channel.open(ui, header);
    channel.writeLine(line);
    channel.write("tail\r\n");
    channel.close(ui);
  }
  TextScreen screen;
  ScriptedConsole console;
  Ui ui{screen, console};
  MemoryFiles files;
  RecordingPrinter printer;
  OutputChannel channel{files, printer};
  TournamentHeader header;
};

TEST_F(OutputChannelTest, PrinterGetsEachReportAsOneJobStartingWithAnEmptyLine) {
  header.outputTarget = OutputTarget::printer;
  report("", "first");
  report("", "second");
  ASSERT_EQ(printer.jobs.size(), 2u);
  EXPECT_EQ(printer.jobs[0], "\r\nfirst\r\ntail\r\n");
  EXPECT_EQ(printer.jobs[1], "\r\nsecond\r\ntail\r\n");
  EXPECT_TRUE(files.data.empty());
}

TEST_F(OutputChannelTest, PrinterFaultIsToldAndTheProgramGoesOn) {
  header.outputTarget = OutputTarget::printer;
  printer.works = false;
  report("{Enter}{Esc}", "first");  // only Esc closes the box
  EXPECT_EQ(console.pendingKeys(), 0u);
  // Inside the box of columns 10 to 70, rows 13 to 16.
  EXPECT_EQ(console.lastPresented.rowText(14, 11, 69),
            "Chyba pri pokusu o tisk. Zkontrolujte, zda je tiskarna     ");
  EXPECT_EQ(console.lastPresented.rowText(15, 11, 69),
            "on-line. Stisknete ESC.                                    ");
  EXPECT_FALSE(channel.isOpen());
}

TEST_F(OutputChannelTest, TwoReportsAppendToOnePrintFileProposedAsTiskTxt) {
  header.outputTarget = OutputTarget::file;
  report("{Enter}", "first");
  EXPECT_EQ(header.printFileName, "TISK.TXT");
  EXPECT_NE(console.lastPresented.rowText(1).find("Soubor pro tisk: TISK.TXT"), std::string::npos);
  report("{Enter}", "second");
  EXPECT_EQ(files.data["TISK.TXT"], "first\r\ntail\r\nsecond\r\ntail\r\n");
  EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(OutputChannelTest, PrintFileKeepsItsContentsAndTakesATypedName) {
  header.outputTarget = OutputTarget::file;
  header.printFileName = "OLD.TXT";
  files.data["VYSL.TXT"] = "earlier\r\n";
  report("VYSL.TXT{Enter}", "new");
  EXPECT_EQ(header.printFileName, "VYSL.TXT");
  EXPECT_EQ(files.data["VYSL.TXT"], "earlier\r\nnew\r\ntail\r\n");
  EXPECT_EQ(files.data.count("OLD.TXT"), 0u);
}

TEST_F(OutputChannelTest, UnwritablePrintFileIsToldAndTheTextDropped) {
  header.outputTarget = OutputTarget::file;
  header.printFileName = "RO.TXT";
  files.data["RO.TXT"] = "kept\r\n";
  files.failWrites.insert("RO.TXT");
  report("{Enter}{Enter}{Esc}", "lost");
  EXPECT_EQ(console.pendingKeys(), 0u);
  EXPECT_NE(console.lastPresented.rowText(14).find(
                "Chyba pri pokusu o tisk do souboru RO.TXT. Stisknete ESC."),
            std::string::npos)
      << console.lastPresented.rowText(14);
  EXPECT_EQ(files.data["RO.TXT"], "kept\r\n");
  EXPECT_FALSE(channel.isOpen());
  // The text of the dropped report does not turn up in the next one.
  files.failWrites.clear();
  report("{Enter}", "next");
  EXPECT_EQ(files.data["RO.TXT"], "kept\r\nnext\r\ntail\r\n");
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
      header.outputTarget = target;
      files.data.clear();
      printer.jobs.clear();
      console.type(target == OutputTarget::file ? "{Enter}" : "");
      channel.open(ui, header);
      for (const Piece& p : c.pieces) channel.writeLine(p.text, p.encoding);
      channel.close(ui);
      if (target == OutputTarget::file) {
        EXPECT_EQ(files.data["TISK.TXT"], c.written);
      } else {
        ASSERT_EQ(printer.jobs.size(), 1u);
        EXPECT_EQ(printer.jobs[0], "\r\n" + c.printed);
      }
    }
  }
  // The next report starts in the PC character set again.
  header.outputTarget = OutputTarget::file;
  files.data.clear();
  report("{Enter}", cp437Title);
  EXPECT_EQ(files.data["TISK.TXT"], cp437Title + "\r\ntail\r\n");
}

TEST(OutputChannelOnDisk, AppendsToTheRealFileAndTellsWhenItCannot) {
  const testing::TempDir scratch("turnaj-tisk");
  ASSERT_FALSE(scratch.path().empty());
  const std::filesystem::path& dir = scratch.path();
  TextScreen screen;
  ScriptedConsole console;
  Ui ui{screen, console};
  DiskFiles files;
  RecordingPrinter printer;
  OutputChannel channel{files, printer};
  TournamentHeader header;
  header.outputTarget = OutputTarget::file;
  header.printFileName = (dir / "TISK.TXT").string();
  for (const char* line : {"first", "second"}) {
    console.type("{Enter}");
    channel.open(ui, header);
    channel.writeLine(line);
    channel.close(ui);
  }
  EXPECT_EQ(testing::readFile(dir / "TISK.TXT"), "first\r\nsecond\r\n");

  // A folder of that name can be neither appended to nor created.
  header.printFileName = dir.string();
  console.type("{Enter}{Esc}");
  channel.open(ui, header);
  channel.writeLine("lost");
  channel.close(ui);
  EXPECT_EQ(console.pendingKeys(), 0u);
  EXPECT_NE(console.lastPresented.rowText(14).find("Chyba pri pokusu o tisk do souboru"),
            std::string::npos);
}

TEST_F(OutputChannelTest, ScreenAndUnknownTargetsDropTheText) {
  for (std::uint8_t target : {1, 3, 255}) {
    header.outputTarget = static_cast<OutputTarget>(target);
    report("", "dropped");
    EXPECT_TRUE(files.data.empty());
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_EQ(console.bells, 0);
  }
}

TEST_F(OutputChannelTest, ClosingAChannelThatIsNotOpenDoesNothing) {
  channel.close(ui);
  channel.writeLine("nowhere");
  channel.close(ui);
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_TRUE(files.data.empty());
}

}  // namespace
}  // namespace turnaj
