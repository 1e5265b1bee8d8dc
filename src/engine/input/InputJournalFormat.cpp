/*
 * Turns input events into journal lines and back. FormatLine writes the frame, an event word, then
 * either a pointer id and position or a key name. ParseLine splits a line into words, picks the
 * layout from the second one and throws std::invalid_argument for whatever does not fit. Both
 * directions share kKeyNames, but the event words are spelled out in PointerWord and again in
 * ParseLine, so they have to change together.
 */
#include "engine/input/InputJournalFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Searched from the front in both directions. These names are what journals contain, so renaming
// one makes older journals that use it unreadable. A key missing here is written as "None" and
// reads back as KeyCode::None.
constexpr std::array<std::pair<KeyCode, std::string_view>, 59> kKeyNames{{
    {KeyCode::None, "None"},     {KeyCode::Back, "Back"},
    {KeyCode::Left, "Left"},     {KeyCode::Right, "Right"},
    {KeyCode::Up, "Up"},         {KeyCode::Down, "Down"},
    {KeyCode::Enter, "Enter"},   {KeyCode::Space, "Space"},
    {KeyCode::Tab, "Tab"},       {KeyCode::Backspace, "Backspace"},
    {KeyCode::Delete, "Delete"}, {KeyCode::F1, "F1"},
    {KeyCode::F2, "F2"},         {KeyCode::F3, "F3"},
    {KeyCode::F4, "F4"},         {KeyCode::F5, "F5"},
    {KeyCode::F6, "F6"},         {KeyCode::F7, "F7"},
    {KeyCode::F8, "F8"},         {KeyCode::F9, "F9"},
    {KeyCode::F10, "F10"},       {KeyCode::F11, "F11"},
    {KeyCode::F12, "F12"},       {KeyCode::A, "A"},
    {KeyCode::B, "B"},           {KeyCode::C, "C"},
    {KeyCode::D, "D"},           {KeyCode::E, "E"},
    {KeyCode::F, "F"},           {KeyCode::G, "G"},
    {KeyCode::H, "H"},           {KeyCode::I, "I"},
    {KeyCode::J, "J"},           {KeyCode::K, "K"},
    {KeyCode::L, "L"},           {KeyCode::M, "M"},
    {KeyCode::N, "N"},           {KeyCode::O, "O"},
    {KeyCode::P, "P"},           {KeyCode::Q, "Q"},
    {KeyCode::R, "R"},           {KeyCode::S, "S"},
    {KeyCode::T, "T"},           {KeyCode::U, "U"},
    {KeyCode::V, "V"},           {KeyCode::W, "W"},
    {KeyCode::X, "X"},           {KeyCode::Y, "Y"},
    {KeyCode::Z, "Z"},           {KeyCode::Num0, "Num0"},
    {KeyCode::Num1, "Num1"},     {KeyCode::Num2, "Num2"},
    {KeyCode::Num3, "Num3"},     {KeyCode::Num4, "Num4"},
    {KeyCode::Num5, "Num5"},     {KeyCode::Num6, "Num6"},
    {KeyCode::Num7, "Num7"},     {KeyCode::Num8, "Num8"},
    {KeyCode::Num9, "Num9"},
}};

// The words are views into `line`, so its text must outlive them. '\r' counts as a blank, which
// lets journals with Windows line endings parse: "12 up 0 3.5 4\r" gives five words.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    // Trailing blanks leave i == start at the end of the line, and no empty word may be added for
    // them.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The whole word has to be the number: "12x" stops at the x and throws, as do an out-of-range
// value and a minus sign on an unsigned type. std::from_chars ignores the locale, so the decimal
// separator is a point on every device.
template <typename T>
T ParseNumber(std::string_view word, const char* what) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) {
    throw std::invalid_argument("bad " + std::string(what) + " \"" + std::string(word) + "\"");
  }
  return value;
}

// std::from_chars accepts "inf" and "nan" as floats, so they need refusing separately.
float ParseCoordinate(std::string_view word) {
  const float value = ParseNumber<float>(word, "coordinate");
  if (!std::isfinite(value)) throw std::invalid_argument("bad coordinate \"" + std::string(word) + "\"");
  return value;
}

