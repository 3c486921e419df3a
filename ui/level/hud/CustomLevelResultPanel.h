#pragma once
// The result panel of the climb-style event levels (trophy rooms, treasure hunt, travel). On a win
// it shows the step reached with the level's moons and spell books, sends the level result, offers
// the second trophy climb's small-win chest and then hands the win to the event; on a final loss it
// plays its fail chunk and calls level play back. The HUD facade holds it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/core/SingletonMono.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimationEvent.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "session/account/FunctionModels.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/TQVEventInterfaces.h"
#include "tuning/tables/EventRewardTables.h"

namespace ActionBehaviour {
class AnimatorController;
}
namespace Harrowind::TQV::UI {
class BundleItemSlot;
}
namespace Harrowind::TQV {
class ActionNodeContainer;

// Sent when the trophy-room level-start popup opens; the panel hides its small-win reward then.
struct OnTrophyRoomLevelStart {};

// Hands a clip's "RunAnimationEvent" events (their text names the event) to the controller on
// the same object, so animations can send the panel's "opened", "closed" and "step over".
class AnimationEventRelay : public Engine::MonoBehaviour, public Engine::AnimationEventReceiver {
 public:
  void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<AnimationEventRelay>(); }
};

}  // namespace Harrowind::TQV

class CustomLevelResultPanel : public Harrowind::Utilities::SingletonMono<CustomLevelResultPanel> {
 public:
  using LevelCompleteRequest = ::TQV::PlayFabService::Api::Models::LevelCompleteRequest;

  Engine::Ref<Engine::Text> eventStepText, nextStepText;
  Engine::Ref<Engine::Text> rewardObjectiveText, spellbookCountText;
  Engine::Ref<Engine::GameObject> miniGameKey;
  Engine::Ref<Engine::Button> buttonTap;
  Engine::Ref<Harrowind::TQV::ActionNodeContainer> nodeContainer;
  std::function<void()> onVictoryComplete;
  Engine::Ref<Harrowind::TQV::UI::BundleItemSlot> smallWinReward;
  Engine::Ref<Engine::GameObject> SmallWinChest;
  Engine::Ref<Engine::Animator> SmallWinChestAnimator;
  // The events live for the whole run; the pointer is only read while the level runs.
  Harrowind::TQV::EventSystem::ITQVEventInterface* eventObject = nullptr;

  void ShowWin(const ArgBundle& args, bool hasReward, int32_t nextStepNum, int32_t maxStepNum,
               Harrowind::TQV::EventSystem::ITQVEventInterface* event);
  void OnLevelComplete(const ArgBundle& args);
  Engine::Routine CheckSmallWin(float wait);
  void IdleAnimation(Engine::GameObject* target, float distance, float duration);
  void SmallWinReward(const Harrowind::TQV::TrophyRoomReward::Data* row);
  void ShowFailure(std::function<void()> callback);
  void OnClickTapButton();

  // The bundle ShowWin worked on, with its "Spellbooks".
  const ArgBundle& resultBundle() const { return bundle_; }

 protected:
  void Start() override;
  void OnDestroy() override;
  // The level result; a test stands in.
  virtual void SendLevelComplete(const LevelCompleteRequest& request);

 private:
  void OnVictoryClosed();
  void RunChunk(const std::string& label) const;
  ActionBehaviour::AnimatorController* ChunkController(const std::string& label) const;
  void ShowMiniGameKey();

  ArgBundle bundle_;
  bool hasReward_ = false;
  int32_t nextStep_ = 0, maxStep_ = 0;
  Harrowind::TQV::EventSystem::TQVEventType type_ = Harrowind::TQV::EventSystem::TQVEventType::None;
  const Harrowind::TQV::TrophyRoomReward::Data* smallWinRow_ = nullptr;
  bool levelStartHeard_ = false;
  bool victoryHeard_ = false;
};
