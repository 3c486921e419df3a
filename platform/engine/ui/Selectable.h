#pragma once
// The base of the UI controls: interactable or not (also through canvas groups above it), and a
// colour-tint transition of its target graphic for the normal, highlighted (pointer over),
// pressed and disabled looks.
#include <memory>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/EventInterfaces.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/UiStyle.h"

namespace Engine {

struct ColorBlock {
  Color normalColor = UiStyle::normalTint;
  Color highlightedColor = UiStyle::highlightedTint;
  Color pressedColor = UiStyle::pressedTint;
  Color selectedColor = UiStyle::selectedTint;
  Color disabledColor = UiStyle::disabledTint;
  float colorMultiplier = 1.0f;
  float fadeDuration = UiStyle::tintFadeSeconds;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1 };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // The graphic that shows the state; the first graphic on the object when not set.
  Ref<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Its own flag and every canvas group above it allow interaction.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_ && IsInteractable(); }
  SelectionState currentSelectionState() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void RemapReferences(const CloneMap& map) override { map.Remap(targetGraphic); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Shows the current state (instantly: no fade).
  void ApplyState(bool instant);

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
  bool applied_ = false;
  SelectionState shown_ = SelectionState::Normal;
};

}  // namespace Engine
