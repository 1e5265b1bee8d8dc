/*
 * Breaks styled runs into lines and places them in a box. Build settles the pixel sizes, then
 * LineBuilder splits the text into words, spaces and breaks, fills lines greedily and measures
 * them. Build then stacks the lines and shifts them by the alignment. Until that last pass
 * positions are relative: runs count from their line's corner, lines from the top of the text
 * block. LineBuilder keeps references to the font, runs and settings, so they must outlive it.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string>

namespace engine::ui {

namespace {

// A piece of one run: either a word part, a run of spaces, or a line break.
struct Piece {
  size_t runIndex;
  std::string text;
  enum Kind { Word, Space, Break } kind;
};

// Reads the sequence length from the lead byte's high bits: 0xC3 >> 5 is 6, so two bytes. A byte
// that can't lead counts as 1, so the caller still moves forward.
size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// Pieces don't cross runs, so each has one style. "a  b\n" gives a word, one piece holding both
// spaces, a word and a break.
std::vector<Piece> SplitPieces(const std::vector<TextRun>& runs) {
  std::vector<Piece> pieces;
  for (size_t r = 0; r < runs.size(); ++r) {
    const std::string& text = runs[r].text;
    size_t i = 0;
    while (i < text.size()) {
      char c = text[i];
      if (c == '\n') {
        pieces.push_back({r, "", Piece::Break});
        ++i;
        continue;
      }
      Piece::Kind kind = (c == ' ' || c == '\t') ? Piece::Space : Piece::Word;
      size_t end = i;
      // The character at i always matches its own kind, so the piece has at least one character
      // and the outer loop advances.
      while (end < text.size() && text[end] != '\n' &&
             ((text[end] == ' ' || text[end] == '\t') == (kind == Piece::Space)))
        ++end;
      pieces.push_back({r, text.substr(i, end - i), kind});
      i = end;
    }
  }
  return pieces;
}

class LineBuilder {
 public:
  LineBuilder(const Font& font, const std::vector<TextRun>& runs, const TextLayout::Settings& settings)
      : m_font(font), m_runs(runs), m_settings(settings) {}

  std::vector<TextLayout::Line> Build() {
    std::vector<Piece> pieces = SplitPieces(m_runs);
    size_t i = 0;
    while (i < pieces.size()) {
      if (pieces[i].kind == Piece::Break) {
        EndLine(pieces[i].runIndex);
        ++i;
        continue;
      }
      if (pieces[i].kind == Piece::Space) {
        // Spaces wait until a word follows on the same line. Those before a break or a wrap are
        // dropped and so can't push centred or right-aligned text aside.
        m_pendingSpaces.push_back(pieces[i]);
        ++i;
        continue;
      }
      // A word may span several runs ("<b>Sus</b>pect"): gather all its parts.
      size_t end = i;
      while (end < pieces.size() && pieces[end].kind == Piece::Word) ++end;
      PlaceWord(std::vector<Piece>(pieces.begin() + i, pieces.begin() + end));
      i = end;
    }
    // Runs unconditionally, so "a\n" gives two lines, the second blank, and empty input still
    // gives one line.
    EndLine(m_runs.empty() ? 0 : m_runs.size() - 1);
    return std::move(m_lines);
  }

 private:
  float Measure(const Piece& piece) const {
    const TextRun& run = m_runs[piece.runIndex];
    return static_cast<float>(m_font.MeasureWidth(piece.text, static_cast<int>(run.size), run.bold));
  }

  float Measure(const std::vector<Piece>& parts) const {
    float width = 0;
    for (const Piece& part : parts) width += Measure(part);
    return width;
  }

  // With a box of 100, a line at 80, a space of 5 and a word of 20, the total of 105 overflows and
  // the word starts the next line without the space.
  void PlaceWord(std::vector<Piece> word) {
    float spaces = Measure(m_pendingSpaces);
    float width = Measure(word);
    bool overflows = m_settings.wrap && m_lineWidth + spaces + width > m_settings.boxWidth;
    // A word that is already first on its line must not leave a blank line above it.
    if (overflows && !m_pieces.empty()) {
      EndLine(word.front().runIndex);
      spaces = 0;
    }
    if (m_settings.wrap && width > m_settings.boxWidth) {
      PlaceBrokenWord(std::move(word));
      return;
    }
    Take(std::move(word), spaces + width);
  }

  // A word wider than the whole box is cut between characters rather than left spilling.
  void PlaceBrokenWord(std::vector<Piece> word) {
    for (Piece& part : word) {
      size_t i = 0;
      while (i < part.text.size()) {
        size_t length = Utf8Length(static_cast<unsigned char>(part.text[i]));
        Piece glyph{part.runIndex, part.text.substr(i, length), Piece::Word};
        float width = Measure(glyph);
        // The m_pieces check puts at least one character on each line, even when that character
        // alone is wider than the box.
        if (m_lineWidth + width > m_settings.boxWidth && !m_pieces.empty()) EndLine(part.runIndex);
        Take({glyph}, width);
        i += length;
      }
    }
  }

  void Take(std::vector<Piece> word, float width) {
    for (Piece& space : m_pendingSpaces) m_pieces.push_back(std::move(space));
    m_pendingSpaces.clear();
    for (Piece& part : word) m_pieces.push_back(std::move(part));
    m_lineWidth += width;
  }

  // styleRunIndex matters only for a blank line, which takes its height from that run's font.
  void EndLine(size_t styleRunIndex) {
    m_pendingSpaces.clear();
    m_lines.push_back(MakeLine(styleRunIndex));
    m_pieces.clear();
    m_lineWidth = 0;
  }

  // Neighbouring pieces of one run become one placed run, measured whole for exact kerning.
  TextLayout::Line MakeLine(size_t styleRunIndex) const {
    TextLayout::Line line;
    int ascent = 0;
    int height = 0;
    std::vector<std::pair<size_t, std::string>> merged;
    for (const Piece& piece : m_pieces) {
      if (!merged.empty() && merged.back().first == piece.runIndex)
        merged.back().second += piece.text;
      else
        merged.emplace_back(piece.runIndex, piece.text);
    }
    // The empty entry gives a blank line its height; the second loop skips it, so nothing is
    // placed.
    if (merged.empty() && !m_runs.empty()) merged.emplace_back(styleRunIndex, "");
    for (const auto& [runIndex, text] : merged) {
      const TextRun& style = m_runs[runIndex];
      int size = static_cast<int>(style.size);
      ascent = std::max(ascent, m_font.Ascent(size, style.bold));
      height = std::max(height, m_font.LineHeight(size, style.bold));
    }
    float x = 0;
    for (const auto& [runIndex, text] : merged) {
      if (text.empty()) continue;
      TextLayout::PlacedRun placed;
      placed.run = m_runs[runIndex];
      placed.run.text = text;
      int size = static_cast<int>(placed.run.size);
      placed.x = x;
      placed.y = static_cast<float>(ascent - m_font.Ascent(size, placed.run.bold));
      placed.width = static_cast<float>(m_font.MeasureWidth(text, size, placed.run.bold));
      placed.height = static_cast<float>(m_font.LineHeight(size, placed.run.bold));
      x += placed.width;
      line.runs.push_back(std::move(placed));
    }
    line.width = x;
    line.height = static_cast<float>(height);
    return line;
  }

  const Font& m_font;
  const std::vector<TextRun>& m_runs;
  const TextLayout::Settings& m_settings;
  std::vector<TextLayout::Line> m_lines;
  std::vector<Piece> m_pieces;
  std::vector<Piece> m_pendingSpaces;
  // A sum over separate pieces, used only to decide where to wrap. The final line width comes from
  // MakeLine, which measures merged text.
  float m_lineWidth = 0;
};

}  // namespace

TextLayout TextLayout::Build(const Font& font, std::vector<TextRun> runs, const Settings& settings) {
  // Done before any measuring, so that wrapping, placing and drawing all use the same whole pixel
  // size.
  for (TextRun& run : runs) run.size = static_cast<float>(Font::ClampPixelSize(run.size));
  TextLayout layout;
  layout.m_lines = LineBuilder(font, runs, settings).Build();
  float y = 0;
  for (size_t i = 0; i < layout.m_lines.size(); ++i) {
    Line& line = layout.m_lines[i];
    line.y = y;
    // Two lines of height 20 at spacing 1.5 start at 0 and 30 and make a total height of 50, not
    // 60.
    float advance = line.height * settings.lineSpacing;
    // The last line needs only its own height; spacing is what separates lines.
    y += (i + 1 < layout.m_lines.size()) ? advance : line.height;
    layout.m_width = std::max(layout.m_width, line.width);
  }
  layout.m_height = y;
  // Text of height 50 in a box of 100 with a factor of 0.5 starts at 25. Text taller than the box
  // gives a negative offset and spills past the top unless the factor is 0.
  float top = (settings.boxHeight - layout.m_height) * VerticalFactor(settings.alignment);
  for (Line& line : layout.m_lines) {
    line.x = (settings.boxWidth - line.width) * HorizontalFactor(settings.alignment);
    line.y += top;
    for (PlacedRun& run : line.runs) {
      // Turns line-relative positions into box positions, so it must run once and only after the
      // line's own x and y are final.
      run.x += line.x;
      run.y += line.y;
    }
  }
  return layout;
}

bool TextLayout::Fits(const Settings& settings) const {
  // Half a pixel of slack, since the box may have a fractional size: a height of 41 still fits a
  // box of 40.6.
  if (m_height > settings.boxHeight + 0.5f) return false;
  return m_width <= settings.boxWidth + 0.5f;
}

}  // namespace engine::ui
