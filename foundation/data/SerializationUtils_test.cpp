#include "foundation/data/SerializationUtils.h"

#include <gtest/gtest.h>

#include "foundation/core/TestLogCapture.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace SerializationTestTypes {
DW_ENUM(EPrize, int32_t, Coins, Gems, Lives)

class Point : public Harrowind::Serialization::ISerializable {
 public:
  System::Json Serialize() const override { return {{"x", x}, {"y", y}}; }
  void Deserialize(const System::Json& map) override {
    x = Harrowind::Serialization::SerializationUtils::AssertValueForKey<int32_t>(map, "x");
    y = Harrowind::Serialization::SerializationUtils::AssertValueForKey<int32_t>(map, "y");
  }
  int32_t x = 0, y = 0;
};
}  // namespace SerializationTestTypes

namespace {

using Harrowind::Utilities::Testing::TestLogCapture;

using Harrowind::Serialization::SerializationUtils;
using System::Json;
using namespace SerializationTestTypes;

TEST(SerializationUtils, TypedValues) {
  const Json map = Json::parse(R"({"n":5,"f":2.5,"s":"12","e":"gems","en":2,"b":"True","t":7,"nul":null})");
  EXPECT_EQ(SerializationUtils::AssertValueForKey<int32_t>(map, "missing"), 0);
  EXPECT_EQ(SerializationUtils::GetValueForKey<int32_t>(map, "missing", 5), 5);
  EXPECT_EQ(SerializationUtils::GetValueForKey<int32_t>(map, "s", 0), 12);
  EXPECT_EQ(SerializationUtils::GetValueForKey<int32_t>(map, "f", 0), 2);  // halves go to even
  EXPECT_EQ(SerializationUtils::GetValueForKey<float>(map, "n", 0), 5.0f);
  EXPECT_EQ(SerializationUtils::GetValueForKey<EPrize>(map, "e", EPrize::Coins), EPrize::Gems);
  EXPECT_EQ(SerializationUtils::GetValueForKey<EPrize>(map, "en", EPrize::Coins), EPrize::Lives);
  EXPECT_TRUE(SerializationUtils::GetValueForKey<bool>(map, "b", false));
  EXPECT_EQ(SerializationUtils::GetValueForKey<std::string>(map, "t", ""), "7");
  EXPECT_THROW(SerializationUtils::GetValueForKey<int32_t>(map, "nul", 1), System::InvalidCastException);
  EXPECT_EQ(SerializationUtils::GetValueForKey<std::string>(map, "nul", "x"), "");
  EXPECT_THROW(SerializationUtils::DeserializeValue<int8_t>(Json(300)), System::OverflowException);
  EXPECT_THROW(SerializationUtils::DeserializeValue<int32_t>(Json("abc")), System::FormatException);
  EXPECT_THROW(SerializationUtils::DeserializeValue<int32_t>(Json::array()), System::InvalidCastException);

  const Json list = Json::parse(R"([1,null,"","a"])");
  EXPECT_EQ(SerializationUtils::GetValue<int32_t>(list, 0, 9), 1);
  EXPECT_EQ(SerializationUtils::GetValue<int32_t>(list, 1, 9), 9);
  EXPECT_EQ(SerializationUtils::GetValue<int32_t>(list, 7, 9), 9);
  EXPECT_TRUE(SerializationUtils::HasValue(list, 3));
  EXPECT_FALSE(SerializationUtils::HasValue(list, 2));
  EXPECT_FALSE(SerializationUtils::HasValue(list, 1));
  EXPECT_TRUE(SerializationUtils::IsEmptyCell(Json("")));
  EXPECT_FALSE(SerializationUtils::IsEmptyCell(Json(0)));
}

TEST(SerializationUtils, ListsMapsObjects) {
  TestLogCapture log;
  const Json map = Json::parse(R"({"l":["1",2],"d":{"1":"a","01":"b"},"pts":[{"x":1,"y":2},{"x":3}],"p":{"x":4,"y":5}})");
  EXPECT_EQ(SerializationUtils::DeserializeList<int32_t>(map, "l"), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(SerializationUtils::DeserializeList<int32_t>(map, "zz").empty());
  EXPECT_EQ(log.lines.back().message, "Deserialization of list with key zz failed.");
  const auto dict = SerializationUtils::DeserializeDictionary<int32_t, std::string>(map, "d");
  ASSERT_EQ(dict.size(), 1u);
  EXPECT_EQ(dict.at(1), "b");  // a later entry with an equal key wins
  EXPECT_TRUE((SerializationUtils::DeserializeDictionary<std::string, int32_t>(map, "none").empty()));
  EXPECT_EQ(log.lines.back().message, "Deserialzation of dictionary with key none failed.");
  const auto pts = SerializationUtils::DeserializeObjectList<Point>(map, "pts");
  ASSERT_EQ(pts.size(), 2u);
  EXPECT_EQ(pts[1].x, 3);
  EXPECT_EQ(pts[1].y, 0);
  EXPECT_EQ(SerializationUtils::CreateSerializedObject<Point>(map, "p").y, 5);
  EXPECT_EQ(SerializationUtils::SerializeObjectList(pts).dump(), R"([{"x":1,"y":2},{"x":3,"y":0}])");
  EXPECT_EQ(SerializationUtils::SerializeObjectEnumerable(pts, pts.size()).size(), 2u);
}

TEST(SerializationUtils, VectorsAndColours) {
  TestLogCapture log;
  EXPECT_EQ(SerializationUtils::SerializeVector3(Engine::Vector3(1.1f, 2, 3)).dump(), R"({"x":1.1,"y":2.0,"z":3.0})");
  const Engine::Vector3 missing = SerializationUtils::DeserializeVector3(Json::object(), "v");
  EXPECT_EQ(missing.x + missing.y + missing.z, 0.0f);
  EXPECT_EQ(log.lines.size(), 1u);
  const Engine::Vector3 onlyX = SerializationUtils::DeserializeVector3(Json::parse(R"({"v":{"x":2}})"), "v");
  EXPECT_EQ(onlyX.x, 2.0f);
  EXPECT_EQ(onlyX.z, 0.0f);
  EXPECT_EQ(SerializationUtils::DeserializeVector2(Json::parse(R"({"v":{"x":1,"y":-1}})"), "v").y, -1.0f);
  EXPECT_EQ(SerializationUtils::SerializeColour(Engine::Color(1, 0.5f, 0, 1)), "#FF8000FF");
  const Engine::Color c = SerializationUtils::DeserializeRGBColour("#FF800080");
  EXPECT_FLOAT_EQ(c.g, 128 / 255.0f);
  EXPECT_FLOAT_EQ(c.a, 128 / 255.0f);
  EXPECT_FLOAT_EQ(SerializationUtils::DeserializeRGBColour("#0F0").g, 1.0f);
  EXPECT_FLOAT_EQ(SerializationUtils::DeserializeRGBColour("red").r, 1.0f);
  SerializationUtils::DeserializeRGBColour("#GG0000");
  EXPECT_EQ(log.lines.back().message, "Cannot parse colour string: #GG0000");
}

TEST(SerializationUtils, CsvRows) {
  EXPECT_EQ(SerializationUtils::ParseSimpleCSVLine("a,\"b,c\",d"), (std::vector<std::string>{"a", "b,c", "d"}));
  EXPECT_EQ(SerializationUtils::ParseSimpleCSVLine("a,\"x\"\"y\""), (std::vector<std::string>{"a", "x\"y"}));
  EXPECT_EQ(SerializationUtils::ParseSimpleCSVLine("\"\"\"\""), (std::vector<std::string>{"\""}));
  EXPECT_EQ(SerializationUtils::ParseSimpleCSVLine("\"\",x"), (std::vector<std::string>{"", "x"}));
  EXPECT_EQ(SerializationUtils::WriteCSVLine({"a", "b\"c"}, ','), "a,\"b\"\"c\"");
  EXPECT_EQ(SerializationUtils::WriteCSV({{"a", "b"}, {"c"}}), "a,b\nc");
  const auto rows = SerializationUtils::ParseCSV("a;b;\r\nc\n\"x;\ny\";z;", ';');
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "b", "\r"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"x;\ny", "z"}));
  EXPECT_TRUE(SerializationUtils::ParseCSV("", ',').empty());
  // Whatever the writer writes reads back.
  const std::vector<std::vector<std::string>> table = {{"\"", "a,b", "line\nbreak", ""}, {"\"\"", "x\r\ny", "plain"}};
  EXPECT_EQ(SerializationUtils::ParseCSV(SerializationUtils::WriteCSV(table), ','), table);
}

}  // namespace
