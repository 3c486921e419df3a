#pragma once
// The popup without visible content that shows an InvisibleTask in the schedule: it runs the
// task's "OnOpen" listener once, its "Execute" listener at the end of every later frame, and
// closes once the bundle's flag "Close" is set.
#include "platform/engine/GameObject.h"
#include "ui/framework/popups/UIBasePopup.h"

class InvisibleTaskPopup : public UISystem::UIBasePopup {
 public:
  void OnShow() override;

  static Engine::GameObject* BuildTemplate();

 private:
  Engine::Routine DoUpdate();
  Engine::RoutineHandle update_;
};
