#include "reports/board_text.h"

namespace turnaj::boardtext {

int boardTop(int tables) { return tables > 0 ? 2 * tables - 2 : 0; }

}  // namespace turnaj::boardtext
