#pragma once
// One task icon over the habitat: collapsed it shows the action's name and a button that expands
// it; expanded it shows the price and the buy button. Its animator ("DecorationView") shows it
// ("Open"), hides it ("Close"), plays the purchase ("Pressed2") and the expanded look (flag
// "Expanded"); entering a state tagged "Idle" or "Pressed" points the tutorial at the icon.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/anim/AnimationEvent.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Harrowind::TQV {

class DecorationView : public Engine::MonoBehaviour, public Engine::AnimationEventReceiver {
 public:
  static constexpr float kMoveSeconds = 1.0f;

  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::Text> costText;
  Engine::Ref<Engine::Text> titleText;
  Engine::Ref<Engine::Button> expandButton;
  Engine::Ref<Engine::Button> buyButton;
  std::string TaskId;
  Engine::Vector2 OriginalPosition;
  Engine::Ref<Engine::GameObject> exclamation;
  Engine::Ref<Engine::RectTransform> rectTransform;

  int32_t Cost() const { return _cost; }
  void SetCost(int32_t value);
  std::string Title() const { return titleText ? titleText->text : std::string(); }
  void SetTitle(const std::string& value);
  Engine::Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Engine::Vector2 value);

  void Open() { Fire("Open"); }
  void Close() { Fire("Close"); }
  void Stars() { Fire("Pressed2"); }
  void ClearOpen();
  void OpenAnimationCompleteDecoration() { ClearOpen(); }
  void Expand();
  bool IsExpanded() const;
  void SetIsExpanded(bool value);
  // The map's name of the action, or "Missing Loc".
  void SetLocalizedTitle();
  void Move(Engine::Vector2 target);
  void UpdateTutorialArea();

  void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<DecorationView>(*this); }
  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Fire(const char* trigger);
  Engine::Routine MoveRoutine(Engine::Vector2 target);

  int32_t _cost = 0;
  std::string lastTag_;
};

}  // namespace Harrowind::TQV
