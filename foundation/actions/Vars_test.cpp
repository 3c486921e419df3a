/*
 * Tests the text conversions, the variables built on them, the labelled variable container and the
 * nodes that take a target from a variable. The conversion tests check both the result and the
 * logged error, since an unreadable text returns a plain 0 that looks like a valid number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/actions/ActionVarsContainer.h"
#include "foundation/actions/Convert.h"
#include "foundation/actions/TestNodes.h"
#include "foundation/actions/VarTargetNodes.h"
#include "foundation/actions/Vars.h"

namespace ActionBehaviour::Testing {
namespace {

// Adds nothing of its own; Add and log, used throughout, come from NodeTest.
class VarsTest : public NodeTest {};

TEST_F(VarsTest, WholeNumberConversions) {
  struct Case {
    std::string text;
    int32_t expected;
    bool logs;
  };
  // The fallback 5 is returned for empty text only: "abc" gives 0 and an error. Fractions are cut
  // toward zero, parentheses or a trailing minus make a number negative, and a value too large
  // stops at the int32_t maximum without an error.
  const std::vector<Case> cases = {
      {" 12.7 ", 12, false}, {"-3.9", -3, false}, {"1,234", 1234, false}, {"(5)", -5, false},
      {"", 5, false},        {"5-", -5, false},   {"1e3", 1000, false},   {"abc", 0, true},
      {"3000000000", 2147483647, false},
  };
  for (const Case& c : cases) {
    // Each case must see only its own log lines.
    log.lines.clear();
    EXPECT_EQ(Convert::ToInt32(c.text, 5), c.expected) << c.text;
    EXPECT_EQ(log.Has("Wrong format of value for int : " + c.text, Engine::LogType::Error), c.logs) << c.text;
  }
  EXPECT_EQ(Convert::ToLong("9007199254740993", 0), 9007199254740993);  // exact above 2^53
  EXPECT_EQ(Convert::ToShort("70000", 0), 32767);
  EXPECT_EQ(Convert::ToShort(" x ", 1), 0);
  // The message carries the trimmed text, "x" and not " x ".
  EXPECT_TRUE(log.Has("Wrong format of value for short : x", Engine::LogType::Error));
  EXPECT_EQ(Convert::CastToInt32(-7.9), -7);
  EXPECT_EQ(Convert::CastToInt64(1e30), INT64_MAX);
}

// The same rule holds for the other types: empty text gives the fallback, unreadable text the
// type's zero and an error.
TEST_F(VarsTest, DecimalAndTruthConversions) {
  EXPECT_EQ(Convert::ToFloat32("1,000.5", 0), 1000.5f);
  EXPECT_EQ(Convert::ToFloat32("", 2.5f), 2.5f);
  EXPECT_EQ(Convert::ToDouble(" 2.25e2 ", 0), 225.0);
  EXPECT_EQ(Convert::ToDecimal("nope", 1), 0.0);
  EXPECT_TRUE(log.Has("Wrong format of value for decimal : nope", Engine::LogType::Error));
  EXPECT_EQ(Convert::ToFloat32("x", 1), 0.0f);
  EXPECT_TRUE(log.Has("Wrong format of value for float : x", Engine::LogType::Error));
  EXPECT_TRUE(Convert::ToBool(" TRUE ", false));
  EXPECT_FALSE(Convert::ToBool("1", true));  // not a truth word
  EXPECT_TRUE(log.Has("Wrong format of value for bool : 1", Engine::LogType::Error));
  EXPECT_TRUE(Convert::ToBool("", true));
  // The two parts are converted separately, so a bad y leaves x intact.
  const Engine::Vector2 v = Convert::ToVector2("1.5", "oops");
  EXPECT_EQ(v.x, 1.5f);
  EXPECT_EQ(v.y, 0.0f);
}

TEST_F(VarsTest, CurrencyTexts) {
  // Values below 10 are padded to two digits. 1500 shortens to "1.5k", but 1550 would need a
  // second decimal and is written in full with a separator.
  const std::vector<std::pair<uint32_t, std::string>> cases = {
      {0, "00"}, {5, "05"}, {999, "999"}, {1000, "1k"}, {1500, "1.5k"}, {1550, "1,550"}, {12000, "12k"}, {12300, "12.3k"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(Convert::CurrencyToString(value), text) << value;
}

TEST_F(VarsTest, StringVarViews) {
  auto* text = Add<StringVar>();
  // Covers truth words with other letter case or spaces around them, then numbers, where only
  // those above 0 are true. Empty and unreadable texts are false.
  const std::vector<std::pair<std::string, bool>> truths = {
      {"True", true}, {"2", true}, {"5.5", true}, {" false ", false}, {"0", false}, {"-1", false}, {"", false}, {"abc", false}};
  for (const auto& [value, expected] : truths) {
    text->Value = value;
    EXPECT_EQ(text->asBool(), expected) << value;
  }
  EXPECT_TRUE(log.Has("Wrong format of value for int : abc", Engine::LogType::Error));

  text->SetAsBool(true);
  EXPECT_EQ(text->asString(), "1");
  text->SetAsInt(-42);
  EXPECT_EQ(text->Value, "-42");
  EXPECT_EQ(text->asInt(), -42);
  // 5000000000 does not fit in 32 bits, so this fails if the value passes through an int32_t on
  // the way.
  text->SetAsLong(5000000000);
  EXPECT_EQ(text->asLong(), 5000000000);
  text->SetAsFloat(0.25f);
  EXPECT_EQ(text->Value, "0.25");
  EXPECT_EQ(text->asFloat(), 0.25f);
  // The reported type is that of the held value, not StringVar itself.
  EXPECT_EQ(text->agentType(), std::type_index(typeid(std::string)));
}

// Two variables of different types share one label, to show that the label alone decides the
// lookup and the type is checked afterwards.
TEST_F(VarsTest, ContainerFindsTheFirstEntryOfALabel) {
  auto* container = Add<ActionVarsContainer>();
  auto* text = Add<StringVar>();
  auto* speed = Add<FloatVar>();
  container->AddVar("speed", text);
  container->AddVar("speed", speed);
  EXPECT_EQ(container->GetVar("speed"), text);
  EXPECT_EQ(container->GetVar<FloatVar>("speed"), nullptr);  // the first does not fit; no further look
  EXPECT_EQ(container->GetVar<StringVar>("speed"), text);
  EXPECT_EQ(container->GetVar("none"), nullptr);

  auto* copy = Add<ActionVarsContainer>();
  copy->AddVar("old", speed);
  // Copying from null leaves the entries as they were, while copying from a container replaces
  // them, so "old" is gone afterwards.
  copy->Copy(nullptr);
  EXPECT_EQ(copy->actionList.size(), 1u);
  copy->Copy(container);
  ASSERT_EQ(copy->actionList.size(), 2u);
  EXPECT_EQ(copy->GetVar("speed"), text);  // the same variable, shared
  EXPECT_EQ(copy->GetVar("old"), nullptr);
  container->Clear();
  EXPECT_EQ(container->GetVar("speed"), nullptr);
}

// FloatVarNodeAction has a protected constructor, so a value node can only be made through a
// subclass.
class ProbeTarget : public ActionNodeVarTarget {};
class ProbeValue : public FloatVarNodeAction {};

TEST_F(VarsTest, TargetsFromVariablesOrDirect) {
  auto* node = Add<ProbeTarget>();
  auto* variable = Add<GameObjectVar>();
  auto* direct = Engine::GameObject::Create("direct");
  auto* viaVar = Engine::GameObject::Create("viaVar");
  node->gameObjectVar = variable;
  // The flag is still off here, yet the setter writes the variable as well as the direct object.
  node->SetTargetObject(direct);
  EXPECT_EQ(variable->Value.get(), direct);
  EXPECT_EQ(node->target(), direct);
  // Variable and direct object now differ, so the next check shows which one the flag selects.
  variable->Value = viaVar;
  node->useObjectVar = true;
  EXPECT_EQ(node->target(), viaVar);
  // targetObject still holds an object, but with the flag on a missing variable gives null.
  node->gameObjectVar = nullptr;
  EXPECT_EQ(node->target(), nullptr);

  auto* value = Add<ProbeValue>();
  // No variable is attached yet, so only the direct value is stored, and it is ignored once useVar
  // is on.
  value->SetValue(3.0f);
  EXPECT_EQ(value->target(), 3.0f);
  value->useVar = true;
  EXPECT_EQ(value->target(), 0.0f);  // no variable
  auto* number = Add<FloatVar>();
  value->floatVar = number;
  value->SetValue(8.0f);
  EXPECT_EQ(number->Value, 8.0f);
  EXPECT_EQ(value->target(), 8.0f);
}

}  // namespace
}  // namespace ActionBehaviour::Testing
