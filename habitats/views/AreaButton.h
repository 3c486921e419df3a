#pragma once
// Small pieces around the habitat screens:
// - AreaButton (main menu): the current habitat's number, its built and total actions with a bar,
//   a badge counting the offered tasks the player can afford, and the episode progress popup on a
//   press; a fully built habitat, or a player past the level cap, gets the completed button.
// - LockView (habitat card): the lock's unlock animation and its two moments, passed to the card.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/AnimationEvent.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/Disposable.h"
#include "session/player/HabitatProgress.h"
#include "ui/framework/widgets/ProgressBarView.h"

namespace Harrowind::TQV {

class AreaButton : public Engine::Cloneable<AreaButton, Engine::MonoBehaviour> {
 public:
  Engine::Ref<ProgressBarView> areaProgressbar;
  Engine::Ref<Engine::Button> areaButton;
  Engine::Ref<Engine::GameObject> areaCompltedButton;
  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::Text> progressText;
  std::optional<Habitat> habitat;
  std::optional<HabitatProgress::Data> currentHabitatProgress;
  int32_t actionsCompleted = 0;
  int32_t totalActions = 0;
  Engine::Ref<Engine::GameObject> notification;
  Engine::Ref<Engine::Text> notificationText;
  int32_t notificationcount = 0;

  void Initialize();
  void findTotalActionsandActionComplete();
  void CheckAreaButtonNotification();
  void ShowAreaProgressPopup();


 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void WriteTitle();
  std::vector<Habitat::HabitatAction> OfferedTasks() const;

  std::shared_ptr<Rx::CompositeDisposable> subscriptions_ = std::make_shared<Rx::CompositeDisposable>();
  bool titleSubscribed_ = false;
};

class ILockViewAnimResponder {
 public:
  virtual ~ILockViewAnimResponder() = default;
  virtual void OnUnlockComplete(class LockView* lockView) = 0;
  virtual void OnLockOpened(class LockView* lockView) = 0;
};

class LockView : public Engine::MonoBehaviour, public Engine::AnimationEventReceiver {
 public:
  Engine::Ref<Engine::Animator> animator;
  // The card; it sets itself when it starts.
  ILockViewAnimResponder* responder = nullptr;

  void Unlock();
  void OnLockOpened();
  void OnUnlockComplete();
  // The unlock clip's two events.
  void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<LockView>(*this); }
};

}  // namespace Harrowind::TQV
