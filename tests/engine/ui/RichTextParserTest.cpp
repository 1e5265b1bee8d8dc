/*
 * Checks how marked-up text is split into styled runs. Parse starts from the style in Base, and
 * each tag changes one part of it until its closing tag; markup that is not understood is kept as
 * text.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichTextParser.h"

namespace engine::ui {
namespace {

TextRun Base() { return TextRun{"", false, Color::White(), 40.0f}; }

TEST(RichTextParserTest, SplitsRunsByTagAndRestoresStyleOnClose) {
  auto runs = RichTextParser::Parse(
      "The <b>knife</b> was <color=#FF0000>red</color> and <size=20>small</size>.", Base());
  ASSERT_EQ(runs.size(), 7u);
  EXPECT_EQ(runs[0], (TextRun{"The ", false, Color::White(), 40}));
  EXPECT_EQ(runs[1], (TextRun{"knife", true, Color::White(), 40}));
  // The trailing true marks a run whose colour came from a tag.
  EXPECT_EQ(runs[3], (TextRun{"red", false, Color::FromRgba8(255, 0, 0), 40, true}));
  EXPECT_EQ(runs[5], (TextRun{"small", false, Color::White(), 20}));
  EXPECT_EQ(runs[6].text, ".");
}

TEST(RichTextParserTest, NestedTagsCombineStyles) {
  auto runs = RichTextParser::Parse("<b><color=#00FF0080>go</color>on</b>", Base());
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0], (TextRun{"go", true, Color::FromRgba8(0, 255, 0, 128), 40, true}));
  // Closing the inner tag gives back the white but keeps the bold of the tag still open.
  EXPECT_EQ(runs[1], (TextRun{"on", true, Color::White(), 40}));
}

// A stray closing tag stays as text and leaves the open tag alone, while a valid tag left unclosed
// is still taken as markup.
TEST(RichTextParserTest, MalformedOrUnknownMarkupStaysVisible) {
  struct Case {
    const char* markup;
    const char* shown;
  } cases[] = {
      {"3 < 4", "3 < 4"},
      {"<i>x</i>", "<i>x</i>"},
      {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},
      {"<color=#F00>x", "<color=#F00>x"},
      {"<size=-3>x", "<size=-3>x"},
      {"a</b>b", "a</b>b"},
      {"<b>a</color>b</b>", "a</color>b"},
      {"<b>unclosed", "unclosed"},
      {"<b", "<b"},
  };
  for (const Case& c : cases) EXPECT_EQ(RichTextParser::StripTags(c.markup), c.shown) << c.markup;
}

TEST(RichTextParserTest, HugeSizesAreCapped) {
  auto runs = RichTextParser::Parse("<size=99999999>x</size>", Base());
  // Too large a size is limited, not refused like a negative one.
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].size, RichTextParser::kMaxSize);
}

}  // namespace
}  // namespace engine::ui
