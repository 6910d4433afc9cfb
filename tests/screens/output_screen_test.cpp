// The output channel on the screen: the print file asked for and proposed, and the messages of
// a printer or print file that fails.
#include "screens/output_screen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/memory_files.h"
#include "platform/scripted_console.h"
#include "support/files.h"
#include "support/recording_printer.h"

namespace turnaj {
namespace {

using testing::RecordingPrinter;

// Runs whole reports through the output channel with scripted keys, an in-memory file store and a
// recording printer, then checks what was stored and what the screen last showed. The header lives
// as long as the test, so a file name accepted in one report is the one proposed in the next.
class OutputScreen : public ::testing::Test {
 protected:
  // The keys are queued before the channel opens, because the calls below read them for the file
  // name question and for a message box. writeLine adds the line end itself, write does not:
  // "first" comes out as "first\r\ntail\r\n".
  void report(const std::string& keys, const std::string& line) {
    console.type(keys);
    openOutputChannel(ui, channel, header);
    channel.writeLine(line);
    channel.write("tail\r\n");
    closeOutputChannel(ui, channel);
  }
  // Members are built in the order declared, so screen and console must stand before ui, and files
  // and printer before channel.
  TextScreen screen;
  ScriptedConsole console;
  Ui ui{screen, console};
  MemoryFiles files;
  RecordingPrinter printer;
  OutputChannel channel{files, printer};
  TournamentHeader header;
};

TEST_F(OutputScreen, PrinterFaultIsToldAndTheProgramGoesOn) {
  header.outputTarget = OutputTarget::printer;
  printer.works = false;
  report("{Enter}{Esc}", "first");  // only Esc closes the box
  // Had Enter closed the box, Esc would still be pending here.
  EXPECT_EQ(console.pendingKeys(), 0u);
  // Inside the box of columns 10 to 70, rows 13 to 16.
  EXPECT_EQ(console.lastPresented.rowText(14, 11, 69),
            "Chyba pri pokusu o tisk. Zkontrolujte, zda je tiskarna     ");
  EXPECT_EQ(console.lastPresented.rowText(15, 11, 69),
            "on-line. Stisknete ESC.                                    ");
  EXPECT_FALSE(channel.isOpen());
}

TEST_F(OutputScreen, TwoReportsAppendToOnePrintFileProposedAsTiskTxt) {
  header.outputTarget = OutputTarget::file;
  report("{Enter}", "first");
  EXPECT_EQ(header.printFileName, "TISK.TXT");
  EXPECT_NE(console.lastPresented.rowText(1).find("Soubor pro tisk: TISK.TXT"), std::string::npos);
  // Enter now accepts the name that the first report left in the header.
  report("{Enter}", "second");
  EXPECT_EQ(files.data["TISK.TXT"], "first\r\ntail\r\nsecond\r\ntail\r\n");
  EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(OutputScreen, PrintFileKeepsItsContentsAndTakesATypedName) {
  header.outputTarget = OutputTarget::file;
  header.printFileName = "OLD.TXT";
  files.data["VYSL.TXT"] = "earlier\r\n";
  // The typed name replaces the proposed OLD.TXT as a whole instead of being added to it.
  report("VYSL.TXT{Enter}", "new");
  EXPECT_EQ(header.printFileName, "VYSL.TXT");
  EXPECT_EQ(files.data["VYSL.TXT"], "earlier\r\nnew\r\ntail\r\n");
  EXPECT_EQ(files.data.count("OLD.TXT"), 0u);
}

TEST_F(OutputScreen, UnwritablePrintFileIsToldAndTheTextDropped) {
  header.outputTarget = OutputTarget::file;
  header.printFileName = "RO.TXT";
  files.data["RO.TXT"] = "kept\r\n";
  files.failWrites.insert("RO.TXT");
  // The first Enter accepts RO.TXT, the second leaves the message box open and Esc closes it.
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
  // The header still holds RO.TXT, so the same file is tried again, now writable.
  report("{Enter}", "next");
  EXPECT_EQ(files.data["RO.TXT"], "kept\r\nnext\r\ntail\r\n");
}

TEST(OutputChannelOnDisk, AppendsToTheRealFileAndTellsWhenItCannot) {
  const testing::TempDir scratch("turnaj-tisk");
  // With an empty path the print file would land in the working directory, so the test stops here.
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
    openOutputChannel(ui, channel, header);
    channel.writeLine(line);
    closeOutputChannel(ui, channel);
  }
  EXPECT_EQ(testing::readFile(dir / "TISK.TXT"), "first\r\nsecond\r\n");

  // A folder of that name can be neither appended to nor created.
  header.printFileName = dir.string();
  console.type("{Enter}{Esc}");
  openOutputChannel(ui, channel, header);
  channel.writeLine("lost");
  closeOutputChannel(ui, channel);
  EXPECT_EQ(console.pendingKeys(), 0u);
  // Only the fixed start of the message is compared, since the temporary path after it varies.
  EXPECT_NE(console.lastPresented.rowText(14).find("Chyba pri pokusu o tisk do souboru"),
            std::string::npos);
}

}  // namespace
}  // namespace turnaj
