#include "reports/names_list.h"

#include "core/output_channel.h"
#include "core/text_fields.h"
#include "reports/board_reports.h"

namespace turnaj {

namespace {

// Wider than the file-message box, with its title on the border.
constexpr Rect kNamesMessageBox{3, 7, 75, 9};

}  // namespace

std::string formatNamesList(const std::string& fileText) {
  std::string out;
  for (std::string line : splitLines(fileText)) {
    if (line.size() > 255) line.resize(255);
    out += text::printable(line);
    out += "\r\n";
  }
  return out;
}

void printNamesList(ReportEnv& env) {
  env.output.open(env.ui, env.tournament.header);
  env.ui.screen.clearWindow();
  auto text = env.files.readText(resolveNameCase(env.files, kNamesFileName));
  if (!text)
    env.ui.messageBox(kNamesMessageBox, "Chyba", "Nemohu otevrit JMENA.TXT. Stisknete ESC.",
                      kEscOnly);
  else
    env.output.write(formatNamesList(*text));
  env.output.close(env.ui);
}

}  // namespace turnaj
