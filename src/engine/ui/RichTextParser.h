#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/TextRun.h"

namespace engine::ui {

// Turns our small markup (<b>, <color=#RRGGBB[AA]>, <size=N> and their closing tags) into
// runs of uniform style. Anything that is not a well-formed tag of that set, and closing
// tags with nothing open, stay in the text as typed, so a stray '<' in a translation
// never swallows the words after it.
class RichTextParser {
 public:
  static constexpr float kMaxSize = 1000.0f;

  static std::vector<TextRun> Parse(std::string_view markup, const TextRun& base);

  // The text without its markup, as the player reads it.
  static std::string StripTags(std::string_view markup);
};

}  // namespace engine::ui
