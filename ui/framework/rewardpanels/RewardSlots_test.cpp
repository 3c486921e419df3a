/*
 * Checks how rewards are drawn and laid out, running against a headless engine with a log capture.
 * The slot tests build a cell, give it named sprites, refresh it and compare the name of the
 * picture shown and the text. The remaining tests cover the label and sprite helpers, the index
 * lookup of a bundle container, and gift boxes filled from a bundle, including one with too few
 * cells.
 */
#include <gtest/gtest.h>

#include "foundation/core/TestLogCapture.h"
#include "foundation/data/DateUtils.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "ui/framework/rewardpanels/GiftBoxHelper.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/rewardpanels/RewardSlots.h"
#include "ui/framework/rewardpanels/testing/RewardTestSupport.h"

namespace Harrowind::TQV {
namespace {

using Engine::LogType;
using Testing::Keys;
using Testing::Named;
using Testing::TestGiftBox;

// The runtime is declared before the log capture, so it is constructed first and destroyed last;
// every test gets a fresh pair.
class RewardSlots : public ::testing::Test {
 protected:
  Engine::HeadlessRuntime runtime;
  Utilities::Testing::TestLogCapture log;

  // Builds a complete reward cell from the template, so the slot's image and text references are
  // already wired when a test calls Refresh.
  static UI::BundleItemSlot* Slot(const SpriteContainers& sprites) {
    Engine::GameObject* cell = RewardPanelTemplates::BuildRewardCell(nullptr, "Cell", {});
    auto* slot = cell->GetComponent<UI::BundleItemSlot>();
    slot->RewardIconSprites = sprites;
    return slot;
  }
  static std::string Shown(const UI::BundleItemSlot* slot) {
    // A slot without a sprite reads as "(none)", so a failed comparison prints a name instead of
    // dereferencing null.
    return slot->imgBundle->sprite ? slot->imgBundle->sprite->name : std::string("(none)");
  }
};

TEST_F(RewardSlots, CurrencyPictureByAmount) {
  // The amounts sit on both sides of the band edges: 49 still gives the plain code and 50 the
  // first prefix, 4999 gives "5000CO" and 5000 "1kCO", 9999 stays in that band and 10000 leaves
  // it.
  const struct {
    uint32_t amount;
    const char* label;
  } cases[] = {{49, "CO"}, {50, "100CO"}, {120, "500CO"}, {4999, "5000CO"}, {5000, "1kCO"}, {9999, "1kCO"}, {10000, "10kCO"}};
  for (const auto& c : cases) EXPECT_EQ(UI::BundleItemSlot::CurrencySpriteLabel("CO", c.amount), c.label) << c.amount;

  // A missing prefixed picture falls back to the plain code's.
  UI::BundleItemSlot* slot = Slot({Named({"CO", "5000CO"})});
  // 7000 lies in the "1kCO" band, and this container has no such picture.
  slot->Refresh("CO", 7000);
  EXPECT_EQ(Shown(slot), "CO");
  // 2500 asks for "5000CO", which the container does hold, so the same slot moves off the fallback
  // picture.
  slot->Refresh("CO", 2500);
  EXPECT_EQ(Shown(slot), "5000CO");
}

TEST_F(RewardSlots, BundleShowsItsItemItsChestOrItsCoins) {
  UI::BundleItemSlot* slot = Slot({Named({"chestbox", "HammerBooster", "500CO"})});
  Bundle three;
  three.CatalogItemId = "bundle.three";
  three.Items = std::vector<BundleItem>{{"a", "HammerBooster", 1, 0}, {"b", "SwapBooster", 2, 0}, {"c", "RowBooster", 1, 0}};
  slot->Refresh(&three);
  EXPECT_EQ(Shown(slot), "chestbox");
  EXPECT_EQ(slot->textLabel->text, "3 Items");  // the English text before the texts are loaded

  Bundle one;
  one.Items = std::vector<BundleItem>{{"a", "HammerBooster", 3, 0}};
  // The same slot is reused, so this also checks that the chest picture and the item count of the
  // previous bundle are replaced.
  slot->Refresh(&one);
  EXPECT_EQ(Shown(slot), "HammerBooster");
  EXPECT_EQ(slot->textLabel->text, "x3");

  Bundle coins;
  // 250 falls in the "500CO" band for the picture, while the text keeps the exact amount.
  coins.VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", 250}};
  slot->Refresh(&coins);
  EXPECT_EQ(Shown(slot), "500CO");
  EXPECT_EQ(slot->textLabel->text, "250");
}

TEST_F(RewardSlots, ItemLabelsCountOrDuration) {
  Engine::Text* label = Engine::CreateUiObject("Label")->gameObject()->AddComponent<Engine::Text>();
  BundleItemHelper::SetBundleItemLabel(BundleItem{"a", "HammerBooster", 3, 0}, label);
  EXPECT_EQ(label->text, "x3");
  // Two periods of 900 seconds give 1800; UsageCount is 0, so the period decides the label.
  BundleItemHelper::SetBundleItemLabel(BundleItem{"b", "UnlimitedLivesBooster", 0, 900}, label, 2);
  EXPECT_EQ(label->text, "<sprite=7>" + DateUtils::GetCompactReadableTimeDuration(1800));
  // With neither a count nor a period the label is set to empty, which also clears the duration
  // written just before.
  BundleItemHelper::SetBundleItemLabel(BundleItem{"c", "Nothing", 0, 0}, label);
  EXPECT_EQ(label->text, "");
  EXPECT_TRUE(BundleItemHelper::IsCurrencyTypeItem("HE"));
  // Currency codes are matched by exact case.
  EXPECT_FALSE(BundleItemHelper::IsCurrencyTypeItem("co"));
}

TEST_F(RewardSlots, SpriteLookupFallsBackAndNamesTheLastLabelTried) {
  // "B" and "chestbox" sit in the second container, so a hit proves that the search goes on past
  // the first one.
  const SpriteContainers containers = {Named({"A"}), Named({"B", "chestbox"})};
  EXPECT_EQ(SpriteHelper::GetSprite(containers, "B", "")->name, "B");
  EXPECT_EQ(SpriteHelper::GetSprite(containers, "gone", "chestbox")->name, "chestbox");
  EXPECT_EQ(SpriteHelper::GetSprite(containers, "gone", "also gone"), nullptr);
  EXPECT_TRUE(log.Has("'also gone' not found", LogType::Warning));
}

TEST_F(RewardSlots, SlotsByIndexCountChunksBeforeHolders) {
  auto* container = Engine::CreateUiObject("Container")->gameObject()->AddComponent<UI::UIBundleContainer>();
  for (int i = 0; i < 2; ++i) {
    // Each chunk is a component on a child object of its own, while the holders below are plain
    // values inside the container.
    auto* chunk = Engine::CreateUiObject("Chunk", container->transform())->gameObject()->AddComponent<UI::UIBundleSlotChunk>();
    chunk->chunk = UI::UIBundleContainer::Chunk{"chunk" + std::to_string(i), {Slot({}), Slot({})}};
    container->chunks.emplace_back(chunk);
  }
  for (int i = 0; i < 3; ++i) container->holders.push_back({"holder" + std::to_string(i), {Slot({})}});
  EXPECT_EQ(container->GetSlotsByIdx(1), &container->chunks[1]->chunk->items);
  // Index 2 is past the two chunks and gives holders[2], not holders[0]: the index is not reduced
  // by the number of chunks.
  EXPECT_EQ(container->GetSlotsByIdx(2), &container->holders[2].items);
  EXPECT_EQ(container->GetSlotsByIdx(3), nullptr);
  EXPECT_EQ(container->GetSlotsByIdx(-1), nullptr);
  EXPECT_EQ(container->GetChunk("holder1"), &container->holders[1]);
}

TEST_F(RewardSlots, GiftBoxRowFitsItemsCoinsAndHearts) {
  TestGiftBox* box = TestGiftBox::Build(5);
  Bundle bundle;
  bundle.Items = std::vector<BundleItem>{{"a", "HammerBooster", 1, 0}, {"b", "UnlimitedLivesBooster", 0, 3600}};
  bundle.VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", 100}, {"HE", 2}, {"ST", 50}};
  std::vector<RewardObject> objects;
  GiftBoxHelper::Initialize(box, bundle, {Named({"HammerBooster", "CO", "HE"})}, objects);
  // The row at index n holds n + 1 rewards, so two items, CO and HE use combos[3].
  EXPECT_TRUE(box->combos[3]->activeSelf());  // four rewards: stars are not shown in a box
  EXPECT_EQ(Keys(objects), (std::vector<std::string>{"HammerBooster", "UnlimitedLivesBooster", "CO", "HE"}));
  // The object recorded for the unlimited lives item is the cell's "Heart" view, not one named
  // after a picture.
  EXPECT_EQ(objects[1].second->name, "Heart");
  EXPECT_EQ(objects[2].second->name, "CO");
  const auto& cells = box->combos[3]->GetComponent<GiftCombo>()->rewards;
  EXPECT_EQ(cells[2].giftCount->text, "100");
  EXPECT_EQ(cells[3].giftImage->sprite->name, "HE");
  EXPECT_EQ(Keys(box->objects), Keys(objects));

  // Stars alone beside an item: the item only.
  TestGiftBox* small = TestGiftBox::Build(5);
  Bundle starred;
  starred.Items = std::vector<BundleItem>{{"a", "HammerBooster", 1, 0}};
  starred.VirtualCurrencies = std::map<std::string, uint32_t>{{"ST", 50}};
  std::vector<RewardObject> few;
  GiftBoxHelper::Initialize(small, starred, {}, few);
  EXPECT_EQ(Keys(few), (std::vector<std::string>{"HammerBooster"}));
  EXPECT_TRUE(small->combos[0]->activeSelf());
}

// Two items and one currency need three cells, but the largest row has two. Items are placed
// before currencies, so both items get a cell and CO is reported in the log instead.
TEST_F(RewardSlots, GiftBoxWithTooFewCellsFillsThoseThereAre) {
  TestGiftBox* box = TestGiftBox::Build(2);  // no row for three
  Bundle bundle;
  bundle.Items = std::vector<BundleItem>{{"a", "HammerBooster", 1, 0}, {"b", "SwapBooster", 1, 0}};
  bundle.VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", 100}};
  std::vector<RewardObject> objects;
  GiftBoxHelper::Initialize(box, bundle, {}, objects);
  EXPECT_EQ(Keys(objects), (std::vector<std::string>{"HammerBooster", "SwapBooster"}));
  EXPECT_TRUE(log.Has("[Rewards] no gift cell for CO", LogType::Error));
}

}  // namespace
}  // namespace Harrowind::TQV
