#pragma once
// Test support for the reward panels: a gift box as the reward screens build one, sprite
// containers whose pictures are only names, and the type keys of a list of reward objects.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/rewardpanels/RewardObjects.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/rewardpanels/RewardSlots.h"

namespace Harrowind::TQV::Testing {

inline std::shared_ptr<SpritesContainer> Named(std::initializer_list<const char*> labels) {
  auto container = std::make_shared<SpritesContainer>();
  for (const char* label : labels) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = label;
    container->sprites.push_back({label, sprite, {}});
  }
  return container;
}

inline std::vector<std::string> Keys(const std::vector<RewardObject>& objects) {
  std::vector<std::string> keys;
  for (const auto& [key, view] : objects) keys.push_back(key);
  return keys;
}

// A gift box as the reward screens build it: five rows of one to five cells.
// Opens at once: the test box has no animation.
class TestGiftBox : public Engine::MonoBehaviour, public IGiftBox {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> combos;
  std::vector<RewardObject> objects;

  Engine::GameObject* boxObject() const override { return gameObject(); }
  Engine::GameObject* rewardPanelObject() const override { return nullptr; }
  Engine::GameObject* combo(int32_t count) const override {
    return count >= 1 && count <= static_cast<int32_t>(combos.size()) ? combos[count - 1].get() : nullptr;
  }
  Engine::Animator* boxAnimator() const override { return nullptr; }
  std::vector<RewardObject>& boxRewardObjects() override { return objects; }
  void GiftOpen(std::function<void(IGiftBox*)> done) override {
    if (done) done(this);
  }

  static TestGiftBox* Build(int32_t rows) {
    Engine::RectTransform* root = Engine::CreateUiObject("GiftBox");
    auto* box = root->gameObject()->AddComponent<TestGiftBox>();
    for (int32_t n = 1; n <= rows; ++n) {
      Engine::RectTransform* row = Engine::CreateUiObject("combo" + std::to_string(n), root);
      auto* combo = row->gameObject()->AddComponent<GiftCombo>();
      for (int32_t i = 0; i < n; ++i) {
        auto* slot = RewardPanelTemplates::BuildRewardCell(row, "Cell" + std::to_string(i), {})->GetComponent<UI::BundleItemSlot>();
        combo->rewards.push_back({slot->imgBundle, slot->textLabel, nullptr});
      }
      row->gameObject()->SetActive(false);
      box->combos.emplace_back(row->gameObject());
    }
    return box;
  }
};

}  // namespace Harrowind::TQV::Testing
