#pragma once
// Small UI helpers: a button that fires when the press begins, and text holders that set their
// label's text and show or hide it (the act stage's step item adds its chest box).
#include <memory>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventInterfaces.h"
#include "platform/engine/ui/Text.h"

namespace Harrowind::TQV {

// Takes over its button's clicks: the button's own click handling is switched off and a press
// beginning on the object raises the button's click event.
class PressButtonWrapper : public Engine::MonoBehaviour, public Engine::IPointerDownHandler {
 public:
  Engine::Ref<Engine::Button> button;

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<PressButtonWrapper>(*this); }
  void OnPointerDown(Engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
};

// The label of a text in the scene (beside the board).
class TextMeshHandler : public Engine::Cloneable<TextMeshHandler, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::Text> textLabel;

  void SetLabel(const std::string& text) const;
  void Toggle(bool show) const;
};

// One step of the act stage, with its chest box.
class EventStepItem : public Engine::Cloneable<EventStepItem, TextMeshHandler> {
 public:
  Engine::Ref<Engine::GameObject> ChestBox;

  bool IsCheckBox() const { return ChestBox && ChestBox->activeSelf(); }
  void SetIsCheckBox(bool value) const {
    if (ChestBox) ChestBox->SetActive(value);
  }
};

class TextMeshGUIHandler : public Engine::Cloneable<TextMeshGUIHandler, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::Text> textLabel;

  void SetLabel(const std::string& text) const;
  void Toggle(bool show) const;
};

}  // namespace Harrowind::TQV
