#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/InputEvent.h"
#include "engine/core/KeyCode.h"

namespace engine {

// The text form of the input journal, one event a line:
//
//   # casefile input journal 1
//   <frame> down <pointer> <x> <y>
//   <frame> move <pointer> <x> <y>
//   <frame> up <pointer> <x> <y>
//   <frame> keydown <Key> [repeat]
//   <frame> keyup <Key>
//
// Positions are window pixels, written so they read back bit for bit. Blank
// lines and lines starting with '#' are skipped.
class InputJournalFormat {
 public:
  static constexpr std::string_view kHeader = "# casefile input journal 1";

  struct Entry {
    std::uint64_t frame = 0;
    InputEvent event;
  };

  static std::string FormatLine(std::uint64_t frame, const InputEvent& event);
  // Throws std::invalid_argument with the reason for a line that is not an
  // event; returns nullopt for blank and comment lines.
  static std::optional<Entry> ParseLine(std::string_view line);

  static std::string_view KeyName(KeyCode key);
  static std::optional<KeyCode> KeyFromName(std::string_view name);
};

}  // namespace engine
