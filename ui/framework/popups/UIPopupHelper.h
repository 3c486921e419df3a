#pragma once
// Lets a popup template's clips save and restore the popup's position: their animation events
// "SavePosition" and "LoadPosition" reach the popup on the same object through this component.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/AnimationEvent.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace UISystem {

class UIPopupHelper : public Engine::MonoBehaviour, public Engine::AnimationEventReceiver {
 public:
  Engine::Ref<UIBasePopup> popup;

  void SavePosition() {
    if (popup) popup->SavePosition();
  }
  void LoadPosition() {
    if (popup) popup->LoadPosition();
  }
  void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override {
    if (animationEvent.functionName == "SavePosition") SavePosition();
    if (animationEvent.functionName == "LoadPosition") LoadPosition();
  }
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<UIPopupHelper>(); }

 protected:
  void Awake() override { popup = GetComponent<UIBasePopup>(); }
};

}  // namespace UISystem
