/*
 * Checks number formatting, number parsing and the composite Format built around them, mostly
 * through tables of input and exact expected text. The formatting tests cover default text, format
 * strings and very large precisions; the parsing tests cover exact whole numbers, styles and
 * decimals. Some values are printed and read back, tying the two directions together. The last
 * tests place formatted items in surrounding text and expect exceptions for malformed formats. The
 * tests share no state, so they can run in any order.
 */
#include "platform/system/Number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <limits>

#include "platform/system/Exceptions.h"
#include "platform/system/Format.h"

namespace {

using System::NumberStyles;
namespace Number = System::Number;

TEST(Number, DecimalsPrintShortestRoundTrip) {
  struct Case {
    double value;
    const char* text;
  };
  // The rows pin both switches to exponent form: 123456789012345 prints in full but 1e15 does not,
  // and 0.0001 stays fixed where 0.00001 becomes 1E-05. The sum 0.1 + 0.2 needs all 17 digits to
  // read back as the same double, and negative zero keeps its sign.
  const Case cases[] = {
      {1.1, "1.1"},          {0.1 + 0.2, "0.30000000000000004"},
      {100, "100"},          {-60, "-60"},
      {1e15, "1E+15"},       {123456789012345.0, "123456789012345"},
      {0.0001, "0.0001"},    {0.00001, "1E-05"},
      {1.5e300, "1.5E+300"}, {-0.0, "-0"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(Number::ToString(c.value), c.text) << c.text;
  EXPECT_EQ(Number::ToString(1.1f), "1.1");
  // Floats change to exponent form at a lower size than doubles: eight digits still print in full,
  // 1e8f does not.
  EXPECT_EQ(Number::ToString(12345678.0f), "12345678");
  EXPECT_EQ(Number::ToString(1e8f), "1E+08");
  // Whole numbers either side of the bound below which they print as integers.
  EXPECT_EQ(Number::ToString(999999.0f), "999999");
  EXPECT_EQ(Number::ToString(1000000.0f), "1000000");
  // Negative zero compares equal to 0, so an integer shortcut for whole values would lose the
  // sign.
  EXPECT_EQ(Number::ToString(-0.0f), "-0");
  EXPECT_EQ(Number::ToString(std::nan("")), "NaN");
}

TEST(Number, FormatStrings) {
  struct Case {
    double value;
    const char* format;
    const char* text;
  };
  // Rounding differs by kind of format. "F2" follows the exact binary value: 2.675 is stored
  // slightly below itself and gives 2.67, while 0.125 is a true tie and goes up to 0.13. The
  // picture "0.0" turns 12.35 into 12.4 although its double is also slightly low, so it rounds
  // from the short decimal digits. Commas depend on position: between digit places they group, at
  // the front they do nothing, and after the last place each divides by 1000, so "0,," turns
  // 1234567 into 1.
  const Case cases[] = {
      {1234567.891, "N0", "1,234,568"}, {1234.5, "N1", "1,234.5"},   {-1234.5, "N2", "-1,234.50"},
      {2.675, "F2", "2.67"},            {0.125, "F2", "0.13"},        {3, "F2", "3.00"},
      {0.5, "P0", "50 %"},              {0.1234, "P1", "12.3 %"},     {7, "0,0", "07"},
      {1250, "0,0", "1,250"},           {0, "0,0", "00"},             {1.5, "#.#", "1.5"},
      {1, "#.#", "1"},                  {0.5, "#.#", ".5"},           {12.345, "0.0", "12.3"},
      {12.35, "0.0", "12.4"},           {5, "00", "05"},              {1234.5, ",0.0", "1234.5"},
      {1234, "#,0", "1,234"},           {-5, "0;(0)", "(5)"},         {0, "0;(0);zero", "zero"},
      {1234567, "0,,", "1"},            {0.256, "0%", "26%"},         {12345, "0.00E+00", "1.23E+04"},
      {1234.5678, "E2", "1.23E+003"},   {1234.5678, "G3", "1.23E+03"}, {-0.001, "0.0", "-0.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Number::ToString(c.value, c.format), c.text) << c.format << " " << c.value;
  EXPECT_EQ(Number::ToString(255, "X2"), "FF");
  EXPECT_EQ(Number::ToString(10, "x4"), "000a");
  // The hex width follows the argument's type: a 32-bit -1 gives eight digits, not sixteen.
  EXPECT_EQ(Number::ToString(int32_t{-1}, "X"), "FFFFFFFF");
  EXPECT_EQ(Number::ToString(42, "D5"), "00042");
  EXPECT_EQ(Number::ToString(-1234567, "N0"), "-1,234,567");
  EXPECT_EQ(Number::ToString(1.1f, "#.#"), "1.1");
  // "D" applies to whole numbers only, so a double raises even though its precision is valid.
  EXPECT_THROW(Number::ToString(1.5, "D2"), System::FormatException);
}

// Precisions run to three digits; the digits asked for never cut the exponent off.
TEST(Number, LargePrecisionsKeepTheExponent) {
  // "G" precision is an upper limit and adds no padding zeros, unlike the "E" rows below.
  EXPECT_EQ(Number::ToString(369.0, "G600"), "369");
  // "G" with a precision gives the exact binary digits, all 301 of them here.
  const std::string big = Number::ToString(1.5e300, "G999");
  EXPECT_EQ(big.size(), 301u);
  EXPECT_EQ(big.rfind("15000000000000000787571", 0), 0u) << big.substr(0, 40);
  const std::string tiny = Number::ToString(-2.5e-300, "g700");
  EXPECT_EQ(tiny.rfind("-2.4999999999999999797", 0), 0u) << tiny.substr(0, 40);
  EXPECT_EQ(tiny.substr(tiny.size() - 5), "e-300");
  struct Case {
    double value;
    const char* format;
    const char* head;
    const char* tail;
    size_t decimals;
  };
  // "E" gives exactly the decimals asked for, padding with zeros, and an exponent of at least
  // three digits. 5e-324 shows the digits of the smallest subnormal double, which is really about
  // 4.94e-324.
  const Case cases[] = {
      {369.0, "E600", "3.69000", "0E+002", 600},
      {-1.5e300, "E999", "-1.5000", "0E+300", 999},
      {5e-324, "e800", "4.94065645841246544", "e-324", 800},
      {0.0, "E512", "0.000", "0E+000", 512},
  };
  for (const Case& c : cases) {
    const std::string text = Number::ToString(c.value, c.format);
    EXPECT_EQ(text.rfind(c.head, 0), 0u) << c.format << " " << text.substr(0, 40);
    // Stops the test here because the subtraction in the next check would wrap for a text shorter
    // than the tail.
    ASSERT_GE(text.size(), std::strlen(c.tail)) << c.format;
    EXPECT_EQ(text.substr(text.size() - std::strlen(c.tail)), c.tail) << c.format;
    const size_t point = text.find('.');
    const size_t e = text.find_first_of("eE");
    ASSERT_NE(point, std::string::npos) << c.format;
    // Counts the characters strictly between the point and the exponent letter.
    EXPECT_EQ(e - point - 1, c.decimals) << c.format;
  }
  // 1.25 is exact in binary, so there are no further digits to show however many are asked for.
  EXPECT_EQ(Number::ToString(1.25f, "G900"), "1.25");
  EXPECT_EQ(Number::ToString(int64_t{369}, "E600").substr(0, 5), "3.690");
}

TEST(Number, ParsesWholeNumbersExactly) {
  int64_t v = 0;
  // This is 2^53 + 1, which a double cannot hold; a parser that went through double would return
  // 9007199254740992.
  ASSERT_TRUE(Number::TryParse("9007199254740993", NumberStyles::Integer, v));
  EXPECT_EQ(v, 9007199254740993LL);
  // The magnitude is one more than the largest int64_t, so the same digits without the minus sign
  // must fail, as checked below.
  ASSERT_TRUE(Number::TryParse("-9223372036854775808", NumberStyles::Integer, v));
  EXPECT_EQ(v, std::numeric_limits<int64_t>::min());
  EXPECT_FALSE(Number::TryParse("9223372036854775808", NumberStyles::Integer, v));
  uint64_t u = 0;
  ASSERT_TRUE(Number::TryParse("18446744073709551615", NumberStyles::Integer, u));
  EXPECT_EQ(u, std::numeric_limits<uint64_t>::max());
  int32_t i = 0;
  EXPECT_FALSE(Number::TryParse("2147483648", NumberStyles::Integer, i));
  // Parse must separate the two failures: well-formed text out of range raises overflow, and text
  // that is no number raises a format error.
  EXPECT_THROW(Number::Parse<int32_t>("2147483648"), System::OverflowException);
  EXPECT_THROW(Number::Parse<int32_t>("abc"), System::FormatException);
}

TEST(Number, ParseStyles) {
  struct Case {
    const char* text;
    NumberStyles styles;
    bool ok;
    int64_t value;
  };
  // "1,000" appears twice to show that the styles decide, not the text. "1.0" is whole once its
  // trailing zero is dropped, while "1.5" is well formed but has no integer value. In "1 2" the
  // space is taken as trailing white, leaving the 2 unread. The currency literal is split in two
  // because a hex escape would otherwise absorb the digits after it.
  const Case cases[] = {
      {" 42 ", NumberStyles::Integer, true, 42},     {"+7", NumberStyles::Integer, true, 7},
      {"1,000", NumberStyles::Integer, false, 0},    {"1,000", NumberStyles::Any, true, 1000},
      {"(5)", NumberStyles::Any, true, -5},          {"5-", NumberStyles::Any, true, -5},
      {"1e3", NumberStyles::Any, true, 1000},        {"1.0", NumberStyles::Any, true, 1},
      {"1.5", NumberStyles::Any, false, 0},          {"\xC2\xA4" "12", NumberStyles::Any, true, 12},
      {"FF", NumberStyles::HexNumber, true, 255},    {"", NumberStyles::Any, false, 0},
      {"-", NumberStyles::Any, false, 0},            {"12a", NumberStyles::Any, false, 0},
      {"(5", NumberStyles::Any, false, 0},           {"1 2", NumberStyles::Any, false, 0},
  };
  for (const auto& c : cases) {
    // No row expects -99, so a parse that reports success without storing a value is caught.
    int64_t v = -99;
    EXPECT_EQ(Number::TryParse(c.text, c.styles, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  int32_t minusOne = 0;
  ASSERT_TRUE(Number::TryParse("FFFFFFFF", NumberStyles::HexNumber, minusOne));
  EXPECT_EQ(minusOne, -1);
}

TEST(Number, ParsesDecimals) {
  double d = 0;
  ASSERT_TRUE(Number::TryParse("3.9", NumberStyles::Any, d));
  // Exact equality is intended: a correctly rounded parse gives the same double as the compiler's
  // literal.
  EXPECT_EQ(d, 3.9);
  ASSERT_TRUE(Number::TryParse("-1.5e-3", NumberStyles::Float, d));
  EXPECT_EQ(d, -0.0015);
  ASSERT_TRUE(Number::TryParse("1,234.5", NumberStyles::Any, d));
  EXPECT_EQ(d, 1234.5);
  ASSERT_TRUE(Number::TryParse(".5", NumberStyles::Float, d));
  EXPECT_EQ(d, 0.5);
  // Too large for a double, yet the parse succeeds with infinity instead of failing.
  ASSERT_TRUE(Number::TryParse("1e400", NumberStyles::Float, d));
  EXPECT_TRUE(std::isinf(d));
  ASSERT_TRUE(Number::TryParse("-Infinity", NumberStyles::Float, d));
  EXPECT_TRUE(std::isinf(d) && d < 0);
  // The Float styles take no thousands separator, so the comma is left unread and the text is
  // refused.
  EXPECT_FALSE(Number::TryParse("1,5", NumberStyles::Float, d));
  float f = 0;
  ASSERT_TRUE(Number::TryParse("1.1", f));
  EXPECT_EQ(f, 1.1f);
  // Round trip of the shortest text.
  for (double v : {0.1, 1.0 / 3.0, 123456.789e-20, 5e-324}) {
    // ASSERT rather than EXPECT, so that a failed parse does not go on to compare the d left from
    // the previous value.
    ASSERT_TRUE(Number::TryParse(Number::ToString(v), NumberStyles::Float, d));
    EXPECT_EQ(d, v);
  }
}

TEST(Format, CompositeItems) {
  EXPECT_EQ(System::Format("{0} of {1}", 3, 5), "3 of 5");
  EXPECT_EQ(System::Format("{0}/{1}", 1, std::string("2")), "1/2");
  EXPECT_EQ(System::Format("{0:N0}", 1234567), "1,234,567");
  // 2.25 is an exact tie and rounds away from zero; 1.005 below is stored just under itself and so
  // gives 1.00.
  EXPECT_EQ(System::Format("{0:N1}", 2.25), "2.3");
  EXPECT_EQ(System::Format("{0:0,0}", 7), "07");
  EXPECT_EQ(System::Format("{0:#.#}k", 1.5f), "1.5k");
  EXPECT_EQ(System::Format("{0:0.0}", 2.0), "2.0");
  EXPECT_EQ(System::Format("{0:00}", 5), "05");
  EXPECT_EQ(System::Format("{0:X2}", 171), "AB");
  EXPECT_EQ(System::Format("{0:F2}", 1.005), "1.00");
  EXPECT_EQ(System::Format("{0:P0}", 0.25), "25 %");
  // A positive width aligns right, a negative one left.
  EXPECT_EQ(System::Format("[{0,5}]", 42), "[   42]");
  EXPECT_EQ(System::Format("[{0,-5}]", "ab"), "[ab   ]");
  // The outer doubled braces are literal ones and the inner pair is the item.
  EXPECT_EQ(System::Format("{{{0}}}", true), "{True}");
  EXPECT_EQ(System::Format("{1}{0}{1}", 'a', "b"), "bab");
  EXPECT_EQ(System::Format("{0}", 0.1f), "0.1");
  EXPECT_THROW(System::Format("{1}", 1), System::FormatException);
  EXPECT_THROW(System::Format("{0", 1), System::FormatException);
  EXPECT_THROW(System::Format("}", 1), System::FormatException);
  // Indexes and widths of a million or more are bad formats: they neither overflow nor wrap to 0.
  for (const char* bad : {"{18446744073709551616}", "{0,1000000}", "{0,4444444444444444444}", "{1000000}"}) {
    EXPECT_THROW(System::Format(bad, 1), System::FormatException) << bad;
  }
  // The largest width accepted, one below the refused {0,1000000}.
  EXPECT_EQ(System::Format("{0,999999}", 1).size(), 999999u);
}

// Items are written straight into the text around them: the padding lands on the item alone,
// whatever came before it.
TEST(Format, ItemsAmidText) {
  // 33 characters, so a width of 36 adds exactly three spaces, after the item for -36 and before
  // it for 36.
  const std::string longer = "a text past the short-string size";
  EXPECT_EQ(System::Format("<{0,-36}|{0,36}>", longer),
            "<" + longer + "   |   " + longer + ">");
  EXPECT_EQ(System::Format("x{0,3}y{1,-3}z{{}}", 1, 'c'), "x  1yc  z{}");
  // One argument under three formats in a row: "10", then "0A", then "10", showing that no item's
  // format carries into the next.
  EXPECT_EQ(System::Format("{0:00}{0:X2}{0}", 10), "100A10");
  EXPECT_EQ(System::Format("no items"), "no items");
  // A bad item after good ones still raises.
  EXPECT_THROW(System::Format("text {0} then {", longer), System::FormatException);
}

}  // namespace
