/*
 * Puts a bundle's contents into ready-made views and records those views under their type keys.
 * Initialize picks a gift-box row by the number of rewards and walks its cells with one running
 * index. InitializeStickerBundle instead looks up named slot groups in a container and fills them
 * in the order items, sticker, currencies, avatars; where the avatars go depends on where the
 * currencies stopped. Both add to the caller's rewardObjects without clearing it.
 */
#include "ui/framework/rewardpanels/GiftBoxHelper.h"

#include <string>

#include "foundation/core/PrefabManager.h"
#include "foundation/data/ConvertHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Templates.h"
#include "ui/framework/actions/ActionNodeContainer.h"

namespace Harrowind::TQV {

namespace {

// The picture sits inside the cell, so its parent is what gets listed and renamed. A picture with
// no parent stands for the cell itself.
Engine::GameObject* CellObject(const GiftReward& cell) {
  if (!cell.giftImage) return nullptr;
  Engine::Transform* parent = cell.giftImage->transform()->parent();
  return parent != nullptr ? parent->gameObject() : cell.giftImage->gameObject();
}

// The cell for the next reward, or none (logged) when the row has run out of cells.
const GiftReward* NextCell(const GiftCombo& combo, size_t index, const std::string& what) {
  // The callers raise the index whether or not a cell is found, so seven rewards on a row of five
  // cells log two errors and the loops still run to their end.
  if (index < combo.rewards.size()) return &combo.rewards[index];
  Engine::Debug::LogError("[Rewards] no gift cell for " + what);
  return nullptr;
}

void Fill(const GiftReward& cell, std::shared_ptr<const Engine::Sprite> sprite, const std::string& count) {
  if (cell.giftImage) cell.giftImage->sprite = std::move(sprite);
  if (cell.giftCount) cell.giftCount->text = count;
}

// Spawns the avatar's picture from the template manager, else from the registered templates.
Engine::GameObject* SpawnAvatar(Engine::Transform* parent) {
  // A manager without the group is passed over just like a missing manager. If neither source
  // knows the name the result is null, which the caller tests before it looks for the icon.
  if (auto* prefabs = Utilities::PrefabManager::Instance(); prefabs != nullptr && prefabs->FindGroup("AvatarReward") != nullptr)
    return prefabs->Spawn("AvatarReward", parent, Utilities::SpawnOption::None);
  return Engine::Templates::Has("AvatarReward") ? Engine::Object::Instantiate(std::string("AvatarReward"), parent) : nullptr;
}

}  // namespace

UI::UIBundleContainer* GiftBoxHelper::Initialize(IGiftBox* giftBox, const Bundle& bundle, const SpriteContainers& sprites,
                                                 std::vector<RewardObject>& rewardObjects) {
  if (giftBox == nullptr) return nullptr;
  const size_t items = bundle.Items ? bundle.Items->size() : 0;
  Engine::Debug::Log("Items Count Bonus" + std::to_string(items));
  const auto* currencies = bundle.VirtualCurrencies ? &*bundle.VirtualCurrencies : nullptr;
  // The key alone decides: a currency listed with amount 0 still counts and takes a cell.
  const bool coins = currencies != nullptr && currencies->contains("CO");
  const bool hearts = currencies != nullptr && currencies->contains("HE");
  const int32_t total = static_cast<int32_t>(items) + (coins ? 1 : 0) + (hearts ? 1 : 0);

  GiftCombo* combo = nullptr;
  Engine::GameObject* comboObject = nullptr;
  // Three items and coins make a total of 4, so combo(4) is tried first, then 3, 2 and 1 until a
  // row with a GiftCombo turns up. More than five rewards start at 5. A total of 0 skips the loop
  // and no row is shown.
  for (int32_t n = std::min(total, 5); n >= 1 && combo == nullptr; --n) {
    comboObject = giftBox->combo(n);
    if (comboObject != nullptr) combo = comboObject->GetComponent<GiftCombo>();
  }
  std::vector<RewardObject>& boxObjects = giftBox->boxRewardObjects();
  if (combo != nullptr) {
    comboObject->SetActive(true);
    size_t cellIndex = 0;
    for (const BundleItem& item : bundle.Items ? *bundle.Items : std::vector<BundleItem>{}) {
      const GiftReward* cell = NextCell(*combo, cellIndex++, item.ItemClass);
      if (cell == nullptr || !cell->giftImage) continue;
      Engine::GameObject* cellObject = CellObject(*cell);
      boxObjects.emplace_back(item.ItemClass, cellObject);
      cell->giftImage->sprite = SpriteHelper::GetSprite(sprites, item.ItemClass, "");
      BundleItemHelper::SetBundleItemLabel(item, cell->giftCount.get());
      if (item.ItemClass == "UnlimitedLivesBooster") cellObject->name = "Heart";
    }
    // Coins come before hearts, going on from the index the items left; other currency codes get
    // no cell here.
    for (const char* code : {"CO", "HE"}) {
      if (currencies == nullptr || !currencies->contains(code)) continue;
      const GiftReward* cell = NextCell(*combo, cellIndex++, code);
      if (cell == nullptr || !cell->giftImage) continue;
      Engine::GameObject* cellObject = CellObject(*cell);
      Fill(*cell, SpriteHelper::GetSprite(sprites, code, ""), std::to_string(currencies->at(code)));
      boxObjects.emplace_back(code, cellObject);
      if (std::string(code) == "CO") cellObject->name = "CO";
    }
  }
  // The box's whole list is copied, so entries it held before this call come along too.
  rewardObjects.insert(rewardObjects.end(), boxObjects.begin(), boxObjects.end());
  return giftBox->boxObject()->GetComponentInChildren<UI::UIBundleContainer>(true);
}

UI::UIBundleContainer* GiftBoxHelper::InitializeStickerBundle(IGiftBox* giftBox, const Bundle& bundle,
                                                              const SpriteContainers& sprites,
                                                              const CollectibleViewModel::ItemView* sticker,
                                                              int32_t stickerTier, std::vector<RewardObject>& rewardObjects) {
  if (giftBox == nullptr) return nullptr;
  return InitializeStickerBundle(giftBox->rewardPanelObject(), bundle, sprites, sticker, stickerTier, rewardObjects);
}

UI::UIBundleContainer* GiftBoxHelper::InitializeStickerBundle(Engine::GameObject* root, const Bundle& bundle,
                                                              const SpriteContainers& sprites,
                                                              const CollectibleViewModel::ItemView* sticker,
                                                              int32_t stickerTier, std::vector<RewardObject>& rewardObjects) {
  if (root == nullptr) return nullptr;
  auto* container = root->GetComponentInChildren<UI::UIBundleContainer>(true);
  if (container == nullptr) return nullptr;
  // The names are keys that the container's builder must match exactly; BuildStickerGroups calls
  // its item row "5 items".
  UI::UIBundleContainer::Chunk* itemGroup = container->GetChunk("5 items");
  if (itemGroup == nullptr) itemGroup = container->GetChunk("4 items");
  if (itemGroup == nullptr) {
    // A container without item slots cannot show the bundle.
    Engine::Debug::LogError("[Rewards] sticker bundle container has no item slots");
    return container;
  }
  // Toggle(false) comes before the filling, so that the SetActive(true) calls below have the last
  // word on the slots in use.
  itemGroup->Toggle(false);
  container->gameObject()->SetActive(true);
  container->Toggle(false);

  size_t j = 0;
  for (const BundleItem& item : bundle.Items ? *bundle.Items : std::vector<BundleItem>{}) {
    // Items beyond the last slot are left out without a log entry. A null slot uses up its item as
    // well, since j has already moved on.
    if (j >= itemGroup->items.size()) break;
    UI::BundleItemSlot* slot = itemGroup->items[j].get();
    ++j;
    if (slot == nullptr) continue;
    slot->gameObject()->SetActive(true);
    if (slot->imgBundle) slot->imgBundle->sprite = SpriteHelper::GetSprite(sprites, item.ItemClass, "");
    BundleItemHelper::SetBundleItemLabel(item, slot->textLabel.get());
    rewardObjects.emplace_back(item.ItemClass, slot->gameObject());
  }

  UI::UIBundleContainer::Chunk* stickerGroup = container->GetChunk("Sticker");
  UI::BundleItemSlot* stickerSlot =
      stickerGroup != nullptr && !stickerGroup->items.empty() ? stickerGroup->items.front().get() : nullptr;
  if (stickerSlot != nullptr) {
    if (sticker == nullptr || sticker->itemId.empty()) {
      stickerSlot->gameObject()->SetActive(false);
    } else {
      // The entry is made before the picture is asked for, so a sticker without an asset is still
      // listed, while its slot is not switched on here.
      rewardObjects.emplace_back("Sticker", stickerSlot->gameObject());
      if (auto picture = sticker->GetAsset()) {
        if (stickerSlot->imgBundle) stickerSlot->imgBundle->sprite = picture;
        stickerSlot->gameObject()->SetActive(true);
      }
      // Despite its name, premiumStickerMaterial holds an optional colour, which tints the picture
      // from tier 1 up.
      if (stickerTier >= 1 && container->premiumStickerMaterial && stickerSlot->imgBundle)
        stickerSlot->imgBundle->color = *container->premiumStickerMaterial;
    }
  }

  UI::UIBundleContainer::Chunk* lastGroup = nullptr;
  size_t k = 0;
  if (bundle.VirtualCurrencies) {
    for (const auto& [code, amount] : *bundle.VirtualCurrencies) {
      // k counts the shown currencies across the groups: with CO and then HE, coins use slot 0 of
      // CO and hearts slot 1 of HE. lastGroup is set before the checks, so the last code decides
      // where avatars go even if it showed nothing itself.
      lastGroup = container->GetChunk(code);
      if (lastGroup == nullptr || k >= lastGroup->items.size()) continue;
      UI::BundleItemSlot* slot = lastGroup->items[k].get();
      if (slot == nullptr) continue;
      slot->gameObject()->SetActive(true);
      if (slot->imgBundle) slot->imgBundle->sprite = SpriteHelper::GetSprite(sprites, code, "");
      if (slot->textLabel) slot->textLabel->text = ConvertHelper::AmountToString(amount);
      rewardObjects.emplace_back(code, slot->gameObject());
      ++k;
    }
  } else {
    lastGroup = stickerGroup;
  }

  const std::vector<BundleItem>* avatars = bundle.avatarItems();
  if (avatars != nullptr && lastGroup != nullptr) {
    // Avatars go on where the currencies stopped: after coins alone k is 1, so the first avatar
    // takes slot 1 of CO. Without currencies the sticker group is used from its first slot.
    size_t index = bundle.VirtualCurrencies ? k : 0;
    for (const BundleItem& avatar : *avatars) {
      if (index >= lastGroup->items.size()) break;
      UI::BundleItemSlot* slot = lastGroup->items[index++].get();
      if (slot == nullptr) continue;
      slot->gameObject()->SetActive(true);
      if (slot->imgBundle) {
        // Just the image component is switched off; its object stays as the parent of the spawned
        // picture.
        slot->imgBundle->SetEnabled(false);
        if (Engine::GameObject* picture = SpawnAvatar(slot->imgBundle->transform())) {
          if (auto* nodes = picture->GetComponent<ActionNodeContainer>()) {
            if (auto* icon = nodes->GetNode("Icon")) {
              if (auto* image = icon->gameObject()->GetComponent<Engine::Image>())
                image->sprite = SpriteHelper::GetSprite(sprites, avatar.ItemClass, "");
            }
          }
        }
      }
      BundleItemHelper::SetBundleItemLabel(avatar, slot->textLabel.get());
      rewardObjects.emplace_back(avatar.ItemClass, slot->gameObject());
    }
  }
  return container;
}

}  // namespace Harrowind::TQV
