#pragma once
// A menu as a table: each item's label beside what choosing it does, in the order shown.
#include <string_view>

#include "ui/ui.h"

namespace turnaj {

template <typename Action>
struct MenuItem {
  std::string_view label;  // its first capital letter is the item's hotkey
  Action action;
};

// The labels of a menu's table, for horizontalMenu and verticalMenu.
template <typename Table>
MenuLabels menuLabels(const Table& items) {
  MenuLabels labels;
  for (const auto& item : items) labels.push_back(item.label);
  return labels;
}

}  // namespace turnaj
