// The number readers built on the numeric field.
#include <optional>

#include "platform/number_parse.h"
#include "platform/number_text.h"
#include "ui/draw.h"
#include "ui/ui.h"

namespace turnaj {

namespace {

// Edits the numeric field until its text is a number within [low, high]. A malformed or
// out-of-range number beeps and the field is offered again from the same default, in the
// same place (the prompt is written only once), cleared of the refused text.
template <typename Parse>
auto readNumber(Ui& ui, const std::string& prompt, const std::string& initial, int length,
                const KeySet& terminators, Parse parse) {
  std::string promptNow = prompt;
  for (;;) {
    std::string text = ui.editNumberText(promptNow, initial, length, terminators);
    promptNow.clear();
    auto value = parse(text);
    if (value) return *value;
    ui.beep();
    drawAt(ui.screen, ui.screen.cursorX(), ui.screen.cursorY(), text::blanks(length));
  }
}

std::optional<long> integerIn(const std::string& text, long low, long high) {
  long v;
  if (!parseInteger(text, v) || v < low || v > high) return std::nullopt;
  return v;
}

}  // namespace

std::int16_t Ui::readInteger(const std::string& prompt, std::int16_t def,
                             const KeySet& terminators) {
  const std::string initial = std::to_string(def);
  return static_cast<std::int16_t>(
      readNumber(*this, prompt, initial, 6, terminators, [&](const std::string& t) {
        return t == initial ? std::optional<long>(def) : integerIn(t, -32768, 32767);
      }));
}

std::int16_t Ui::readSmallNumber(const std::string& prompt, std::int16_t def,
                                 const KeySet& terminators) {
  const std::string init = def == 0 ? text::blanks(3) : text::rightInt(def, 3);
  long v = readNumber(*this, prompt, init, 3, terminators, [&](const std::string& t) {
    if (t == init) return std::optional<long>(def);
    if (t == "   ") return std::optional<long>(0);
    return integerIn(t, -32768, 32767);
  });
  if (v < 0 || v > 999) beep();  // accepted, but worth a warning
  return static_cast<std::int16_t>(v);
}

std::uint8_t Ui::readByte(const std::string& prompt, std::uint8_t def, const KeySet& terminators) {
  const std::string initial = std::to_string(def);
  return static_cast<std::uint8_t>(
      readNumber(*this, prompt, initial, 4, terminators, [&](const std::string& t) {
        return t == initial ? std::optional<long>(def) : integerIn(t, 0, 255);
      }));
}

double Ui::readReal(const std::string& prompt, double def, const KeySet& terminators) {
  // A negative default that rounds to zero shows its sign, as it always has.
  const std::string init = text::rightReal(def, 10, 4, text::ZeroSign::kept);
  // The default comes back unrounded when the field is left without typing.
  return readNumber(*this, prompt, init, 12, terminators,
                    [&](const std::string& t) -> std::optional<double> {
                      if (t == init) return def;
                      double v;
                      if (!parseReal(t, v)) return std::nullopt;
                      return v;
                    });
}

}  // namespace turnaj
