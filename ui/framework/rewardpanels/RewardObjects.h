#pragma once
// What the reward panels and the boxes they open exchange: the reward object (a type key and the
// view that shows and flies it), the rows and cells of a gift box, and the gift box as the panels
// see it. The box itself belongs to the rewards screens, which implement IGiftBox.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Harrowind::TQV {

// (type key, view): a currency code ("CO", "HE", "ST"), an item class, "Sticker" or "chestbox".
using RewardObject = std::pair<std::string, Engine::Ref<Engine::GameObject>>;

// One cell of a gift-box row; the cell is the parent object of its picture.
class GiftReward {
 public:
  Engine::Ref<Engine::Image> giftImage;
  Engine::Ref<Engine::Text> giftCount;
  Engine::Ref<Engine::GameObject> specilItem;
};

// One row of a gift box: its cells in slot order.
class GiftCombo : public Engine::Cloneable<GiftCombo, Engine::MonoBehaviour> {
 public:
  std::vector<GiftReward> rewards;

  void RemapReferences(const Engine::CloneMap& map) override {
    for (GiftReward& cell : rewards) {
      map.Remap(cell.giftImage, cell.giftCount, cell.specilItem);
    }
  }
};

// A gift box as a reward panel fills and opens it.
class IGiftBox {
 public:
  virtual ~IGiftBox() = default;
  virtual Engine::GameObject* boxObject() const = 0;
  // The container a sticker bundle is laid out in.
  virtual Engine::GameObject* rewardPanelObject() const = 0;
  // The row object for `count` rewards (1 to 5), or none.
  virtual Engine::GameObject* combo(int32_t count) const = 0;
  virtual Engine::Animator* boxAnimator() const = 0;
  virtual std::vector<RewardObject>& boxRewardObjects() = 0;
  // Plays the opening; the callback (when given) hears the box once the opening has ended.
  virtual void GiftOpen(std::function<void(IGiftBox*)> openComplete) = 0;
};

}  // namespace Harrowind::TQV
