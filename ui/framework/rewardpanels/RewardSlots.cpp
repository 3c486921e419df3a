/*
 * Puts pictures and texts into reward cells and finds the cells in their groups. The Refresh
 * overloads of BundleItemSlot turn a bundle, item or currency into a sprite label and a text, the
 * wider ones passing on to the narrower. UIBundleContainer looks groups up by label or index,
 * trying its chunk components before its plain holders. Pictures and labels are tested before they
 * are written, so a cell may lack either.
 */
#include "ui/framework/rewardpanels/RewardSlots.h"

#include <algorithm>

#include "foundation/data/ConvertHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/RectTransform.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"

namespace Harrowind::TQV::UI {

// A null sprite is written too and clears the picture, unlike in UIBannerTitle::SetImage.
void UIImageTextHolder::SetImage(std::shared_ptr<const Engine::Sprite> sprite) {
  if (imgBundle) imgBundle->sprite = std::move(sprite);
}

void UIImageTextHolder::SetText(const std::string& text) {
  if (textLabel) textLabel->text = text;
}

// Items win over currencies: one item plus 500 CO shows just the item, and five items show a chest
// picture with "5 Items". A bundle with neither leaves the cell as it was.
void BundleItemSlot::Refresh(const Bundle* bundle) {
  if (bundle == nullptr) return;
  const size_t items = bundle->Items ? bundle->Items->size() : 0;
  if (items == 1) {
    Refresh(bundle->Items->front());
    return;
  }
  if (items >= 2) {
    SetImage(SpriteHelper::GetSprite(RewardIconSprites, bundle->CatalogItemId, "chestbox"));
    // The English word stays when there is no GameManager or it has no text for the id.
    std::string word = "Items";
    if (GameManager* manager = GameManager::Instance()) word = manager->GetlocalizeString("id_ui_94").value_or(word);
    SetText(std::to_string(items) + " " + word);
    return;
  }
  if (bundle->VirtualCurrencies) Refresh(*bundle->VirtualCurrencies);
}

void BundleItemSlot::Refresh(const BundleItem& item) {
  SetImage(SpriteHelper::GetSprite(RewardIconSprites, item.ItemClass, ""));
  BundleItemHelper::SetBundleItemLabel(item, textLabel.get());
}

void BundleItemSlot::Refresh(const BundleItem& item, int32_t count) {
  SetImage(SpriteHelper::GetSprite(RewardIconSprites, item.ItemClass, ""));
  BundleItemHelper::SetBundleItemLabel(item, textLabel.get(), count);
}

// A number below 1 leaves the old text standing; 3 gives "x3".
void BundleItemSlot::RefreshImage(const std::string& label, int32_t number) {
  SetImage(SpriteHelper::GetSprite(RewardIconSprites, label, ""));
  if (number >= 1) SetText("x" + std::to_string(number));
}

// One cell shows one currency, and the map is ordered by code, so of "CO" and "HE" it shows "CO".
void BundleItemSlot::Refresh(const std::map<std::string, uint32_t>& currencies) {
  if (currencies.empty()) return;
  Refresh(currencies.begin()->first, currencies.begin()->second);
}

// Upper bounds are exclusive: 49 gives "CO", 50 gives "100CO", 250 gives "500CO" and 12000 gives
// "10kCO".
std::string BundleItemSlot::CurrencySpriteLabel(const std::string& code, uint32_t amount) {
  const char* prefix = amount < 50      ? ""
                       : amount < 100   ? "100"
                       : amount < 500   ? "500"
                       : amount < 1000  ? "1000"
                       : amount < 5000  ? "5000"
                       : amount < 10000 ? "1k"
                                        : "10k";
  return prefix + code;
}

void BundleItemSlot::Refresh(const std::string& code, uint32_t amount) {
  const std::string label = CurrencySpriteLabel(code, amount);
  // For 250 CO the label is "500CO" with "CO" to fall back on. Below 50 the label already is the
  // plain code, so no second one is passed.
  SetImage(SpriteHelper::GetSprite(RewardIconSprites, label, label == code ? "" : code));
  SetText(ConvertHelper::AmountToString(amount));
}

// Tries the label in every container before the fallback in any, so a match in the last container
// beats a fallback in the first. Null when neither is found.
std::shared_ptr<const Engine::Sprite> IconLabelSlot::GetSprite(const std::string& label, const std::string& fallback) const {
  for (const std::string* wanted : {&label, &fallback}) {
    if (wanted->empty()) continue;
    for (const auto& container : iconSprites) {
      if (!container) continue;
      if (auto sprite = container->GetSpriteByLabel(*wanted)) return sprite;
    }
  }
  return nullptr;
}

void IconLabelSlot::SetLabel(const std::string& text) {
  if (textLabel) textLabel->text = text;
}

void IconLabelSlot::Refresh(const std::string& icon, const std::string& text, const std::string& defaultIcon) {
  Refresh(GetSprite(icon, defaultIcon), text);
}

void IconLabelSlot::Refresh(std::shared_ptr<const Engine::Sprite> sprite, const std::string& text) {
  // An icon that was not found arrives as null and clears the picture rather than leaving the
  // previous one.
  if (imgIcon) imgIcon->sprite = std::move(sprite);
  SetLabel(text);
}

void UITextHolder::SetText(const std::string& text) {
  if (textLabel) textLabel->text = text;
}

void UITextHolder::SetNumber(int32_t number) { SetText(std::to_string(number)); }

void UITextHolder::Toggle(bool show) {
  if (textLabel) textLabel->gameObject()->SetActive(show);
}

void UIBannerTitle::Toggle(bool show) {
  UITextMeshArrayHandler::Toggle(show);
  if (image) image->gameObject()->SetActive(show);
  if (target) target->SetActive(show);
}

void UIBannerTitle::SetImage(std::shared_ptr<const Engine::Sprite> sprite) {
  // Without a sprite the banner keeps the picture it has.
  if (image && sprite) image->sprite = std::move(sprite);
}

void UIBundleContainer::Chunk::Toggle(bool show) const {
  for (const auto& slot : items) {
    if (slot) slot->gameObject()->SetActive(show);
  }
}

UIBundleSlotChunk* UIBundleContainer::GetBundleChunk(const std::string& label) const {
  for (const auto& entry : chunks) {
    if (entry && entry->chunk && entry->chunk->label == label) return entry.get();
  }
  return nullptr;
}

// A chunk component hides a holder of the same label. The pointer leads into the container's own
// data, so it must not be kept across changes to `holders`.
UIBundleContainer::Chunk* UIBundleContainer::GetChunk(const std::string& label) {
  if (UIBundleSlotChunk* slotChunk = GetBundleChunk(label)) return &*slotChunk->chunk;
  const auto it = std::find_if(holders.begin(), holders.end(), [&](const Chunk& c) { return c.label == label; });
  return it == holders.end() ? nullptr : &*it;
}

// Both lists share one index that is not offset: with one chunk and two holders, 0 gives the chunk
// and 1 the second holder. An empty chunk entry gives null without trying the holder at that
// index.
const std::vector<Engine::Ref<BundleItemSlot>>* UIBundleContainer::GetSlotsByIdx(int32_t idx) const {
  if (idx < 0) return nullptr;
  const auto i = static_cast<size_t>(idx);
  if (i < chunks.size()) return chunks[i] && chunks[i]->chunk ? &chunks[i]->chunk->items : nullptr;
  if (i < holders.size()) return &holders[i].items;
  return nullptr;
}

void UIBundleContainer::Toggle(bool show) const {
  for (const Chunk& holder : holders) holder.Toggle(show);
  for (const auto& entry : chunks) {
    if (entry) entry->Toggle(show);
  }
}

// Holders are plain values inside this component, so their slot references have to be remapped
// here for a clone to use its own cells.
void UIBundleContainer::RemapReferences(const Engine::CloneMap& map) {
  for (Chunk& holder : holders) {
    for (auto& slot : holder.items) map.Remap(slot);
  }
  for (auto& entry : chunks) map.Remap(entry);
}

void UIBundleSlotChunk::Toggle(bool show) const {
  if (chunk) chunk->Toggle(show);
}

void UIBundleSlotChunk::RebuildLayout() {
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void UIBundleSlotChunk::Update() {
  // The layout follows any move or resize of the group.
  const Engine::Transform* t = transform();
  const auto* rect = dynamic_cast<const Engine::RectTransform*>(t);
  const Engine::Vector2 size = rect != nullptr ? rect->sizeDelta() : Engine::Vector2{};
  // `seen_` forces one rebuild on the first update, even if the group sits at the default values.
  if (seen_ && seenPosition_ == t->localPosition() && seenScale_ == t->localScale() && seenSize_ == size) return;
  seen_ = true;
  seenPosition_ = t->localPosition();
  seenScale_ = t->localScale();
  // Stored before the rebuild, so if the rebuild itself resizes the group, the next update notices
  // and lays it out again until the size settles.
  seenSize_ = size;
  RebuildLayout();
}

void ButtonSound::Start() {
  // A button that was already assigned is kept; the lookup only fills an empty reference.
  if (!button) button = gameObject()->GetComponent<Engine::Button>();
}

void ButtonSound::OnPointerClick(Engine::PointerEventData&) {
  // A click on a disabled or non-interactable button stays silent.
  if (!button || !button->isActiveAndEnabled() || !button->interactable()) return;
  PlaySound();
}

void ButtonSound::PlaySound() const {
  GameData* hub = GameData::Instance();
  // Without GameData or its clips the press makes no sound and nothing fails.
  if (hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(pressSound, 0);
}

}  // namespace Harrowind::TQV::UI
