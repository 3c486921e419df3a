#pragma once
// An on/off control: a click flips it (unless it is the on toggle of a group that does not allow
// switching off), its graphic (the check mark) shows only while it is on, and onValueChanged
// reports each change.
#include <memory>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UnityEvent.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;
  UnityEvent<bool> onValueChanged;

  std::unique_ptr<Component> Clone() const override {
    auto copy = std::make_unique<Toggle>(*this);
    copy->onValueChanged.RemoveAllListeners();
    return copy;
  }
  void RemapReferences(const CloneMap& map) override;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowGraphic();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace Engine
