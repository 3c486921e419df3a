/*
 * Checks enumeration names, record schemas and the JSON mapping against one set of sample types.
 * The enumeration tests go from value to name and back, and also feed declaration text straight to
 * the table parser. The record tests walk a schema, write a filled record to an exact JSON text,
 * read it back, and then read loosely typed or faulty input. The expected texts depend on the
 * field order and keys in the sample schemas, so a change there must be matched in the tests.
 */
#include "platform/system/Record.h"

#include <gtest/gtest.h>

#include "platform/system/EnumNames.h"
#include "platform/system/Exceptions.h"
#include "platform/system/RecordJson.h"

namespace RecordTestTypes {

// Mixed is 0 | 5 = 5, the same value as Blue, which gives the tests a value with two names.
DW_ENUM(EColorType, int32_t, Red, Green, Blue = 5, Mixed = Red | Blue, Hex = 0x10)
DW_FLAGS_ENUM(EFlags, uint32_t, None = 0, A = 1 << 0, B = 1 << 1, C = 1 << 2)

enum class ELegacy { Off, On };
DW_ENUM_NAMES(ELegacy, {ELegacy::Off, "Off"}, {ELegacy::On, "On"})

enum class EUnnamed { Zero, One };

// Shows that an enumeration declared inside a class gets names too; Second follows First = 1 and
// so is 2.
struct Holder {
  DW_NESTED_ENUM(Kind, int32_t, First = 1, Second)
};

struct Inner {
  int32_t a = 0;
  std::string b;
  static constexpr auto Schema = System::Record<Inner>(System::Field("a", &Inner::a), System::Field("b", &Inner::b));
  bool operator==(const Inner&) const = default;
};

// Holds one member for nearly each kind of value the JSON mapping handles. The two colour fields
// share a type but differ in options, so one is written as a name and the other as a number.
struct Row {
  int8_t small = 0;
  uint16_t port = 0;
  int64_t big = 0;
  float ratio = 0;
  double precise = 0;
  bool flag = false;
  std::string name;
  EColorType color = EColorType::Red;
  EColorType colorNumber = EColorType::Red;
  Inner inner;
  std::vector<int32_t> list;
  std::vector<Inner> inners;
  std::map<std::string, int32_t> counts;
  std::map<std::string, std::vector<EColorType>> palettes;
  std::optional<int32_t> maybe;
  std::optional<Inner> maybeInner;
  // The default text must never show up in written JSON, since the field is read-only there;
  // reading may still replace it.
  std::string derived = "not written";

  static constexpr auto Schema = System::Record<Row>(
      System::Field("small", &Row::small, "s"), System::Field("port", &Row::port, "p"),
      System::Field("big", &Row::big, "bg"), System::Field("ratio", &Row::ratio, "r"),
      System::Field("precise", &Row::precise), System::Field("flag", &Row::flag, "f"),
      System::Field("name", &Row::name, "n"), System::Field("color", &Row::color, "c"),
      System::Field("colorNumber", &Row::colorNumber, "cn", System::FieldOptions::EnumAsNumber),
      System::Field("inner", &Row::inner, "i"), System::Field("list", &Row::list, "l"),
      System::Field("inners", &Row::inners), System::Field("counts", &Row::counts),
      System::Field("palettes", &Row::palettes), System::Field("maybe", &Row::maybe, "m"),
      System::Field("maybeInner", &Row::maybeInner, "mi", System::FieldOptions::OmitWhenEmpty),
      System::Field("derived", &Row::derived, System::FieldOptions::ReadOnly));
};

// This Schema hides the inherited one, so b is left out. A pointer to the inherited member a still
// works, because a Derived binds to the Inner reference that the field takes.
struct Derived : Inner {
  int32_t extra = 0;
  static constexpr auto Schema = System::Record<Derived>(System::Field("a", &Derived::a), System::Field("x", &Derived::extra));
};

}  // namespace RecordTestTypes

