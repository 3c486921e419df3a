#pragma once
// The prize row of the event info popups: a banner of prize slots, each an icon with its amount.
// The reward-list fill shows, for each reward row in order, a sticker for a collectible override,
// every item of the row's bundle (its count, or a clock and its duration for a timed item) and the
// bundle's coins; slots left over are hidden and entries that find no slot are not shown.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tuning/tables/RewardList.h"

namespace Harrowind::TQV {

class PrizeItem : public Engine::Cloneable<PrizeItem, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::Image> item;
  Engine::Ref<Engine::Text> itemCount;

  void RemapReferences(const Engine::CloneMap& map) override;
};

class PrizeBanner : public Engine::Cloneable<PrizeBanner, Engine::MonoBehaviour> {
 public:
  std::vector<Engine::Ref<PrizeItem>> prizeItems;

  void RemapReferences(const Engine::CloneMap& map) override;

  // The reward-list prize fill.
  void ShowPrizeBadge(const std::vector<const EventRewardItem*>& rewards);
  // The chest fill of the climbs: a sticker "1" when the weights make it a sticker reward, the
  // bundle's coins, then the chest; the slots after it hidden.
  void ShowPrizeBadge(const std::string& rewardId, const std::optional<std::vector<int32_t>>& weights);

 private:
  void ShowSlot(size_t index, const std::string& spriteLabel, bool objective, const std::string& amount);
};

}  // namespace Harrowind::TQV
