#pragma once

#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextRun.h"

namespace engine::ui {

// Lines of styled runs placed inside a box, in pixels with y growing downwards from the
// box's top-left corner. Built once per change of text, style or box, then drawn as is.
class TextLayout {
 public:
  struct PlacedRun {
    TextRun run;  // run.size is the whole pixel size the run is rasterised at
    float x = 0.0f;
    float y = 0.0f;  // top of the run's line box
    float width = 0.0f;
    float height = 0.0f;
  };

  struct Line {
    std::vector<PlacedRun> runs;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
  };

  struct Settings {
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;
    bool wrap = true;
    float lineSpacing = 1.0f;
    Alignment alignment = Alignment::UpperLeft;
  };

  // Runs carry their pixel sizes; runs with size 0 take baseSize.
  static TextLayout Build(const Font& font, std::vector<TextRun> runs, const Settings& settings);

  const std::vector<Line>& Lines() const { return m_lines; }
  float Width() const { return m_width; }
  float Height() const { return m_height; }
  // Whether the text fits the box without spilling below it (or past it when not wrapping).
  bool Fits(const Settings& settings) const;

 private:
  std::vector<Line> m_lines;
  float m_width = 0.0f;
  float m_height = 0.0f;
};

}  // namespace engine::ui
