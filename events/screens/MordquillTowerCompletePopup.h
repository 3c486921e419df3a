#pragma once
// The popup inside the level scene once the last tower level is won: claim asks the tower for its
// final sticker (the bundle's "Sticker" listener) and turns into continue, which leaves the level
// for the map as a win. Calls no "OnClose".
#include <functional>
#include <memory>
#include <string>

#include "foundation/core/PrefabGroup.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class MordquillTowerCompletePopup : public UISystem::UIBasePopup {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> continueButton;
  Engine::Ref<Engine::Button> claimButton;

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<MordquillTowerCompletePopup>(*this); }
  void RemapReferences(const Engine::CloneMap& map) override;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void InitializePopup();
  void CloseAnimation();
  void DestroyPanel();
  std::function<void()> MethodByName(const std::string& name) override;

  static void Register(PrefabGroup& group);

 private:
  bool closed_ = false;
};

}  // namespace Harrowind::TQV