namespace {

using namespace RecordTestTypes;
namespace Enum = System::Enum;

TEST(EnumNames, NameToValueAndBack) {
  EXPECT_EQ(Enum::ToString(EColorType::Blue), "Blue");
  EXPECT_EQ(static_cast<int>(EColorType::Mixed), 5);
  EXPECT_EQ(static_cast<int>(EColorType::Hex), 16);
  // No member has the value 7, so its digits stand in for a name.
  EXPECT_EQ(Enum::ToString(static_cast<EColorType>(7)), "7");
  EXPECT_EQ(Enum::Parse<EColorType>("Green"), EColorType::Green);
  EXPECT_EQ(Enum::Parse<EColorType>(" blue ", true), EColorType::Blue);
  EXPECT_THROW(Enum::Parse<EColorType>("blue"), System::ArgumentException);
  // Numeric text is accepted even when no member has that value, unlike an unknown name.
  EXPECT_EQ(Enum::Parse<EColorType>("42"), static_cast<EColorType>(42));
  EColorType c{};
  EXPECT_FALSE(Enum::TryParse("Purple", c));
  EXPECT_FALSE(Enum::TryParse("", c));
  // Mixed is missing because its value 5 is already listed as Blue.
  EXPECT_EQ((Enum::GetValues<EColorType>()), (std::vector<EColorType>{EColorType::Red, EColorType::Green, EColorType::Blue, EColorType::Hex}));
  EXPECT_TRUE(Enum::IsDefined(EColorType::Hex));
  EXPECT_FALSE(Enum::IsDefined(static_cast<EColorType>(2)));
  EXPECT_EQ(Enum::ToString(ELegacy::On), "On");
  EXPECT_EQ(Enum::ToString(Holder::Kind::Second), "Second");
  EXPECT_EQ(static_cast<int>(Holder::Kind::Second), 2);
  EXPECT_EQ(Enum::ToString(EUnnamed::One), "1");
  EXPECT_FALSE(System::NamedEnum<EUnnamed>);
}

TEST(EnumNames, ValuesNameEarlierMembersTheLaterOfATwiceGivenName) {
  // A starts at 0, so B is 0 + 2 = 2. The second A is 7, and C uses that later one: 7 + 2 = 9. D
  // is 8 | 16 = 24, and E, without a value, follows as 25.
  const auto table = System::EnumTable::FromDeclaration(" A, B = A + 2, A = 7, C = A + Kind::B, D = (1 << 3) | 0x10, E ", false);
  std::vector<std::pair<int64_t, std::string>> read;
  for (const auto& e : table.Entries()) read.emplace_back(e.value, e.name);
  EXPECT_EQ(read, (std::vector<std::pair<int64_t, std::string>>{{0, "A"}, {2, "B"}, {7, "A"}, {9, "C"}, {24, "D"}, {25, "E"}}));
  EXPECT_THROW(System::EnumTable::FromDeclaration("A, B = Z", false), System::ArgumentException);
  // A value may refer only to members already declared, so B is still unknown here.
  EXPECT_THROW(System::EnumTable::FromDeclaration("A = B, B", false), System::ArgumentException);
}

TEST(EnumNames, FlagSets) {
  const auto ac = static_cast<EFlags>(5);
  EXPECT_EQ(Enum::ToString(ac), "A, C");
  EXPECT_EQ(Enum::ToString(EFlags::None), "None");
  // 9 is 8 + 1, and no member covers bit 8, so the whole value is printed as a number instead of a
  // partial list.
  EXPECT_EQ(Enum::ToString(static_cast<EFlags>(9)), "9");
  EXPECT_EQ(Enum::Parse<EFlags>("A, C"), ac);
  EXPECT_TRUE(Enum::HasFlag(ac, EFlags::C));
  EXPECT_FALSE(Enum::HasFlag(ac, EFlags::B));
}

TEST(RecordSchema, FieldsInDeclarationOrder) {
  std::vector<std::string> names;
  System::ForEachField<Inner>([&](const auto& f) { names.emplace_back(f.name); });
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(System::FieldCount<Row>(), 17u);
  Inner in;
  System::ForEachField<Inner>([&](const auto& f) {
    // The type test keeps the 9 away from the text field b, since the lambda is instantiated for
    // both fields.
    if constexpr (std::is_same_v<typename std::decay_t<decltype(f)>::Value, int32_t>) f.Set(in, 9);
  });
  EXPECT_EQ(in.a, 9);
}

TEST(RecordJson, RoundTripWithShortNames) {
  Row row;
  row.small = -5;
  row.port = 65535;
  // This is 2^53 + 1, which a double cannot hold, so the round trip fails if 64-bit numbers ever
  // pass through one.
  row.big = 9007199254740993LL;
  row.ratio = 1.1f;
  row.precise = 0.1;
  row.flag = true;
  row.name = "Dwimble \"quoted\"";
  row.color = EColorType::Blue;
  row.colorNumber = EColorType::Green;
  row.inner = {3, "x"};
  row.list = {1, 2, 3};
  row.inners = {{1, "a"}, {2, "b"}};
  row.counts = {{"z", 1}, {"a", 2}};
  row.palettes = {{"warm", {EColorType::Red}}};
  row.maybe = 4;
  const System::Json j = System::ToJson(row);
  // The map keys come out sorted, "a" before "z", while the fields keep schema order. The empty
  // maybeInner and the read-only derived are absent.
  EXPECT_EQ(j.dump(),
            R"({"s":-5,"p":65535,"bg":9007199254740993,"r":1.1,"precise":0.1,"f":true,"n":"Dwimble \"quoted\"","c":"Blue","cn":1,)"
            R"("i":{"a":3,"b":"x"},"l":[1,2,3],"inners":[{"a":1,"b":"a"},{"a":2,"b":"b"}],"counts":{"a":2,"z":1},)"
            R"("palettes":{"warm":["Red"]},"m":4})");
  const Row back = System::FromJsonText<Row>(j.dump());
  EXPECT_EQ(back.big, row.big);
  EXPECT_EQ(back.ratio, row.ratio);
  EXPECT_EQ(back.name, row.name);
  EXPECT_EQ(back.color, EColorType::Blue);
  EXPECT_EQ(back.colorNumber, EColorType::Green);
  EXPECT_EQ(back.inner, row.inner);
  EXPECT_EQ(back.inners, row.inners);
  EXPECT_EQ(back.counts, row.counts);
  EXPECT_EQ(back.palettes, row.palettes);
  EXPECT_EQ(back.maybe, 4);
  EXPECT_FALSE(back.maybeInner.has_value());
  row.maybeInner = Inner{7, "q"};
  EXPECT_EQ(System::FromJson<Row>(System::ToJson(row)).maybeInner, (Inner{7, "q"}));
}

