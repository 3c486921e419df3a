#pragma once
// The short popup that shows the level's goals when a level begins: up to four goal cards, the
// boss's head and the difficulty banner. It closes itself after two seconds; its close is the
// signal that the level may begin: it publishes GoalsToastyPopupComplete (the HUD wakes) and calls
// the level controller's "OnClose".
#include <algorithm>
#include <vector>

#include "matchthree/play/LevelStartMessages.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV::MatchThree {
class LevelData;
}

namespace Harrowind::TQV {

class GoalsToasty : public UISystem::UIBasePopup {
 public:
  // Level play posts the same message when a level shows no toast.
  using GoalsToastyPopupComplete = MatchThree::GoalsToastyPopupComplete;
  static constexpr float ShowSeconds = 2.0f;

  Engine::Ref<Engine::Animator> baseAnimator;
  std::shared_ptr<MatchThree::LevelData> activeLevel;
  Engine::Ref<Engine::GameObject> MordquillIcon;
  Engine::Ref<Engine::GameObject> elmoskIcon;
  Engine::Ref<Engine::GameObject> grimpawIcon;
  Engine::Ref<Engine::GameObject> targetGroup;
  Engine::Ref<Engine::GameObject> regularLevelBanner, hardLevelBanner, superHardLevelBanner;

  // Whether a goals toast is up (active and enabled) anywhere.
  static bool AnyShown() {
    std::erase_if(shown_, [](const Engine::Ref<GoalsToasty>& t) { return !t; });
    return std::any_of(shown_.begin(), shown_.end(),
                       [](const Engine::Ref<GoalsToasty>& t) { return t->isActiveAndEnabled(); });
  }

  void OnEnable() override { shown_.emplace_back(this); }
  void OnDisable() override {
    std::erase_if(shown_, [this](const Engine::Ref<GoalsToasty>& t) { return !t || t.get() == this; });
  }
  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void ClosePopup() override;

  void PopulateUI();
  void AssaignBannerTitle();
  void CloseAnimation();
  std::function<void()> MethodByName(const std::string& name) override;

 private:
  // Held by reference, so that a toast destroyed with its world does not read as up.
  static inline std::vector<Engine::Ref<GoalsToasty>> shown_;
};

}  // namespace Harrowind::TQV
