/*
 * Checks how amounts are shortened to a few digits and a suffix, in English and French and without
 * any culture. The tables centre on the places where the suffix changes or digits are dropped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/i18n/NumberCulture.h"
#include "ui/MathHelper.h"

namespace {

using Vantor::UI::MathHelper;

struct Case {
  std::uint64_t value;
  const char* english;
  const char* french;
};

TEST(MathHelperTest, WritesAmountsWithThreeSignificantDigitsInTheCulture) {
  const engine::NumberCulture english = engine::NumberCulture::ForLanguage("en");
  const engine::NumberCulture french = engine::NumberCulture::ForLanguage("fr");
  // Checked first, because the French column means nothing if the culture does not bring its
  // comma.
  ASSERT_EQ(french.DecimalSeparator(), ",");
  // Digits past the third are cut and trailing zeros go with their separator. So 12345 gives 12.3K
  // and 100500 gives 100K, and 999999 stays at 999K instead of jumping to 1M. The last row is the
  // largest 64-bit value.
  const Case cases[] = {
      {0, "0", "0"},
      {7, "7", "7"},
      {999, "999", "999"},
      {1000, "1K", "1K"},
      {1001, "1K", "1K"},  // the dropped digits are not shown as "1.00K"
      {1234, "1.23K", "1,23K"},
      {1239, "1.23K", "1,23K"},  // truncated, never rounded up
      {1999, "1.99K", "1,99K"},
      {10000, "10K", "10K"},
      {12345, "12.3K", "12,3K"},
      {100500, "100K", "100K"},
      {123456, "123K", "123K"},
      {999999, "999K", "999K"},
      {1000000, "1M", "1M"},
      {1050000, "1.05M", "1,05M"},
      {45600000, "45.6M", "45,6M"},
      {1000000000, "1B", "1B"},
      {1230000000000, "1.23T", "1,23T"},
      {std::numeric_limits<std::uint64_t>::max(), "18.4Qi", "18,4Qi"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(c.value, 3, 3, &english), c.english) << c.value;
    EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(c.value, 3, 3, &french), c.french) << c.value;
  }
}

TEST(MathHelperTest, OtherPrecisionsAndNoCulture) {
  // Without a root yet, amounts still read with a point.
  EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(1234, 3, 3), "1.23K");
  EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(1234, 3, 3, nullptr), "1.23K");
  // The second argument limits the significant digits, the third the decimals, and the tighter one
  // wins. Five digits would allow 1.2345M, but three decimals cut it to 1.234M.
  EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(1234567, 5, 3, nullptr), "1.234M");
  EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(1234567, 5, 1, nullptr), "1.2M");
  // Five digits fit the limit, so the amount is written in full.
  EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(12345, 5, 3, nullptr), "12345");
  EXPECT_EQ(MathHelper::ConvertToEngineeringNotation(1234, 1, 3, nullptr), "1K");
}

}  // namespace
