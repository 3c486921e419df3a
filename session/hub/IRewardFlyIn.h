#pragma once
// What the session, the level screens and the store ask of the reward fly-in layer: granted
// coins, lives, stars and the like fly into their counters, moving only the shown coin count.
// The rewards screens' layer implements it; the legacy screens' manager spawns one per
// presentation.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Sprite.h"
#include "session/hub/ArgBundle.h"

class IRewardFlyIn {
 public:
  using Completion = std::function<void(const ArgBundle*)>;
  virtual ~IRewardFlyIn() = default;

  // "Coins", "Heart", "Star", "SpellBook", "Collectible" or "Avatar": `count` icons fly in;
  // `CoinsEarned` is what the shown coins move by over a coin fly-in (negative for a spend). Any
  // other id shows nothing and never calls back.
  virtual void PlayAnimation(const std::string& id, Completion onComplete, int32_t count, int32_t CoinsEarned,
                             bool showEarned, bool destroy, std::shared_ptr<const Engine::Sprite> sprite) = 0;
  // "Story": the object flies into the sticker books; other ids do nothing.
  virtual void PlayAnimation(const std::string& id, Engine::GameObject* item, Completion onComplete) = 0;
  // The bundle the catalogue grants for the item id pops up in slots and flies in, its coins and
  // lives as fly-ins; `scale` sizes the first slot; `sticker` (when given) takes a slot of its own.
  virtual void PurchasedConfirmed(const std::string& itemId, Completion onComplete, float scale,
                                  std::shared_ptr<const Engine::Sprite> sticker) = 0;
};
