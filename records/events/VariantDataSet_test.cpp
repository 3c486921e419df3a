/*
 * Exercises the variant map from single values up to whole saved records. The first tests cover
 * the typed views and the map operations, the next two the map and flat JSON forms, and the last
 * one the path from Accumulate through Save to an installed writer. That writer is shared state,
 * so the last test removes it again before it ends.
 */
#include "records/events/VariantDataSet.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/core/TestLogCapture.h"

namespace Harrowind::TQV {
namespace {

using Utilities::Testing::TestLogCapture;

TEST(Variant, TypedViewsReadTheTextEachTime) {
  TestLogCapture log;
  // Each view parses the text by its own rules: "true" is a set flag but the whole number 0, "-3"
  // is a whole number but a cleared flag, and "7.9" loses its fraction.
  const struct {
    const char* text;
    bool flag;
    int32_t whole;
  } cases[] = {{"1", true, 1},      {"true", true, 0},  {"TRUE", true, 0}, {" False ", false, 0},
               {"0", false, 0},     {"abc", false, 0},  {"", false, 0},    {"2", true, 2},
               {"7.9", true, 7},    {"-3", false, -3}};
  for (const auto& c : cases) {
    const Variant v{c.text};
    EXPECT_EQ(v.asBool(), c.flag) << c.text;
    EXPECT_EQ(v.asInt(), c.whole) << c.text;
  }
  Variant v;
  v.SetasBool(true);
  EXPECT_EQ(v.val, "1");
  // Too large for 32 bits, so this value passes only if the long view keeps 64 bits.
  v.SetasLong(5'000'000'000);
  EXPECT_EQ(v.asLong(), 5'000'000'000);
  v.SetasFloat(1.5f);
  EXPECT_EQ(v.val, "1.5");
  EXPECT_FLOAT_EQ(v.asFloat(), 1.5f);
}

TEST(VariantData, LookUpsCompareAndCopies) {
  VariantData a;
  // With false, the look-up returns null and adds no key, which the next check confirms.
  EXPECT_EQ(a.GetVariable("x", false), nullptr);
  EXPECT_FALSE(a.hasKey("x"));
  a["x"];  // reading through the indexer creates the key
  EXPECT_TRUE(a.hasKey("x"));
  EXPECT_EQ(a["x"].val, "");

  VariantData one, other;
  one["a"].val = "1";
  other["b"].val = "1";
  // Both maps hold one entry with the same value, so only comparing the keys tells them apart.
  EXPECT_FALSE(one.Equals(&other));
  EXPECT_FALSE(one.Equals(nullptr));
  VariantData ab, ba;
  ab["a"].val = "1";
  ab["b"].val = "2";
  ba["b"].val = "2";
  ba["a"].val = "1";
  // The same pairs added in another order are still equal.
  EXPECT_TRUE(ab.Equals(&ba));

  VariantData merged;
  merged["keep"].val = "k";
  merged["a"].val = "old";
  merged.Merge(ab);
  // Merge overwrites "a", adds "b" and leaves "keep", which the other map lacks.
  EXPECT_EQ(merged.contents(), (std::vector<std::string>{"a", "b", "keep"}));
  EXPECT_EQ(merged["a"].val, "1");
  merged.Copy(ab);
  EXPECT_TRUE(merged.Equals(&ab));
  merged["a"].val = "changed";  // copies share no values
  EXPECT_EQ(ab["a"].val, "1");
  // A copy that cleared its target before reading the source would lose both entries here.
  merged.Copy(merged);
  EXPECT_EQ(merged.saveData.size(), 2u);
  merged.ClearExcept({"b"});
  EXPECT_EQ(merged.contents(), (std::vector<std::string>{"b"}));
}

TEST(VariantDataSet, ReadsTheMapFormAndKeepsItsContentsOnABadText) {
  TestLogCapture log;
  TrackingDataSet tracking;
  EXPECT_EQ(tracking.header, "Tracking");
  tracking["old"].val = "1";
  EXPECT_TRUE(tracking.Deserialize(R"({"Serums":{"val":"12"},"rev":{"val":3},"bare":{}})"));
  // A good read replaces the contents, so "old" is gone. The number 3 becomes text, and "bare"
  // gets its key even without a "val".
  EXPECT_EQ(tracking.contents(), (std::vector<std::string>{"Serums", "bare", "rev"}));
  EXPECT_EQ(tracking["rev"].val, "3");
  // An array, a cut-off text and the flat form are each refused, and the earlier contents must
  // survive.
  for (const char* bad : {"[1]", "{", R"({"Serums":"12"})"}) {
    EXPECT_FALSE(tracking.Deserialize(bad)) << bad;
    EXPECT_EQ(tracking["Serums"].val, "12") << bad;
  }
  EXPECT_TRUE(tracking.Deserialize(""));
  EXPECT_EQ(tracking.saveData.size(), 3u);
  // One logged exception for each of the three refused texts.
  EXPECT_EQ(log.Count(Engine::LogType::Exception), 3u);
  EXPECT_TRUE(log.Has("Could not read Tracking", Engine::LogType::Warning));

  VariantDataSet copy("Tracking");
  EXPECT_TRUE(copy.Deserialize(tracking.Serialize()));
  EXPECT_TRUE(copy.Equals(&tracking));
}

TEST(VariantDataSet, TheWrapperWritesTheFlatFormAndReadsBothForms) {
  TestLogCapture log;
  VariantDataSetWrapper bonus;
  EXPECT_EQ(bonus.header, "bonusLv");
  bonus["Curr"].val = "12";
  bonus["quote"].val = "a \"b\"";
  EXPECT_EQ(bonus.Serialize(), R"({"Curr":"12","quote":"a \"b\""})");
  VariantDataSetWrapper read;
  EXPECT_TRUE(read.Deserialize(bonus.Serialize()));
  EXPECT_TRUE(read.Equals(&bonus));
  // As earlier builds saved it.
  EXPECT_TRUE(read.Deserialize(R"({"Curr":{"val":"7"}})"));
  EXPECT_EQ(read["Curr"].val, "7");
  EXPECT_FALSE(read.Deserialize("{broken"));
  EXPECT_EQ(read["Curr"].val, "7");
  // A record in the flat form does not read as the map form.
  VariantDataSet mapForm("bonusLv");
  // The base class reads without the flag that the wrapper passes, so a bare text where it expects
  // an object with "val" is refused.
  EXPECT_FALSE(mapForm.Deserialize(bonus.Serialize()));
}

TEST(VariantDataSet, SaveWritesTheWholeRecordThroughTheWriter) {
  std::vector<std::pair<std::string, std::string>> writes;
  bool answer = true;
  // The lambda holds references to this test's locals, but the installed writer is static and
  // outlives them; the SetWriter({}) below must therefore stay.
  VariantDataSet::SetWriter([&](const std::string& key, const std::string& text, std::function<void(bool)> done) {
    writes.emplace_back(key, text);
    if (done) done(answer);
  });
  TrackingDataSet tracking;
  // Without the save flag only the map in memory changes, so the single write that follows carries
  // 2 + 3 = 5.
  tracking.Accumulate("Serums", 2, false);
  tracking.Accumulate("Serums", 3, true);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0], (std::pair<std::string, std::string>{"Tracking", R"({"Serums":{"val":"5"}})"}));
  std::vector<bool> saved;
  answer = false;
  tracking.Save([&](bool written) { saved.push_back(written); });
  VariantDataSet::SetWriter({});
  tracking.Save([&](bool written) { saved.push_back(written); });
  // The first false is the writer's own answer, the second comes from Save finding no writer. Only
  // the first attempt reached the writer, which brings the writes to 2.
  EXPECT_EQ(saved, (std::vector<bool>{false, false}));
  EXPECT_EQ(writes.size(), 2u);
}

}  // namespace
}  // namespace Harrowind::TQV