TEST(RecordJson, LenientReading) {
  Row row;
  row.name = "kept";
  row.maybe = 3;
  // "S" finds the key "s" through the match that ignores case, 1.0 passes as a whole number, and
  // the null empties maybe. The unknown key is skipped, and name keeps its value because "n" is
  // not given.
  System::FromJson(System::Json::parse(R"({"S":"12","c":"green","cn":5,"f":"True","l":[1.0,"2"],"m":null,"derived":"read","unknown":1})"), row);
  EXPECT_EQ(row.small, 12);
  EXPECT_EQ(row.color, EColorType::Green);
  EXPECT_EQ(row.colorNumber, EColorType::Blue);
  EXPECT_TRUE(row.flag);
  EXPECT_EQ(row.list, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(row.name, "kept");
  EXPECT_FALSE(row.maybe.has_value());
  EXPECT_EQ(row.derived, "read");
  // 1000 is above 127, the largest int8_t, and is refused instead of being cut down.
  EXPECT_THROW(System::FromJsonText<Row>(R"({"s":1000})"), System::OverflowException);
  EXPECT_THROW(System::FromJsonText<Row>(R"({"l":5})"), System::FormatException);
  EXPECT_THROW(System::FromJsonText<Row>(R"({"c":"Purple"})"), System::ArgumentException);
  EXPECT_THROW(System::FromJsonText<Row>("{not json"), System::FormatException);
  Row untouched;
  untouched.name = "same";
  // The name comes before the list in the schema, so it is already changed when the list fails.
  // Reading goes into a copy, which is dropped on failure.
  EXPECT_FALSE(System::TryFromJsonText(R"({"n":"changed","l":5})", untouched));
  EXPECT_EQ(untouched.name, "same");
}

TEST(RecordJson, BaseClassFields) {
  Derived d;
  d.a = 1;
  d.extra = 2;
  EXPECT_EQ(System::ToJsonText(d), R"({"a":1,"x":2})");
}

}  // namespace
