/*
 * Lays a label out in screen pixels and draws it run by run. Draw takes the pixel scale from the
 * canvas transform, gets the placed runs from Layout and turns their positions back into rect
 * units for textured quads. Layout caches its result under the settings and the text, so setters
 * only store values and the next call notices the change. BuildAt parses and scales the runs, and
 * best fit calls it repeatedly while searching for a size.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RichTextParser.h"

namespace engine::ui {

namespace {
// A function-local static is built on first use, so the slot is ready even for a caller that runs
// during static initialisation.
std::shared_ptr<Font>& DefaultFontSlot() {
  static std::shared_ptr<Font> font;
  return font;
}
}  // namespace

Text::Text() { SetRaycastTarget(false); }

void Text::SetDefaultFont(std::shared_ptr<Font> font) { DefaultFontSlot() = std::move(font); }

const std::shared_ptr<Font>& Text::DefaultFont() { return DefaultFontSlot(); }

TextLayout Text::BuildAt(const Font& font, float size, float pixelScale, Vec2 rectSize) const {
  TextRun base{"", m_bold, Color::White(), size};
  std::vector<TextRun> runs = m_richText ? RichTextParser::Parse(m_text, base) : std::vector<TextRun>{base};
  if (!m_richText) runs[0].text = m_text;
  // 1 when best fit is off. A font size of zero or less divides by 1 instead, which keeps the
  // ratio finite.
  float sizeRatio = size / (m_fontSize > 0 ? m_fontSize : 1.0f);
  for (TextRun& run : runs) {
    // Markup sizes are canvas units written for the font size: best fit scales them along.
    if (run.size != size) run.size *= sizeRatio;
    run.size *= pixelScale;
  }
  TextLayout::Settings settings{rectSize.x * pixelScale, rectSize.y * pixelScale, m_wrap, m_lineSpacing,
                                m_alignment};
  return TextLayout::Build(font, std::move(runs), settings);
}

const TextLayout& Text::Layout(float pixelScale, Vec2 rectSize) {
  const Font* font = m_font ? m_font.get() : DefaultFont().get();
  LayoutKey key{font,     m_fontSize, pixelScale, m_lineSpacing, m_bestFitMin, m_bestFitMax,
                rectSize, m_bold,     m_wrap,     m_richText,    m_bestFit,    m_alignment};
  if (m_layoutKey == key && m_layoutText == m_text) return m_layout;
  // Stored before the early return, so an empty result is cached too. The font pointer is part of
  // the key, so a default font set later still triggers a new layout.
  m_layoutKey = key;
  m_layoutText = m_text;
  m_layout = {};
  if (font == nullptr || pixelScale <= 0) return m_layout;
  m_resolvedSize = m_fontSize;
  if (m_bestFit && m_bestFitMax >= m_bestFitMin) {
    // Whole pixel sizes between the bounds; the smallest is used when nothing fits.
    int low = std::max(1, static_cast<int>(std::floor(m_bestFitMin * pixelScale)));
    int high = std::max(low, static_cast<int>(std::floor(m_bestFitMax * pixelScale)));
    TextLayout::Settings box{rectSize.x * pixelScale, rectSize.y * pixelScale, m_wrap, m_lineSpacing,
                             m_alignment};
    // Binary search for the largest size that fits. Rounding mid up is what ends it: with low 10
    // and high 11, rounding down would try 10 again forever if it fits.
    while (low < high) {
      int mid = (low + high + 1) / 2;
      if (BuildAt(*font, mid / pixelScale, pixelScale, rectSize).Fits(box))
        low = mid;
      else
        high = mid - 1;
    }
    m_resolvedSize = low / pixelScale;
  }
  m_layout = BuildAt(*font, m_resolvedSize, pixelScale, rectSize);
  return m_layout;
}

void Text::Draw(const CanvasDrawContext& context) {
  Color color = FinalColor(context);
  if (color.a <= 0.0f || m_text.empty()) return;
  const Font* font = m_font ? m_font.get() : DefaultFont().get();
  if (font == nullptr) return;
  const Affine2D& map = context.localToScreen;
  // Square root of the area scale, so rotation and mirroring don't affect it: a uniform scale of 2
  // has determinant 4 and gives 2. A collapsed transform gives 0, for which Layout returns no
  // lines, so the divisions below aren't reached.
  float pixelScale = std::sqrt(std::abs(map.a * map.d - map.b * map.c));
  const TextLayout& layout = Layout(pixelScale, {context.rect.width, context.rect.height});
  Color stateTint = GetStateTint();
  // The layout counts y down from the top of the box, while the rect's y grows upwards.
  float top = context.rect.y + context.rect.height;
  for (const TextLayout::Line& line : layout.Lines()) {
    for (const TextLayout::PlacedRun& placed : line.runs) {
      const TextRun& run = placed.run;
      auto texture = context.canvas.Glyphs().Get(context.renderer, *font, static_cast<int>(run.size),
                                                 run.bold, run.text);
      if (!texture) continue;
      Color tint = color;
      // Markup replaces the label's own colour but still follows the state tint, and the alphas
      // multiply so that a fading label fades whole: 0.5 in markup on a 0.5 label gives 0.25.
      if (run.colored) {
        tint = {run.color.r * stateTint.r, run.color.g * stateTint.g, run.color.b * stateTint.b,
                run.color.a * color.a};
      }
      // Back from pixels to the rect's units; the quad keeps the raster's exact size.
      float x = context.rect.x + placed.x / pixelScale;
      float y = top - placed.y / pixelScale;
      Rect quad{x, y - texture->Height() / pixelScale, texture->Width() / pixelScale,
                texture->Height() / pixelScale};
      std::vector<Vertex2D>& vertices = Vertices(context);
      ImageGeometry::Simple(quad, {0, 0, 1, 1}, tint, vertices);
      DrawLocal(context, texture.get(), vertices);
    }
  }
}

}  // namespace engine::ui
