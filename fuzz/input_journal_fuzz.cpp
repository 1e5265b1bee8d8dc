// The input journal reader on outside bytes: a player's recording attached to
// a report. A line may be refused, never crash; any event it accepts must
// write back to a line that reads as the same event.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/input/InputJournalFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  while (!input.empty()) {
    const auto end = input.find('\n');
    const std::string_view line = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
    try {
      const auto entry = engine::InputJournalFormat::ParseLine(line);
      if (!entry) continue;
      const auto again = engine::InputJournalFormat::ParseLine(
          engine::InputJournalFormat::FormatLine(entry->frame, entry->event));
      if (!again || again->frame != entry->frame || !(again->event == entry->event)) __builtin_trap();
    } catch (const std::invalid_argument&) {
    }
  }
  return 0;
}
