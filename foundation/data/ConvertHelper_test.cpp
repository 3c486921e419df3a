/*
 * Checks the text conversions, the short amount texts and the choice between singular and plural
 * forms. The conversion tests hold a TestLogCapture, so they can check the error line of a failed
 * read as well as its value. Most cases run from tables of input and expected result, and a
 * failing row prints its input.
 */
#include "foundation/data/ConvertHelper.h"

#include <gtest/gtest.h>

#include "foundation/core/TestLogCapture.h"

#include "foundation/data/PluralFormatter.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace {

using Harrowind::Utilities::Testing::TestLogCapture;

TEST(ConvertHelper, WholeNumbers) {
  TestLogCapture log;
  // The row "3e9" is 3,000,000,000, above the int32_t maximum, and must saturate rather than wrap.
  // The default passed is 7, which no row expects, so a read that wrongly fell back to it would
  // show.
  const std::pair<const char*, int32_t> cases[] = {{" 42 ", 42}, {"3.9", 3}, {"-3.9", -3}, {"1,000", 1000},
                                                   {"1e3", 1000}, {"(5)", -5}, {"5-", -5}, {"3e9", INT32_MAX}};
  for (const auto& [text, value] : cases) EXPECT_EQ(ConvertHelper::ToInt32(text, 7), value) << text;
  EXPECT_EQ(ConvertHelper::ToInt32("", 7), 7);
  // Must come before the "abc" read: it proves that neither the table nor the empty text logged,
  // so the single line counted next belongs to "abc".
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(ConvertHelper::ToInt32("abc", 7), 0);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].message, "Wrong format of value for int : abc");
  // Whole numbers above 2^53 read exactly.
  EXPECT_EQ(ConvertHelper::ToLong("9007199254740993", 0), 9007199254740993LL);
  EXPECT_EQ(ConvertHelper::ToLong("-9223372036854775808", 0), INT64_MIN);
  // Fits int64_t but not int16_t, so the result is the nearest bound.
  EXPECT_EQ(ConvertHelper::ToShort("70000", 0), INT16_MAX);
  EXPECT_EQ(ConvertHelper::ToShort(" x ", 1), 0);
  EXPECT_EQ(log.lines.back().message, "Wrong format of value for short : x");
  EXPECT_EQ(ConvertHelper::CastToInt32(-2.9), -2);
  EXPECT_EQ(ConvertHelper::CastToInt64(1e30), INT64_MAX);
}

TEST(ConvertHelper, FlagsDecimalsVectors) {
  TestLogCapture log;
  EXPECT_TRUE(ConvertHelper::ToBool("true", false));
  EXPECT_FALSE(ConvertHelper::ToBool(" False ", true));
  EXPECT_TRUE(ConvertHelper::ToBool("", true));
  // Only the words true and false are flags. The default is true here, so the false result shows
  // that a failed read ignores it.
  EXPECT_FALSE(ConvertHelper::ToBool("1", true));
  EXPECT_EQ(log.lines.back().message, "Wrong format of value for bool : 1");
  EXPECT_FLOAT_EQ(ConvertHelper::ToFloat32(" 1.5e2 ", 0), 150.0f);
  EXPECT_DOUBLE_EQ(ConvertHelper::ToDouble("(1,234.5)", 0), -1234.5);
  EXPECT_EQ(ConvertHelper::ToDouble("nope", 3), 0);
  EXPECT_EQ(log.lines.back().message, "Wrong format of value for double : nope");
  // The empty y takes the default 0 that ToVector2 passes on.
  const Engine::Vector2 v = ConvertHelper::ToVector2("1.5", "");
  EXPECT_EQ(v.x, 1.5f);
  EXPECT_EQ(v.y, 0.0f);
}

TEST(ConvertHelper, CurrencyToString) {
  // The rows cover each branch: whole thousands, whole hundreds, and the grouped form, whose
  // two-digit minimum makes 0 read "00".
  const std::pair<uint32_t, const char*> cases[] = {{999, "999"},     {1000, "1k"},        {1001, "1,001"}, {1100, "1.1k"},
                                                    {0, "00"},        {7, "07"},           {1250, "1,250"}, {1500, "1.5k"},
                                                    {12300, "12.3k"}, {1000000, "1000k"}, {12345, "12,345"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(ConvertHelper::CurrencyToString(n), text) << n;
}

// A reward's count on screen: the short form without the padding, so two hearts read "2".
TEST(ConvertHelper, AmountToString) {
  const std::pair<uint32_t, const char*> cases[] = {{0, "0"}, {2, "2"}, {3, "3"}, {950, "950"}, {1250, "1,250"}, {1500, "1.5k"}, {3000, "3k"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(ConvertHelper::AmountToString(n), text) << n;
}

TEST(PluralFormatter, PicksByAmount) {
  const Harrowind::Text::PluralFormatter f("{0} life", "{0} lives");
  EXPECT_EQ(f.GetStringForAmount(1), "1 life");
  EXPECT_EQ(f.GetStringForAmount(-1), "-1 life");
  EXPECT_EQ(f.GetStringForAmount(0), "0 lives");
  EXPECT_EQ(f.GetStringForAmount(int64_t{2}), "2 lives");
  // The float next above 1 still counts as one, while the double with the same digits takes the
  // plural.
  EXPECT_EQ(f.GetStringForAmount(1.0000001f), "1.0000001 life");
  EXPECT_EQ(f.GetStringForAmount(1.0000001), "1.0000001 lives");
  EXPECT_EQ(f.GetStringForAmount(2.5f), "2.5 lives");
  const System::Json saved = f.Serialize();
  EXPECT_EQ(saved.dump(), R"({"singular":"{0} life","plural":"{0} lives"})");
  Harrowind::Text::PluralFormatter back;
  back.Deserialize(saved);
  EXPECT_EQ(back.GetStringForAmount(3), "3 lives");
  // An object without either key must clear the loaded forms, so 3 no longer reads "3 lives".
  back.Deserialize(System::Json::object());
  EXPECT_EQ(back.GetStringForAmount(3), "");
}

}  // namespace
