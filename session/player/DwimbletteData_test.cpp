/*
 * Pins the exact JSON text of a new wardrobe, the round trip of a saved one and the fall-back to
 * the defaults.
 */
#include "session/player/DwimbletteData.h"

#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

TEST(DwimbletteData, ANewWardrobeSavesTheDefaultClothes) {
  DwimbletteData wardrobe;
  // A new wardrobe has no clothes chosen, so this first Save is what creates the defaults.
  EXPECT_EQ(wardrobe.Save().dump(), R"({"c":[0,1,-1,4,5],"u":[],"p":[true,true,true,true,true,true]})");
  // Saving again makes no second set.
  EXPECT_EQ(wardrobe.Save()["p"].size(), 6u);
}

TEST(DwimbletteData, LoadReadsTheListsOrMakesTheDefaults) {
  DwimbletteData wardrobe;
  const Json saved = Json::parse(R"({"c": [3, 2.7, -1], "u": [true, false], "p": [false]})");
  wardrobe.Load(&saved);
  EXPECT_EQ(wardrobe.Clothes, (std::vector<int32_t>{3, 2, -1}));
  EXPECT_EQ(wardrobe.Unlocked, (std::vector<bool>{true, false}));
  EXPECT_EQ(wardrobe.Purchased, (std::vector<bool>{false}));
  // The id read from 2.7 is written back as 2.
  EXPECT_EQ(wardrobe.Save(), Json::parse(R"({"c": [3, 2, -1], "u": [true, false], "p": [false]})"));

  for (const char* text : {"{}", R"({"u": [true]})", "null"}) {
    DwimbletteData fresh;
    const Json node = Json::parse(text);
    // The text "null" stands for a null node pointer here, not for a JSON null.
    fresh.Load(text == std::string("null") ? nullptr : &node);
    EXPECT_EQ(fresh.Clothes, DwimbletteData::DefaultClothes) << text;
    EXPECT_EQ(fresh.Purchased.size(), 6u) << text;
  }
  // Loads of saves without clothes keep six bought, not six more each time.
  const Json none = Json::parse(R"({"u": [true]})");
  // The wardrobe still holds the list loaded above with a single false flag, which the defaults
  // must replace.
  wardrobe.Load(&none);
  wardrobe.Load(&none);
  EXPECT_EQ(wardrobe.Purchased, std::vector<bool>(6, true));
}

}  // namespace