// Without a precision, std::to_chars writes the shortest text that reads back to the same float,
// so 0.1f becomes "0.1". That form fits in 32 characters; on an error nothing is appended.
void AppendFloat(std::string& out, float value) {
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), error == std::errc() ? end : buffer.data());
}

// Covers the key events too. The "?" is reached only by a value outside the enum, and ParseLine
// refuses it as an unknown event.
std::string_view PointerWord(InputEvent::Type type) {
  switch (type) {
    case InputEvent::Type::PointerDown:
      return "down";
    case InputEvent::Type::PointerMove:
      return "move";
    case InputEvent::Type::PointerUp:
      return "up";
    case InputEvent::Type::KeyDown:
      return "keydown";
    case InputEvent::Type::KeyUp:
      return "keyup";
  }
  return "?";
}

// Both bounds are inclusive and count the frame and the event word, so a keydown with five words
// reports "expected 3 to 4 fields, found 5".
void ExpectWords(const std::vector<std::string_view>& words, std::size_t min, std::size_t max) {
  if (words.size() < min || words.size() > max) {
    throw std::invalid_argument("expected " + std::to_string(min) +
                                (min == max ? "" : " to " + std::to_string(max)) + " fields, found " +
                                std::to_string(words.size()));
  }
}

}  // namespace

std::string_view InputJournalFormat::KeyName(KeyCode key) {
  for (const auto& [code, name] : kKeyNames) {
    if (code == key) return name;
  }
  return "None";
}

// The match is exact, case included: "Left" is found, "left" is not.
std::optional<KeyCode> InputJournalFormat::KeyFromName(std::string_view name) {
  for (const auto& [code, keyName] : kKeyNames) {
    if (keyName == name) return code;
  }
  return std::nullopt;
}

std::string InputJournalFormat::FormatLine(std::uint64_t frame, const InputEvent& event) {
  std::string line = std::to_string(frame);
  line += ' ';
  line += PointerWord(event.type);
  if (event.IsPointer()) {
    line += ' ' + std::to_string(event.pointerId) + ' ';
    AppendFloat(line, event.position.x);
    line += ' ';
    AppendFloat(line, event.position.y);
    return line;
  }
  line += ' ';
  line += KeyName(event.key);
  // Only a keydown carries the mark, since ParseLine allows no fourth word after a keyup.
  if (event.type == InputEvent::Type::KeyDown && event.repeat) line += " repeat";
  return line;
}

std::optional<InputJournalFormat::Entry> InputJournalFormat::ParseLine(std::string_view line) {
  const auto words = SplitWords(line);
  // SplitWords yields no empty words, so the first character exists. Leading blanks are already
  // gone, which makes an indented '#' line a comment as well.
  if (words.empty() || words.front().front() == '#') return std::nullopt;
  if (words.size() < 2) throw std::invalid_argument("expected a frame and an event");
  Entry entry;
  entry.frame = ParseNumber<std::uint64_t>(words[0], "frame");
  const std::string_view kind = words[1];
  if (kind == "down" || kind == "move" || kind == "up") {
    ExpectWords(words, 5, 5);
    const int id = ParseNumber<int>(words[2], "pointer");
    const Vec2 position(ParseCoordinate(words[3]), ParseCoordinate(words[4]));
    if (kind == "down") entry.event = InputEvent::PointerDown(id, position);
    if (kind == "move") entry.event = InputEvent::PointerMove(id, position);
    if (kind == "up") entry.event = InputEvent::PointerUp(id, position);
    return entry;
  }
  if (kind == "keydown" || kind == "keyup") {
    ExpectWords(words, 3, kind == "keydown" ? 4 : 3);
    const auto key = KeyFromName(words[2]);
    if (!key) throw std::invalid_argument("unknown key \"" + std::string(words[2]) + "\"");
    bool repeat = false;
    if (words.size() == 4) {
      if (words[3] != "repeat") throw std::invalid_argument("unexpected \"" + std::string(words[3]) + "\"");
      repeat = true;
    }
    entry.event = kind == "keydown" ? InputEvent::KeyDown(*key, repeat) : InputEvent::KeyUp(*key);
    return entry;
  }
  throw std::invalid_argument("unknown event \"" + std::string(kind) + "\"");
}

}  // namespace engine
