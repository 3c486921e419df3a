#pragma once
// A clickable control: a click (press and release over it) while it is interactable raises
// onClick.
#include <memory>

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UnityEvent.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UnityEvent<> onClick;

  // A copy starts without the listeners added in code, which belong to the original's owners.
  std::unique_ptr<Component> Clone() const override {
    auto copy = std::make_unique<Button>(*this);
    copy->onClick.RemoveAllListeners();
    return copy;
  }
  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace Engine
