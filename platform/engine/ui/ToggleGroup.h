#pragma once
// Makes its toggles exclusive: turning one on turns the others off; unless allowSwitchOff, one
// of them is always on.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"

namespace Engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  std::unique_ptr<Component> Clone() const override {
    auto copy = std::make_unique<ToggleGroup>(*this);
    copy->toggles_.clear();
    return copy;
  }

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // Unless switching off is allowed: the first toggle on when none is, only one on when several are.
  void EnsureValidState();

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace Engine
