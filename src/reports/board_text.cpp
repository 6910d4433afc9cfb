#include "reports/board_text.h"

namespace turnaj::boardtext {

int boardTop(int tables) { return tables > 0 ? 2 * tables - 2 : 0; }

std::string adjustedMark(ScoreKind kind) {
  switch (kind) {
    case ScoreKind::adjusted40:
      return "40%";
    case ScoreKind::adjusted50:
      return "50%";
    case ScoreKind::adjusted60:
      return "60%";
    default:
      return "---";
  }
}

}  // namespace turnaj::boardtext
