/*
 * Tables of inputs and expected results for the number, text, file and JSON helpers. Most cases
 * sit on an edge: both ends of a range, a factor beyond 1, a unit limit, an empty text. The file
 * test works in a temporary folder of its own and removes it at the end. The JSON test runs in
 * sequence, as its later checks use the objects left by the earlier moves.
 */
#include "foundation/data/MathUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/data/FileUtils.h"
#include "foundation/data/JsonExtensions.h"
#include "foundation/data/TextUtils.h"
#include "foundation/data/Utils.h"
#include "platform/system/Exceptions.h"

namespace {

TEST(MathUtils, Table) {
  EXPECT_TRUE(MathUtils::Between(5, 5, 10));
  EXPECT_TRUE(MathUtils::Between(10, 5, 10));
  EXPECT_FALSE(MathUtils::Between(4.999, 5.0, 10.0));
  EXPECT_TRUE(MathUtils::Between(int64_t{7}, int64_t{5}, int64_t{10}));
  // Reversed limits: 3 is below min 5 and gives 5, while 7 passes that test, is above max 1 and
  // gives 1.
  EXPECT_EQ(MathUtils::Clamp(3, 5, 1), 5);
  EXPECT_EQ(MathUtils::Clamp(7, 5, 1), 1);
  // The factor 1.5 is cut to 1 here but carries on past the end to 25 in the unclamped form.
  EXPECT_EQ(MathUtils::Lerp(10, 20, 1.5), 20);
  EXPECT_EQ(MathUtils::LerpUnclamped(10, 20, 1.5), 25);
  EXPECT_FLOAT_EQ(MathUtils::Map(5, 0, 10, 0.0f, 1.0f), 0.5f);
  // A value outside the source range continues on the same line: 15 in 0 to 10 lands at 1.5.
  EXPECT_FLOAT_EQ(MathUtils::Map(15, 0, 10, 0.0f, 1.0f), 1.5f);
  EXPECT_FLOAT_EQ(MathUtils::Map(2.5f, 0.0f, 5.0f, 10.0f, 20.0f), 15.0f);
  EXPECT_TRUE(MathUtils::Approximately(1.0f, 1.0000001f));
  EXPECT_FALSE(MathUtils::Approximately(1.0f, 1.001f));
  // The float form allows a relative difference of about one millionth; the double form rejects
  // even this smaller one.
  EXPECT_FALSE(MathUtils::Approximately(1.0, 1.0000001));
  EXPECT_TRUE(MathUtils::Approximately(0.5, 0.5));
  const Engine::Vector3 m = MathUtils::Mul(Engine::Vector3(1, 2, 3), Engine::Vector3(2, 3, 4));
  EXPECT_EQ(m.z, 12.0f);
  const Engine::Vector2 d = MathUtils::Div(Engine::Vector2(1, 4), Engine::Vector3(2, 0, 1));
  EXPECT_EQ(d.x, 0.5f);
  // Division by a zero component is not caught and gives infinity.
  EXPECT_TRUE(std::isinf(d.y));
}

TEST(TextUtils, Table) {
  EXPECT_TRUE(TextUtils::StartsWithAny("#x", {'!', '#'}));
  EXPECT_FALSE(TextUtils::StartsWithAny("", {'#'}));
  // The result starts with the matching piece and keeps those after it; a=1 before it is dropped.
  EXPECT_EQ(TextUtils::ExtractParams("a=1|b=2|c", "b="), (std::vector<std::string>{"b=2", "c"}));
  EXPECT_TRUE(TextUtils::ExtractParams("a=1", "z").empty());
  // Units change at 1024, not 1000, and plain bytes carry no decimals.
  EXPECT_EQ(TextUtils::GetReadableFileSize(1023), "1023 bytes");
  EXPECT_EQ(TextUtils::GetReadableFileSize(1024), "1.0 KB");
  EXPECT_EQ(TextUtils::GetReadableFileSize(1536), "1.5 KB");
  EXPECT_EQ(TextUtils::GetReadableFileSize(1048576), "1.0 MB");
  // GB is the largest unit, so 5 * 1024 GB stays 5120.0 GB.
  EXPECT_EQ(TextUtils::GetReadableFileSize(int64_t{5} << 40), "5120.0 GB");
  for (const char* text : {"plain", "caf\xC3\xA9 \xF0\x9F\x98\x80", ""}) {
    // Applying the same key twice must give the text back. The key lies in the surrogate range:
    // the letter a, 0x61, becomes 0xD89E, which is no character by itself, so the text in between
    // must carry such values without loss.
    const std::string once = TextUtils::XOREncryptDecrypt(text, u'\xD8FF');
    EXPECT_EQ(TextUtils::XOREncryptDecrypt(once, u'\xD8FF'), text);
  }
  // 0x41 XOR 0x20 is 0x61, which turns the capital into the small letter.
  EXPECT_EQ(TextUtils::XOREncryptDecrypt("A", u' '), "a");
}

TEST(Utils, TitleCase) {
  // A run of capitals is one word whose last capital starts the next one, digits stay with the
  // letters before them, and an underscore becomes a space.
  const std::pair<const char*, const char*> cases[] = {
      {"PowerTileHorizontal", "Power Tile Horizontal"}, {"HTMLParser", "Html Parser"}, {"level10Done", "Level10 Done"},
      {"my_name", "My Name"}, {"", ""}, {"ABC", "Abc"}, {"2Go", "2 Go"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Utils::ToTitleCase(in), out) << in;
  EXPECT_EQ(Utils::CameliseClassName("shopPopup"), "ShopPopup");
  EXPECT_THROW(Utils::CameliseClassName(""), System::ArgumentException);
}

TEST(FileUtils, WritesWholeFileWithLineFeed) {
  // The process id keeps runs at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("fileutils_" + std::to_string(::getpid()));
  // Neither folder exists yet, so saving has to create them.
  const std::string path = (dir / "sub" / "note.txt").string();
  FileUtils::SaveTextFile(path, "first version that is long");
  // The second text is shorter, so any rest of the first would show up after it.
  FileUtils::SaveTextFile(path, "second");
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "second\n");
  std::filesystem::remove_all(dir);
}

TEST(JsonExtensions, MovesProperties) {
  System::Json from = System::Json::parse(R"({"a":1,"b":{"c":2}})");
  System::Json to = System::Json::object();
  Harrowind::TQV::JsonExtensions::MoveTo(from, "b", &to);
  EXPECT_EQ(from.dump(), R"({"a":1})");
  EXPECT_EQ(to.dump(), R"({"b":{"c":2}})");
  // A missing name is no error and leaves both objects alone.
  Harrowind::TQV::JsonExtensions::MoveTo(from, "missing", &to);
  EXPECT_THROW(Harrowind::TQV::JsonExtensions::MoveTo(from, "a", nullptr), System::ArgumentException);
  System::Json list = System::Json::array();
  EXPECT_THROW(Harrowind::TQV::JsonExtensions::MoveTo(list, "a", &to), System::InvalidOperationException);
  System::Json clash = System::Json::parse(R"({"b":0})");
  // The target has held b since the first move, so this one is refused, and the owner must still
  // have its own b.
  EXPECT_THROW(Harrowind::TQV::JsonExtensions::MoveTo(clash, "b", &to), System::ArgumentException);
  EXPECT_EQ(clash.dump(), R"({"b":0})");
}

}  // namespace
