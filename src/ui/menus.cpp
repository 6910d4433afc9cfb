// The horizontal menu bar and the vertical menu: items chosen by the arrows or by an item's
// first capital letter.
#include <algorithm>
#include <vector>

#include "ui/draw.h"
#include "ui/ui.h"

namespace turnaj {

namespace {

struct Item {
  std::string_view text;
  char hotkey = 0;  // 0: none
};

// No labels at all still make one empty item, so the loop always has an item to stand on.
std::vector<Item> itemsOf(const MenuLabels& labels) {
  std::vector<Item> out;
  for (std::string_view label : labels) {
    Item item{label};
    for (char c : label)
      if (c >= 'A' && c <= 'Z') {
        item.hotkey = c;
        break;
      }
    out.push_back(item);
  }
  if (out.empty()) out.push_back(Item{});
  return out;
}

// The menu loop both menus share: draw, read a key, move or choose. Returns the item chosen,
// or 0 for Esc.
template <typename Draw>
int runMenu(Ui& ui, const std::vector<Item>& items, int current, std::uint8_t previous,
            std::uint8_t next, Draw draw) {
  const int n = static_cast<int>(items.size());
  if (current < 1 || current > n) current = 1;
  std::uint8_t k;
  do {
    draw(current);
    k = ui.readKey();
    if (k == previous) --current;
    if (k == next) ++current;
    if (k == key::kEsc) return 0;
    if (current < 1) current = n;
    if (current > n) current = 1;
    std::uint8_t upper = (k >= 'a' && k <= 'z') ? static_cast<std::uint8_t>(k - 32) : k;
    if (upper >= 'A' && upper <= 'Z') {
      auto hit = std::find_if(items.begin(), items.end(),
                              [&](const Item& i) { return i.hotkey == static_cast<char>(upper); });
      if (hit != items.end()) {
        current = static_cast<int>(hit - items.begin()) + 1;
        k = key::kEnter;
        draw(current);
      }
    }
  } while (k != key::kEnter);
  return current;
}

}  // namespace

int Ui::horizontalMenu(int x, int y, int current, const MenuLabels& labels) {
  const std::uint8_t saved = screen.attribute();
  const std::vector<Item> items = itemsOf(labels);
  int w = 0;
  for (const Item& i : items) w += static_cast<int>(i.text.size()) + 2;
  screen.setTextColor(7);
  drawFrame(x, y, std::max(x + w - 3, x), y);  // an empty item still gets a one-cell bar
  screen.setWindow(kAllButLastRow);

  int result = runMenu(*this, items, current, key::kLeft, key::kRight, [&](int cur) {
    screen.gotoXY(x, y);
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (static_cast<int>(i) + 1 == cur)
        setHighlightColours();
      else
        setMenuColours();
      writeGlyphs(screen, items[i].text);
      setMenuColours();
      if (i + 1 < items.size()) writeGlyphs(screen, "  ");
    }
  });
  screen.setAttribute(saved);
  return result;
}

Rect Ui::verticalMenuBox(int x, int y, const MenuLabels& labels) {
  const std::vector<Item> items = itemsOf(labels);
  int w = 0;
  for (const Item& i : items) w = std::max(w, static_cast<int>(i.text.size()));
  const int n = static_cast<int>(items.size());
  return Rect{x - 1, y - 1, x + std::max(w, 1), y + n};
}

int Ui::verticalMenu(int x, int y, int current, const MenuLabels& labels) {
  const std::uint8_t saved = screen.attribute();
  const std::vector<Item> items = itemsOf(labels);
  const int n = static_cast<int>(items.size());
  const Rect box = verticalMenuBox(x, y, labels);
  screen.setTextColor(7);
  drawFrame(x, y, box.x2 - 1, box.y2 - 1);
  setMenuColours();
  screen.clearWindow();
  screen.setWindow(kAllButLastRow);

  int result = runMenu(*this, items, current, key::kUp, key::kDown, [&](int cur) {
    for (int i = 0; i < n; ++i) {
      if (i + 1 == cur)
        setHighlightColours();
      else
        setMenuColours();
      screen.gotoXY(x, y + i);
      writeGlyphs(screen, items[static_cast<std::size_t>(i)].text);
    }
    setMenuColours();
  });
  screen.setAttribute(saved);
  return result;
}

}  // namespace turnaj
