#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/AGraphic.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

// A label in a UI rect. The text may carry our markup (<b>, <color=#RRGGBB[AA]>,
// <size=N>); sizes are canvas units. It is laid out and rasterised at its on-screen pixel
// size, so it stays sharp on every screen, and relaid only when something changes.
class Text : public AGraphic {
 public:
  Text();

  const std::string& GetText() const { return m_text; }
  void SetText(std::string text) { m_text = std::move(text); }
  const std::shared_ptr<Font>& GetFont() const { return m_font; }
  void SetFont(std::shared_ptr<Font> font) { m_font = std::move(font); }
  float FontSize() const { return m_fontSize; }
  void SetFontSize(float size) { m_fontSize = size; }
  bool Bold() const { return m_bold; }
  void SetBold(bool bold) { m_bold = bold; }
  Alignment GetAlignment() const { return m_alignment; }
  void SetAlignment(Alignment alignment) { m_alignment = alignment; }
  bool Wrap() const { return m_wrap; }
  void SetWrap(bool wrap) { m_wrap = wrap; }
  float LineSpacing() const { return m_lineSpacing; }
  void SetLineSpacing(float spacing) { m_lineSpacing = spacing; }
  bool RichText() const { return m_richText; }
  void SetRichText(bool rich) { m_richText = rich; }

  // Best fit: the largest size between min and max (canvas units) at which the text fits
  // its rect; markup sizes scale with it.
  bool BestFit() const { return m_bestFit; }
  void SetBestFit(bool bestFit, float minSize = 10.0f, float maxSize = 40.0f) {
    m_bestFit = bestFit;
    m_bestFitMin = minSize;
    m_bestFitMax = maxSize;
  }
  // The size chosen by the last layout (the font size when best fit is off).
  float ResolvedFontSize() const { return m_resolvedSize; }

  // Layout at a given pixel scale (screen pixels per canvas unit) for the rect's size:
  // what Draw uses, and what tests and screens read to know the line count.
  const TextLayout& Layout(float pixelScale, Vec2 rectSize);

  // The family texts use when none is set; the application sets it at start.
  static void SetDefaultFont(std::shared_ptr<Font> font);
  static const std::shared_ptr<Font>& DefaultFont();

  void Draw(const CanvasDrawContext& context) override;

 private:
  // Everything but the text, which is compared in place so an unchanged label copies
  // nothing each frame.
  struct LayoutKey {
    const Font* font = nullptr;
    float fontSize = 0, pixelScale = 0, lineSpacing = 0, bestFitMin = 0, bestFitMax = 0;
    Vec2 rectSize{0, 0};
    bool bold = false, wrap = false, richText = false, bestFit = false;
    Alignment alignment = Alignment::UpperLeft;
    friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
  };

  TextLayout BuildAt(const Font& font, float size, float pixelScale, Vec2 rectSize) const;

  std::string m_text;
  std::shared_ptr<Font> m_font;
  float m_fontSize = 40.0f;
  bool m_bold = false;
  Alignment m_alignment = Alignment::UpperLeft;
  bool m_wrap = true;
  float m_lineSpacing = 1.0f;
  bool m_richText = true;
  bool m_bestFit = false;
  float m_bestFitMin = 10.0f;
  float m_bestFitMax = 40.0f;
  float m_resolvedSize = 40.0f;

  std::optional<LayoutKey> m_layoutKey;
  std::string m_layoutText;
  TextLayout m_layout;
};

}  // namespace engine::ui
