/*
 * Counts the slots a bundle needs, picks the row with that many, switches it on and fills it with
 * items first, then "CO", then "HE". The public methods mostly differ in where the row comes from
 * and in whether the filled slots join a fly list. SlotCount and Fill have to agree on what takes
 * a slot, because Fill goes through the row without checking its length. Sticker bundles are laid
 * out by GiftBoxHelper instead, and the objects it shows are then added to the box's fly list.
 */
#include "rewards/EnableNumberOfRewardItems.h"

#include "foundation/data/DateUtils.h"
#include "platform/engine/Debug.h"
#include "rewards/GiftBox.h"
#include "rewards/RewardGiftBox.h"
#include "rewards/SelectGiftBox.h"
#include "session/hub/GameManager.h"
#include "foundation/assets/SpritesContainer.h"
#include "ui/framework/rewardpanels/GiftBoxHelper.h"

namespace Harrowind::TQV {

namespace {

// A missing manager or sprite container gives null without a warning; a missing label gives null
// and logs it.
std::shared_ptr<const Engine::Sprite> Sprite(const std::string& label) {
  const GameManager* manager = GameManager::Instance();
  if (manager == nullptr || !manager->boosterSprites) return nullptr;
  auto sprite = manager->boosterSprites->GetSpriteByLabel(label);
  if (!sprite) Engine::Debug::LogWarning("[Rewards] no sprite " + label);
  return sprite;
}

uint32_t Currency(const Bundle& bundle, const char* code) {
  if (!bundle.VirtualCurrencies) return 0;
  const auto found = bundle.VirtualCurrencies->find(code);
  return found != bundle.VirtualCurrencies->end() ? found->second : 0;
}

// Looks for the entry, not its amount: a "CO" of 0 still takes a slot and shows "0".
bool Has(const Bundle& bundle, const char* code) {
  return bundle.VirtualCurrencies && bundle.VirtualCurrencies->contains(code);
}

size_t ItemCount(const Bundle& bundle) { return bundle.Items ? bundle.Items->size() : 0; }

// Without an amount the label keeps the text it had. The picture is switched on because a
// "daily.bad" hint switches it off.
void Show(GiftReward& slot, const std::string& label, const std::optional<std::string>& amount) {
  if (slot.giftImage) {
    slot.giftImage->sprite = Sprite(label);
    slot.giftImage->SetEnabled(true);
  }
  if (slot.giftCount && amount) slot.giftCount->text = *amount;
}

Engine::GameObject* SlotObject(const GiftReward& slot) {
  return slot.giftImage ? slot.giftImage->transform()->parent()->gameObject() : nullptr;
}

GiftCombo* Row(Engine::GameObject* row) { return row != nullptr ? row->GetComponent<GiftCombo>() : nullptr; }

// The row for the bundle's slot count, shown; none for 0 or more than 5, or a missing row.
template <typename Box>
GiftCombo* PickRow(const Bundle& bundle, const Box& box) {
  const int32_t total = EnableNumberOfRewardItems::SlotCount(bundle);
  if (total < 1 || total > 5) {
    Engine::Debug::LogWarning("[Rewards] no row for " + std::to_string(total) + " rewards");
    return nullptr;
  }
  Engine::GameObject* object = box.combo(total);
  GiftCombo* row = Row(object);
  // A row with spare slots is accepted, a shorter one is not, since Fill would run past its end.
  // The row is shown only after this check.
  if (row == nullptr || static_cast<int32_t>(row->rewards.size()) < total) return nullptr;
  object->SetActive(true);
  return row;
}

}  // namespace

// An item takes one slot whatever its count: two items with "CO" and "HE" need four. Other
// currency codes take none, and Fill leaves them out as well.
int32_t EnableNumberOfRewardItems::SlotCount(const Bundle& bundle) {
  return static_cast<int32_t>(ItemCount(bundle)) + (Has(bundle, "CO") ? 1 : 0) + (Has(bundle, "HE") ? 1 : 0);
}

std::optional<std::string> EnableNumberOfRewardItems::ItemAmount(const BundleItem& item) {
  std::optional<std::string> text;
  if (item.UsageCount != 0) text = std::to_string(item.UsageCount);
  // A period replaces a count.
  if (item.UsagePeriod != 0)
    text = "<sprite=7>" + DateUtils::GetCompactReadableTimeDuration(static_cast<int32_t>(item.UsagePeriod), 2);
  return text;
}

void EnableNumberOfRewardItems::Fill(GiftCombo& row, const Bundle& bundle, FlyList* fly, bool chest) {
  size_t slot = 0;
  const auto take = [&](const std::string& label, const std::optional<std::string>& amount, const char* name) {
    GiftReward& reward = row.rewards[slot++];
    Show(reward, label, amount);
    Engine::GameObject* object = SlotObject(reward);
    // Without a fly list the slots are filled but keep their names, and so do slots taken with a
    // null name.
    if (fly == nullptr || object == nullptr) return;
    fly->emplace_back(object);
    if (name != nullptr) object->name = name;
  };
  for (size_t i = 0; i < ItemCount(bundle); ++i) {
    const BundleItem& item = (*bundle.Items)[i];
    take(item.ItemClass, ItemAmount(item), !chest && item.ItemClass == "UnlimitedLivesBooster" ? "Heart" : nullptr);
  }
  if (Has(bundle, "CO")) take("CO", std::to_string(Currency(bundle, "CO")), "CO");
  if (Has(bundle, "HE")) take("HE", std::to_string(Currency(bundle, "HE")), chest ? "Heart" : nullptr);
}

void EnableNumberOfRewardItems::EnableRewardItems(const Bundle& bundle, GiftBox* giftBox) {
  if (giftBox == nullptr) return;
  if (GiftCombo* row = PickRow(bundle, *giftBox)) Fill(*row, bundle, &giftBox->rewardItems);
}

void EnableNumberOfRewardItems::EnableRewardItems(const Bundle& bundle, SelectGiftBox* giftBox) {
  if (giftBox == nullptr) return;
  GiftCombo* row = PickRow(bundle, *giftBox);
  if (row == nullptr) return;
  Fill(*row, bundle, &giftBox->rewardItems);
  giftBox->selectedCombo = row;
}

void EnableNumberOfRewardItems::EnableRewardHints(const Bundle& bundle, SelectGiftBox* giftBox) {
  if (giftBox == nullptr) return;
  // The bad prize is known by its id before any counting, so its contents don't matter: the first
  // slot shows the special item with no picture and an empty count.
  if (bundle.CatalogItemId == "daily.bad") {
    GiftCombo* row = Row(giftBox->showHint1.get());
    if (row == nullptr || row->rewards.empty()) return;
    giftBox->showHint1->SetActive(true);
    GiftReward& first = row->rewards.front();
    if (first.giftImage) first.giftImage->SetEnabled(false);
    if (first.specilItem) first.specilItem->SetActive(true);
    if (first.giftCount) first.giftCount->text = "";
    giftBox->selectedCombo = row;
    return;
  }
  const int32_t total = SlotCount(bundle);
  // A total other than 1 or 2 gives no object, and the method then returns with nothing changed; a
  // bundle of four slots gets no hint.
  Engine::GameObject* object = total == 1 ? giftBox->showHint1.get() : total == 2 ? giftBox->showHint2.get() : nullptr;
  GiftCombo* row = Row(object);
  if (row == nullptr || static_cast<int32_t>(row->rewards.size()) < total) return;
  object->SetActive(true);
  Fill(*row, bundle, nullptr);
  giftBox->selectedCombo = row;
}

void EnableNumberOfRewardItems::GetRewardSprites(const Bundle& bundle, RewardGiftBox* giftBox) {
  // A bundle with "CO" alone has one slot and shows; with "CO" and "HE" it has two, and the box is
  // left as it was.
  if (giftBox == nullptr || !giftBox->combo1 || giftBox->combo1->rewards.empty() || SlotCount(bundle) != 1) return;
  giftBox->combo1->gameObject()->SetActive(true);
  Fill(*giftBox->combo1, bundle, nullptr);
}

Engine::GameObject* EnableNumberOfRewardItems::SetRewardSprite(const Bundle& bundle, const std::array<Engine::GameObject*, 5>& rows,
                                                               FlyList& fly) {
  // Gives the array the combo(count) that PickRow calls. A count of 3 reads rows[2], and PickRow
  // has already kept the count within 1 to 5.
  struct Rows {
    const std::array<Engine::GameObject*, 5>& rows;
    Engine::GameObject* combo(int32_t count) const { return rows[static_cast<size_t>(count - 1)]; }
  };
  GiftCombo* row = PickRow(bundle, Rows{rows});
  if (row == nullptr) return nullptr;
  Fill(*row, bundle, &fly, true);
  return row->gameObject();
}

void EnableNumberOfRewardItems::EnableRewardItems(Engine::GameObject* container, const SpriteContainers& sprites,
                                                  const Bundle& bundle, const CollectibleViewModel::ItemView* sticker,
                                                  int32_t stickerTier, GiftBox* giftBox) {
  if (giftBox == nullptr) return;
  GiftBoxHelper::InitializeStickerBundle(container, bundle, sprites, sticker, stickerTier, giftBox->rewardObjects);
  // Adds to rewardItems without emptying it, and passes over entries that have no object.
  for (const RewardObject& shown : giftBox->rewardObjects)
    if (shown.second) giftBox->rewardItems.push_back(shown.second);
}

void EnableNumberOfRewardItems::EnableRewardItems(Engine::GameObject* container, const SpriteContainers& sprites,
                                                  const Bundle& bundle, const CollectibleViewModel::ItemView* sticker,
                                                  int32_t stickerTier, SelectGiftBox* giftBox) {
  if (giftBox == nullptr) return;
  GiftBoxHelper::InitializeStickerBundle(container, bundle, sprites, sticker, stickerTier, giftBox->rewardObjects);
  for (const RewardObject& shown : giftBox->rewardObjects)
    if (shown.second) giftBox->rewardItems.push_back(shown.second);
}

}  // namespace Harrowind::TQV
