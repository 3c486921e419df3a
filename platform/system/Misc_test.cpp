/*
 * Pins down the visible behaviour of versions, identifiers, Base64, boxed values, string helpers
 * and regular expressions. The tests share no state and can run in any order. Their inputs lean
 * towards edges: missing parts, bad lengths, empty matches and failed conversions. Where a type
 * offers both a throwing and a non-throwing call, several cases check which failure each one
 * reports.
 */
#include <gtest/gtest.h>

#include "platform/system/Base64.h"
#include "platform/system/Exceptions.h"
#include "platform/system/Guid.h"
#include "platform/system/Object.h"
#include "platform/system/Regex.h"
#include "platform/system/String.h"
#include "platform/system/Version.h"

namespace {

using System::Version;

TEST(Version, CompareWithMissingParts) {
  // A missing part ranks below an explicit zero, in line with Build() giving -1 when it is absent.
  EXPECT_LT(Version::Parse("1.2"), Version::Parse("1.2.0"));
  EXPECT_LT(Version::Parse("1.2.0"), Version::Parse("1.2.0.0"));
  // Parts compare as numbers: 9 is below 10, though as text "1.9" would sort after "1.10".
  EXPECT_LT(Version::Parse("1.9"), Version::Parse("1.10"));
  EXPECT_GT(Version::Parse("2.0"), Version::Parse("1.99.99.99"));
  EXPECT_EQ(Version::Parse("1.2.3"), Version(1, 2, 3));
  EXPECT_EQ(Version::Parse("1.2").Build(), -1);
  EXPECT_EQ(Version::Parse("1.02.3").ToString(), "1.2.3");
  Version v;
  for (const char* bad : {"1", "1.2.3.4.5", "a.b", "1.-2", "", "1..2"}) EXPECT_FALSE(Version::TryParse(bad, v)) << bad;
  // A wrong number of parts and a part that is no number raise different exceptions.
  EXPECT_THROW(Version::Parse("1"), System::ArgumentException);
  EXPECT_THROW(Version::Parse("1.x"), System::FormatException);
}

TEST(Guid, Forms) {
  const System::Guid g = System::Guid::NewGuid();
  const std::string d = g.ToString();
  ASSERT_EQ(d.size(), 36u);
  EXPECT_EQ(d[8], '-');
  // Eight digits, a hyphen, four digits and a hyphen come first, so index 14 is the version digit.
  EXPECT_EQ(d[14], '4');
  EXPECT_EQ(g.ToString("N").size(), 32u);
  EXPECT_EQ(System::Guid::Parse(d), g);
  EXPECT_EQ(System::Guid::Parse(g.ToString("N")), g);
  EXPECT_EQ(System::Guid::Parse(g.ToString("B")), g);
  EXPECT_NE(System::Guid::NewGuid(), g);
  EXPECT_EQ(System::Guid::Empty.ToString(), "00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(System::Guid::Parse("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9").ToString(), "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");
  System::Guid out;
  // This text is 36 characters long, so it passes the length test and fails on the missing hyphen
  // at index 8.
  EXPECT_FALSE(System::Guid::TryParse("0a1b2c3d4e5f-6071-8293-a4b5c6d7e8f9x", out));
  EXPECT_FALSE(System::Guid::TryParse("zz1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9", out));
}

TEST(Base64, EncodeDecodeAndRefuse) {
  // One, two and three input bytes cover two, one and no padding signs.
  const std::pair<const char*, const char*> cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, coded] : cases) {
    EXPECT_EQ(System::Base64::Encode(std::string_view(plain)), coded);
    EXPECT_EQ(System::Base64::Decode(coded), plain);
  }
  // The length is given because the leading zero byte would otherwise end the string at once.
  const std::string binary("\x00\xff\x10", 3);
  EXPECT_EQ(System::Base64::Decode(System::Base64::Encode(binary)), binary);
  EXPECT_EQ(System::Base64::Decode("Zm9v\r\nYmFy"), "foobar");
  // In turn: a length that is no multiple of four, a foreign character, too few digits before the
  // padding, and a digit after it.
  for (const char* bad : {"Zm9", "Zm9v!A==", "Z===", "Zg=a"}) EXPECT_THROW(System::Base64::Decode(bad), System::FormatException) << bad;
}

TEST(Object, KeepsExactType) {
  const System::Object i = int32_t{5};
  EXPECT_TRUE(i.Is<int32_t>());
  EXPECT_FALSE(i.Is<int64_t>());
  EXPECT_EQ(i.Get<int32_t>(), 5);
  // The held type must match exactly; an int32_t is not converted to float.
  EXPECT_THROW(i.Get<float>(), System::InvalidCastException);
  const System::Object s = "text";
  EXPECT_EQ(s.Get<std::string>(), "text");
  const System::Object ref = std::make_shared<int>(3);
  EXPECT_EQ(*ref.Get<std::shared_ptr<int>>(), 3);
  double d = 0;
  EXPECT_FALSE(i.TryGet(d));
  EXPECT_FALSE(System::Object().HasValue());
}

