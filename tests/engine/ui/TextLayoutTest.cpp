/*
 * Checks how parsed runs are broken into lines and placed in a box. Lay parses the markup and
 * builds the layout with a font shared by the whole suite, and the tests then read line and run
 * positions and sizes. Expected values are mostly relations between measured widths and heights,
 * so few of them depend on the font's exact metrics.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { s_font = Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts"); }
  // Lets go of the font with the suite instead of holding it until the program exits.
  static void TearDownTestSuite() { s_font.reset(); }

  TextLayout Lay(const std::string& markup, TextLayout::Settings settings, float size = 32) {
    return TextLayout::Build(*s_font, RichTextParser::Parse(markup, TextRun{"", false, Color::White(), size}),
                             settings);
  }

  static std::shared_ptr<Font> s_font;
};

std::shared_ptr<Font> TextLayoutTest::s_font;

TEST_F(TextLayoutTest, WrapsAtSpacesToTheBoxWidth) {
  TextLayout::Settings settings{.boxWidth = 300, .boxHeight = 1000};
  TextLayout layout = Lay("The suspect left the room before midnight", settings);
  ASSERT_GT(layout.Lines().size(), 1u);
  for (const auto& line : layout.Lines()) EXPECT_LE(line.width, 300.0f);
  std::string rejoined;
  for (const auto& line : layout.Lines()) {
    for (const auto& run : line.runs) rejoined += run.run.text;
    // The bar marks each line's end, so a space before it would be a trailing space that wrapping
    // failed to drop.
    rejoined += '|';
  }
  EXPECT_EQ(rejoined.find(" |"), std::string::npos) << "no line ends on a space: " << rejoined;

  // Without wrapping the same text stays on one line, even where it is wider than the box.
  settings.wrap = false;
  EXPECT_EQ(Lay("The suspect left the room before midnight", settings).Lines().size(), 1u);
}

// An empty line between two breaks counts as a line, and so does empty text. A count of 0 stands
// for a word that has no space to break at.
TEST_F(TextLayoutTest, LineCountFollowsWidthAndBreaks) {
  struct Case {
    const char* text;
    float width;
    size_t lines;
  } cases[] = {
      {"Case", 1000, 1},
      {"one\ntwo\n\nfour", 1000, 4},
      {"", 1000, 1},
      {"Fingerprint", 60, 0},  // cut between letters: more than one line, checked below
  };
  for (const Case& c : cases) {
    TextLayout layout = Lay(c.text, {.boxWidth = c.width, .boxHeight = 1000});
    if (c.lines == 0) {
      EXPECT_GT(layout.Lines().size(), 2u) << c.text;
      for (const auto& line : layout.Lines()) EXPECT_LE(line.width, c.width) << c.text;
    } else {
      EXPECT_EQ(layout.Lines().size(), c.lines) << c.text;
    }
  }
}

// There is no space between the bold and the plain part, so the wrap has to move both to the
// second line, and the second part starts exactly where the first ends.
TEST_F(TextLayoutTest, WordSpanningTwoStylesStaysTogether) {
  TextLayout layout = Lay("aaaa <b>Sus</b>pect", {.boxWidth = 160, .boxHeight = 1000});
  ASSERT_EQ(layout.Lines().size(), 2u);
  ASSERT_EQ(layout.Lines()[1].runs.size(), 2u);
  EXPECT_EQ(layout.Lines()[1].runs[0].run.text, "Sus");
  EXPECT_TRUE(layout.Lines()[1].runs[0].run.bold);
  EXPECT_FLOAT_EQ(layout.Lines()[1].runs[1].x, layout.Lines()[1].runs[0].x + layout.Lines()[1].runs[0].width);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
  TextLayout::Settings settings{.boxWidth = 400, .boxHeight = 200, .alignment = Alignment::LowerRight};
  TextLayout layout = Lay("Clue", settings);
  const auto& line = layout.Lines()[0];
  EXPECT_FLOAT_EQ(line.x + line.width, 400.0f);
  EXPECT_FLOAT_EQ(line.y + line.height, 200.0f);

  settings.alignment = Alignment::MiddleCenter;
  // Kept in a variable because the line below refers into it; a temporary would be gone by the
  // next statement.
  const TextLayout centredLayout = Lay("Clue", settings);
  const auto& centred = centredLayout.Lines()[0];
  // Equal margins on both sides mean twice the offset plus the width gives the box width.
  EXPECT_NEAR(centred.x * 2 + centred.width, 400.0f, 0.01f);
  EXPECT_NEAR(centred.y * 2 + centred.height, 200.0f, 0.01f);
}

TEST_F(TextLayoutTest, LineSpacingAndBiggerRunsGrowLines) {
  TextLayout single = Lay("a\nb", {.boxWidth = 500, .boxHeight = 500});
  TextLayout doubled = Lay("a\nb", {.boxWidth = 500, .boxHeight = 500, .lineSpacing = 2.0f});
  // Doubling the spacing moves the second line down by one more line height.
  EXPECT_NEAR(doubled.Lines()[1].y - single.Lines()[1].y, single.Lines()[0].height, 0.01f);

  TextLayout mixed = Lay("a<size=64>B</size>", {.boxWidth = 500, .boxHeight = 500});
  const auto& line = mixed.Lines()[0];
  // The larger run is twice the base size of 32, and the line takes its height from it.
  EXPECT_GT(line.height, single.Lines()[0].height * 1.5f);
  // Both runs share a baseline: the small one starts lower in the line box.
  EXPECT_GT(line.runs[0].y, line.runs[1].y);
}

// The second path is given as a normal font file, so the error has to name the first one.
TEST(FontTest, MissingFileNamesItself) {
  try {
    Font::Load("/nonexistent/Regular.ttf", CASEFILE_ASSETS_DIR "/fonts/DejaVuSans-Bold.ttf");
    FAIL() << "expected an error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("/nonexistent/Regular.ttf"), std::string::npos);
  }
}

}  // namespace
}  // namespace engine::ui
