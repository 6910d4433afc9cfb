#include "reports/names_list.h"

#include "core/output_channel.h"
#include "core/text_fields.h"
#include "reports/board_reports.h"

namespace turnaj {

namespace {

// Wider than the file-message box, with its title on the border.
constexpr Rect kNamesMessageBox{3, 7, 75, 9};
constexpr int kLineLimit = 255;

}  // namespace

std::string formatNamesList(const TextFile& file) {
  std::string out;
  for (const std::string& line : file.lines) {
    out += text::printable(text::cutText(line, kLineLimit, file.encoding));
    out += "\r\n";
  }
  return out;
}

void printNamesList(ReportEnv& env) {
  env.output.open(env.ui, env.tournament.header);
  env.ui.screen.clearWindow();
  std::optional<TextFile> file =
      readTextFile(env.files, findInputFile(env.files, kNamesFileName, env.tournament.fileName));
  if (!file)
    env.ui.messageBox(kNamesMessageBox, "Chyba", "Nemohu otevrit JMENA.TXT. Stisknete ESC.",
                      kEscOnly);
  else
    env.output.write(formatNamesList(*file), file->encoding);
  env.output.close(env.ui);
}

}  // namespace turnaj
