/*
 * Pins down how ArgBundle, a bag of values and listeners under string keys, behaves at its edges.
 * Each test builds its own bundles, puts entries in and reads them back through the typed getters,
 * so the tests share no state and can run in any order. Between them they fix what a taken key, a
 * missing key, a read as another kind, a copy and a removal do.
 */
#include "session/hub/ArgBundle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/system/Exceptions.h"

namespace {

// The two enumerations differ in width, four bytes against one, and that decides whether GetInt
// accepts them.
enum class Kind : int32_t { A = 0, B = 7 };
enum class SmallKind : uint8_t { A = 0, B = 3 };

TEST(ArgBundle, PlainPutsRefuseATakenKeyAndKeepTheFirstValue) {
  ArgBundle args;
  args.PutInt("n", 1);
  EXPECT_THROW(args.PutInt("n", 2), System::ArgumentException);
  EXPECT_EQ(args.GetInt("n", 0), 1);
  args.PutInt("n", 2, true);
  EXPECT_EQ(args.GetInt("n", 0), 2);
  // An explicit false is not the same as leaving the argument out: the put is dropped without a
  // throw, so 2 stays.
  args.PutInt("n", 3, false);
  EXPECT_EQ(args.GetInt("n", 0), 2);

  args.PutFloat("f", 1.5f);
  // This value needs more than 32 bits, so a cut to int on the way in or out would fail the read
  // below.
  args.PutLong("l", 1LL << 40);
  args.PutBool("b", true);
  args.PutString("s", "x");
  EXPECT_THROW(args.PutFloat("f", 2.0f), System::ArgumentException);
  EXPECT_THROW(args.PutLong("l", 1), System::ArgumentException);
  EXPECT_THROW(args.PutBool("b", false), System::ArgumentException);
  EXPECT_THROW(args.PutString("s", "y"), System::ArgumentException);
  EXPECT_FLOAT_EQ(args.GetFloat("f", 0), 1.5f);
  EXPECT_EQ(args.GetLong("l", 0), 1LL << 40);
  EXPECT_TRUE(args.GetBool("b", false));
  EXPECT_EQ(args.GetString("s", ""), "x");
}

TEST(ArgBundle, PutObjectKeepsTheFirstObjectQuietly) {
  ArgBundle args;
  auto first = std::make_shared<std::string>("first");
  args.PutObject("o", first);
  EXPECT_NO_THROW(args.PutObject("o", std::make_shared<std::string>("second")));
  // Comparing shared pointers compares addresses, so this proves the very same object came back,
  // not just an equal string.
  EXPECT_EQ(args.GetObject("o").Get<std::shared_ptr<std::string>>(), first);
  args.PutObject("o", std::make_shared<std::string>("third"), true);
  EXPECT_EQ(*args.GetObject("o").Get<std::shared_ptr<std::string>>(), "third");
}

TEST(ArgBundle, MissingKeysGiveTheDefaults) {
  ArgBundle args;
  EXPECT_EQ(args.GetInt("x", 5), 5);
  EXPECT_TRUE(args.GetBool("x", true));
  EXPECT_FLOAT_EQ(args.GetFloat("x", 2), 2.0f);
  EXPECT_EQ(args.GetLong("x", -4), -4);
  EXPECT_FALSE(args.GetObject("x").HasValue());
  // A put of no string still takes the key. GetString then falls back to its default, yet the next
  // plain put throws.
  args.PutString("none", std::nullopt);
  EXPECT_EQ(args.GetString("none", "fallback"), "fallback");
  EXPECT_THROW(args.PutString("none", "again"), System::ArgumentException);
}

TEST(ArgBundle, KindsDoNotConvert) {
  ArgBundle args;
  args.PutLong("l", 3);
  args.PutInt("i", 3);
  args.PutString("s", "3");
  EXPECT_THROW(args.GetInt("l", 0), System::InvalidCastException);
  EXPECT_THROW(args.GetFloat("i", 0), System::InvalidCastException);
  // The number 3 would fit a long without loss, so only the stored kind can cause this throw.
  EXPECT_THROW(args.GetLong("i", 0), System::InvalidCastException);
  EXPECT_THROW(args.GetBool("s", false), System::InvalidCastException);
}

TEST(ArgBundle, EnumerationsKeepTheirTypeAndAFourByteOneReadsAsItsNumber) {
  ArgBundle args;
  args.PutObject("k", Kind::B);
  args.PutObject("small", SmallKind::B);
  EXPECT_EQ(args.GetInt("k", 0), 7);
  EXPECT_EQ(args.GetObject("k").Get<Kind>(), Kind::B);
  EXPECT_THROW(args.GetInt("small", 0), System::InvalidCastException);
  EXPECT_EQ(args.GetObject("small").Get<SmallKind>(), SmallKind::B);
}

TEST(ArgBundle, ListenersCombineInOrderAndRemoveTheLastOccurrence) {
  ArgBundle args;
  std::vector<std::string> calls;
  const ArgBundle::Callback f = [&](const ArgBundle&) { calls.push_back("f"); };
  const ArgBundle::Callback g = [&](const ArgBundle&) { calls.push_back("g"); };
  args.AddListner("OnClose", f);
  args.AddListner("OnClose", g);
  // The lookup gives one callable that runs both listeners and hands each the bundle passed here.
  args.GetListner("OnClose")(args);
  EXPECT_EQ(calls, (std::vector<std::string>{"f", "g"}));

  calls.clear();
  args.RemoveListner("OnClose", f);
  args.GetListner("OnClose")(args);
  EXPECT_EQ(calls, std::vector<std::string>{"g"});
  args.RemoveListner("OnClose", g);
  // With its last listener removed, the entry reads as an empty callable, which tests false.
  EXPECT_FALSE(args.GetListner("OnClose"));
  // The key stays: a plain put still finds it taken.
  EXPECT_THROW(args.PutListner("OnClose", f), System::ArgumentException);
  args.PutListner("OnClose", g, true);
  EXPECT_TRUE(args.GetListner("OnClose"));
}

TEST(ArgBundle, CopyFillsOnlyAbsentKeys) {
  ArgBundle source;
  source.PutInt("a", 10);
  ArgBundle target;
  target.PutInt("a", 1);
  // The source has no "b" either, yet the target gains that key with an empty value, while its own
  // "a" stays 1 rather than becoming 10.
  target.Copy(source, {"a", "b"});
  EXPECT_EQ(target.GetInt("a", 0), 1);
  EXPECT_TRUE(target.ContainsKey("b"));
  EXPECT_FALSE(target.GetObject("b").HasValue());
}

TEST(ArgBundle, RemoveTakesValueAndListener) {
  ArgBundle args("k", int32_t{4});
  args.PutListner("k", [](const ArgBundle&) {});
  args.Remove("k");
  EXPECT_FALSE(args.ContainsKey("k"));
  EXPECT_FALSE(args.GetListner("k"));
  // Removing an unknown key has to pass quietly; a throw here would fail the test.
  args.Remove("absent");

  const ArgBundle made = ArgBundle::Create("MiniGame", int32_t{1});
  EXPECT_EQ(made.GetInt("MiniGame", 0), 1);
  int called = 0;
  const ArgBundle withListener("OnClose", [&](const ArgBundle&) { ++called; });
  withListener.GetListner("OnClose")(withListener);
  EXPECT_EQ(called, 1);
}

}  // namespace
