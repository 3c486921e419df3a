/*
 * Finds reward sprites by label and writes the picture and label of a bundle item. Both GetSprite
 * overloads try the label, then a non-empty fallback, and end in Missing, which logs and returns
 * null, so callers have to accept a null sprite. The item helpers build on this and skip a null
 * text or image target.
 */
#include "ui/framework/rewardpanels/SpriteHelper.h"

#include "foundation/data/DateUtils.h"
#include "platform/engine/Debug.h"

namespace Harrowind::TQV {

namespace {
std::shared_ptr<const Engine::Sprite> Search(const SpriteContainers& containers, const std::string& label) {
  for (const auto& container : containers) {
    // Null entries are allowed in the list and passed over.
    if (!container) continue;
    if (auto sprite = container->GetSpriteByLabel(label)) return sprite;
  }
  return nullptr;
}

std::shared_ptr<const Engine::Sprite> Missing(const std::string& label) {
  Engine::Debug::LogWarning("'" + label + "' not found");
  return nullptr;
}
}  // namespace

std::shared_ptr<const Engine::Sprite> SpriteHelper::GetSprite(const SpriteContainers& containers, const std::string& label,
                                                              const std::string& fallback) {
  if (auto sprite = Search(containers, label)) return sprite;
  // With no containers the fallback could not be found either, so the warning names the label
  // first asked for.
  if (fallback.empty() || containers.empty()) return Missing(label);
  if (auto sprite = Search(containers, fallback)) return sprite;
  return Missing(fallback);
}

std::shared_ptr<const Engine::Sprite> SpriteHelper::GetSprite(const SpritesContainer* container, const std::string& label,
                                                              const std::string& fallback) {
  if (container == nullptr) return Missing(label);
  if (auto sprite = container->GetSpriteByLabel(label)) return sprite;
  if (fallback.empty()) return Missing(label);
  if (auto sprite = container->GetSpriteByLabel(fallback)) return sprite;
  return Missing(fallback);
}

// A usage count takes precedence over a period, and the number printed is the argument, not the
// item's own count: UsageCount 3 with number 6 gives "x6". A timed item multiplies its period, so
// 3600 with number 2 describes 7200 seconds.
std::string BundleItemHelper::BundleItemLabel(const BundleItem& item, int64_t number) {
  if (item.UsageCount != 0) return "x" + std::to_string(number);
  if (item.UsagePeriod != 0) {
    const int64_t seconds = number * static_cast<int64_t>(item.UsagePeriod);
    return "<sprite=7>" + DateUtils::GetCompactReadableTimeDuration(static_cast<int32_t>(seconds));
  }
  return "";
}

void BundleItemHelper::SetBundleItemLabel(const BundleItem& item, Engine::Text* label) {
  // A timed item counts one period.
  const int64_t number = item.UsageCount != 0 ? static_cast<int64_t>(item.UsageCount) : 1;
  if (label != nullptr) label->text = BundleItemLabel(item, number);
}

void BundleItemHelper::SetBundleItemLabel(const BundleItem& item, Engine::Text* label, int32_t number) {
  if (label != nullptr) label->text = BundleItemLabel(item, number);
}

void BundleItemHelper::SetBundleItemImage(const BundleItem& item, Engine::Image* image, const SpriteContainers& containers) {
  // There is no fallback here, so a miss logs the item class and clears any picture the image had.
  if (image != nullptr) image->sprite = SpriteHelper::GetSprite(containers, item.ItemClass, "");
}

// "UnlimitedLivesBooster" is not a currency here, although it flies to the same collector as "HE".
bool BundleItemHelper::IsCurrencyTypeItem(const std::string& itemClass) {
  return itemClass == "CO" || itemClass == "HE" || itemClass == "ST";
}

}  // namespace Harrowind::TQV
