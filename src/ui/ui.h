#pragma once
// The screen toolkit: windows and frames, screen save/restore, the key reader, the field
// editors, the menus and the message boxes. One Ui serves the whole run; it owns the
// keyboard flags (entryMode, lastKey) and draws on the TextScreen, which the Console shows.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/text_screen.h"
#include "ui/geometry.h"
#include "ui/keys.h"

namespace turnaj {

// Cells of a saved rectangle: character then attribute, column by column.
using ScreenSave = std::vector<std::uint8_t>;
// The items of a menu, in order.
using MenuLabels = std::vector<std::string_view>;

class Ui {
 public:
  Ui(TextScreen& screen, Console& console) : screen(screen), console(console) {}

  TextScreen& screen;
  Console& console;
  bool entryMode = false;    // the keypad overlay of the entry screen
  std::uint8_t lastKey = 0;  // the key that ended the last field

  // --- windows, frames, colours, bell. Rectangles are absolute (ui/geometry.h); the forms
  // with four corners serve the boxes whose size is computed.
  void drawFrame(const Rect& area);  // area: inside the border
  void drawFrame(int x1, int y1, int x2, int y2) { drawFrame(Rect{x1, y1, x2, y2}); }
  void setMenuColours();
  void setHighlightColours();
  void beep();
  ScreenSave saveScreenRect(const Rect& r) const;
  ScreenSave saveScreenRect(int x1, int y1, int x2, int y2) const {
    return saveScreenRect(Rect{x1, y1, x2, y2});
  }
  void restoreScreenRect(const Rect& r, const ScreenSave& buffer);
  void restoreScreenRect(int x1, int y1, int x2, int y2, const ScreenSave& buffer) {
    restoreScreenRect(Rect{x1, y1, x2, y2}, buffer);
  }
  // Presents the screen during long work, at most every few tens of milliseconds.
  void showProgress();

  // --- keyboard and fields
  std::uint8_t readKey();  // presents the screen, then waits for a key
  RawKey readRawKey();     // presents, then one key without mapping or overlay
  // Presents, then a key as readKey gives it, or nothing when none came within timeoutMs: a
  // screen that also shows what changes by itself.
  std::optional<std::uint8_t> readKeyWithin(int timeoutMs);
  // Something shown until the next key: the action (taking it away) runs once that key has
  // come, before it is handled.
  void untilNextKey(std::function<void()> action) { untilNextKey_ = std::move(action); }
  void writePrompt(const std::string& text);
  std::string editText(const std::string& prompt, const std::string& initial, int maxLength,
                       const KeySet& terminators);
  std::string editNumberText(const std::string& prompt, const std::string& initial, int maxLength,
                             const KeySet& terminators);
  std::int16_t readInteger(const std::string& prompt, std::int16_t def, const KeySet& terminators);
  std::int16_t readSmallNumber(const std::string& prompt, std::int16_t def,
                               const KeySet& terminators);
  std::uint8_t readByte(const std::string& prompt, std::uint8_t def, const KeySet& terminators);
  double readReal(const std::string& prompt, double def, const KeySet& terminators);

  // --- menus: item number chosen, or 0 for Esc. An item's hotkey is the first capital
  // letter of its label (ui/menu_table.h builds the labels from a menu's table).
  int horizontalMenu(int x, int y, int current, const MenuLabels& labels);
  int verticalMenu(int x, int y, int current, const MenuLabels& labels);
  // The cells verticalMenu covers, its border included.
  static Rect verticalMenuBox(int x, int y, const MenuLabels& labels);

  // --- messages. The box includes its border. The text breaks between words; a text that
  // names a file (fileName) and is too long for the box shows the end of the name behind "...".
  std::uint8_t messageBox(const Rect& box, const std::string& title, const std::string& text,
                          const KeySet& keys, std::string_view fileName = {});
  std::uint8_t messageBox(int x1, int y1, int x2, int y2, const std::string& title,
                          const std::string& text, const KeySet& keys) {
    return messageBox(Rect{x1, y1, x2, y2}, title, text, keys);
  }
  void errorBox(const std::string& text);
  bool yesNo(const std::string& question);

 private:
  long long lastProgressMs_ = -1000000;
  std::function<void()> untilNextKey_;
};

// Maps a PC key (code, or 0 and scan code) to the program's single-byte code.
std::uint8_t mapKey(RawKey k);
// The entry-mode keypad overlay, applied after mapKey.
std::uint8_t entryModeOverlay(std::uint8_t code);

}  // namespace turnaj
