// The two field editors: a text field and a numeric text field, both in overwrite mode.
#include "platform/number_text.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace turnaj {

namespace {

// No key in hand; every key is a byte.
constexpr int kNoKey = -1;

bool typable(std::uint8_t k) { return (k >= 32 && k <= 126) || (k >= 128 && k <= 199); }
bool numeric(std::uint8_t k) { return (k >= '0' && k <= '9') || k == '.' || k == '-'; }

void blank(TextScreen& s, int x, int y, std::size_t n) {
  drawAt(s, x, y, text::blanks(static_cast<int>(n)));
}

// The editing both fields share. The buffer is what the field shows from (x0, y0); p is the
// cursor position within it, 1 on the first character.
struct Field {
  Ui& ui;
  int x0, y0;
  std::string initial;
  std::size_t maxLength;
  const KeySet& terminators;
  bool numberField;
  std::string buffer;
  std::size_t p = 1;

  TextScreen& screen() { return ui.screen; }

  void clear() {
    blank(screen(), x0, y0, numberField ? maxLength : buffer.size());
    buffer.clear();
    p = 1;
  }

  void handle(std::uint8_t k) {
    using namespace key;
    if (k == kDown && !terminators.contains(kDown)) {
      clear();
    } else if (k == kUp && !terminators.contains(kUp)) {
      clear();
      buffer = initial;
      drawAt(screen(), x0, y0, buffer);
    } else if (k == kLeft) {
      // In a number field a Left or Right that ends the field moves nothing.
      if (!numberField || !terminators.contains(kLeft)) moveLeft();
    } else if (k == kRight) {
      if (!numberField || !terminators.contains(kRight)) moveRight();
    } else if (k == kDel) {
      deleteLeft();
    } else if (numberField ? numeric(k) : typable(k)) {
      type(k);
    }
  }

  void moveLeft() {
    if (p == 1)
      ui.beep();
    else
      --p;
  }

  void moveRight() {
    if (p > buffer.size())
      ui.beep();
    else
      ++p;
  }

  // Deletes to the left of the cursor, like Backspace; there is no delete-under-cursor.
  void deleteLeft() {
    if (p == 1) {
      ui.beep();
      return;
    }
    buffer.erase(p - 2, 1);
    drawAt(screen(), x0, y0, buffer + " ");
    --p;
  }

  // Overwrites the character under the cursor, or adds one at the end while there is room.
  void type(std::uint8_t k) {
    if (p <= buffer.size()) {
      buffer[p - 1] = static_cast<char>(k);
    } else if (buffer.size() < maxLength) {
      buffer.push_back(static_cast<char>(k));
    } else {
      ui.beep();
      return;
    }
    drawAt(screen(), x0 + static_cast<int>(p) - 1, y0, std::string(1, static_cast<char>(k)));
    ++p;
  }

  // Edits until a terminator; the first key may already be in hand (kNoKey when not).
  std::uint8_t run(int pending, bool blankOnFirstKey) {
    std::uint8_t k = 0;
    do {
      screen().setCursorAbsolute(x0 + static_cast<int>(p) - 1, y0);
      k = pending != kNoKey ? static_cast<std::uint8_t>(pending) : ui.readKey();
      pending = kNoKey;
      if (blankOnFirstKey) {
        blank(screen(), x0, y0, maxLength);
        blankOnFirstKey = false;
      }
      handle(k);
    } while (!terminators.contains(k));
    return k;
  }

  void finish(std::uint8_t k) {
    ui.lastKey = k;
    screen().setCursorAbsolute(x0, y0);
  }
};

std::size_t fieldLength(int maxLength) {
  return static_cast<std::size_t>(maxLength < 1 ? 1 : maxLength);
}

}  // namespace

std::string Ui::editText(const std::string& prompt, const std::string& initial, int maxLength,
                         const KeySet& terminators) {
  writePrompt(prompt);
  Field f{*this, screen.cursorX(), screen.cursorY(), initial, fieldLength(maxLength), terminators,
          false, initial};
  drawAt(screen, f.x0, f.y0, initial);
  screen.setCursorAbsolute(f.x0, f.y0);

  std::uint8_t k = readKey();
  int pending = kNoKey;
  if (k == key::kLeft || k == key::kRight) {
    // Moving first keeps the initial text for editing.
    if (k == key::kRight) f.p = f.buffer.size() + 1;
    screen.setCursorAbsolute(f.x0 + static_cast<int>(f.p) - 1, f.y0);
    k = readKey();
    if (k != key::kEnter) pending = k;
  } else if (k != key::kEnter) {
    f.clear();  // typing replaces the initial text
    pending = k;
  }
  if (k != key::kEnter) k = f.run(pending, false);
  f.finish(k);
  return k == key::kEnter ? f.buffer : initial;
}

std::string Ui::editNumberText(const std::string& prompt, const std::string& initial, int maxLength,
                               const KeySet& terminators) {
  writePrompt(prompt);
  Field f{
      *this, screen.cursorX(), screen.cursorY(), initial, fieldLength(maxLength), terminators, true,
      ""};
  drawAt(screen, f.x0, f.y0, initial);
  std::uint8_t k = f.run(kNoKey, true);
  f.finish(k);
  return k == key::kEnter && !f.buffer.empty() ? f.buffer : initial;
}

}  // namespace turnaj