TEST(String, Helpers) {
  using System::StringSplitOptions;
  namespace S = System::String;
  EXPECT_EQ(S::Split("a,,b", ","), (std::vector<std::string>{"a", "", "b"}));
  // The middle piece is a lone blank, so it is empty after trimming and is dropped.
  EXPECT_EQ(S::Split("a, ,b", ",", StringSplitOptions::RemoveEmptyTrimmed), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(S::SplitBy("a::b", "::"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(S::Trim("  x \t"), "x");
  EXPECT_TRUE(S::IsNullOrWhiteSpace(" \n"));
  EXPECT_EQ(S::Replace("aXbX", "X", "yy"), "ayybyy");
  EXPECT_TRUE(S::EqualsIgnoreCase("AbC", "aBc"));
  // Ordinal order goes by character code: B is 66 and a is 97.
  EXPECT_LT(S::CompareOrdinal("B", "a"), 0);
  EXPECT_GT(S::CompareOrdinalIgnoreCase("b", "A"), 0);
  std::map<std::string, int, System::StringComparer::OrdinalIgnoreCase> m{{"Key", 1}};
  EXPECT_EQ(m.count("KEY"), 1u);
}

TEST(Regex, NamedAndDuplicateGroups) {
  // Three alternatives share the name x: an empty cell before a separator, a quoted cell and a
  // plain one. ExplicitCapture keeps the unnamed parentheses out of the group count.
  const System::Regex header(R"re((((?<x>(?=[,\r\n]+))|"(?<x>([^"]|"")+)"|(?<x>[^,\r\n]+)),?))re",
                             System::RegexOptions::ExplicitCapture);
  std::vector<std::string> cells;
  // After the final comma no alternative matches at the end of the text, so no fifth cell appears.
  for (const auto& m : header.Matches(R"(a,,"b,c",d"e,)")) cells.push_back(m["x"].Value);
  EXPECT_EQ(cells, (std::vector<std::string>{"a", "", "b,c", "d\"e"}));
  EXPECT_EQ(header.Match("a").GroupCount(), 4u);  // whole match and the three x groups; none unnamed

  // The run of capitals gives one back when a lower-case letter follows, so HTMLParser splits
  // before the P.
  const System::Regex words(R"([A-Z]{2,}(?=[A-Z][a-z]+[0-9]*|\b)|[A-Z]?[a-z]+[0-9]*|[A-Z]|[0-9]+)");
  std::vector<std::string> parts;
  for (const auto& m : words.Matches("HTMLParser level10Done")) parts.push_back(m.Value);
  EXPECT_EQ(parts, (std::vector<std::string>{"HTML", "Parser", "level10", "Done"}));

  const auto date = System::Regex::Match("on 2024-03 ok", R"((?<y>\d{4})-(?<m>\d\d))", System::RegexOptions::None);
  ASSERT_TRUE(date.Success);
  EXPECT_EQ(date.Index, 3);
  EXPECT_EQ(date["y"].Value, "2024");
  EXPECT_EQ(date.Groups(2).Value, "03");
  EXPECT_FALSE(date["nope"].Success);
}

TEST(Regex, ReplaceSplitOptions) {
  EXPECT_EQ(System::Regex::Replace("aBcDe", "([a-z0-9])([A-Z])", "$1 $2", System::RegexOptions::None), "a Bc De");
  EXPECT_EQ(System::Regex::Replace("x=1", R"((?<k>\w)=(?<v>\d))", "${v}=${k} $$", System::RegexOptions::None), "1=x $");
  EXPECT_EQ(System::Regex("o").Replace("foo", [](const System::Match& m) { return "[" + m.Value + "]"; }), "f[o][o]");
  EXPECT_EQ(System::Regex::Split("a1b22c", R"(\d+)", System::RegexOptions::None), (std::vector<std::string>{"a", "b", "c"}));
  // A captured separator is kept among the pieces, unlike the uncaptured digits above.
  EXPECT_EQ(System::Regex::Split("a-b", "(-)", System::RegexOptions::None), (std::vector<std::string>{"a", "-", "b"}));
  EXPECT_TRUE(System::Regex::IsMatch("HELLO", "^hello$", System::RegexOptions::IgnoreCase));
  EXPECT_EQ(System::Regex::Matches("a\nb", "^\\w$", System::RegexOptions::Multiline).size(), 2u);
  EXPECT_TRUE(System::Regex::IsMatch("a\nb", "a.b", System::RegexOptions::Singleline));
  EXPECT_FALSE(System::Regex::IsMatch("a\nb", "a.b", System::RegexOptions::None));
  // The empty match is found before each of the three letters and once more at the end.
  EXPECT_EQ(System::Regex::Matches("abc", "x*", System::RegexOptions::None).size(), 4u);
  EXPECT_THROW(System::Regex("(unclosed"), System::ArgumentException);
}

}  // namespace
