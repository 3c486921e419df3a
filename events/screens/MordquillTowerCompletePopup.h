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
#include "events/screens/EventClosingPopup.h"
#include "platform/engine/Cloneable.h"

namespace Harrowind::TQV {

class MordquillTowerCompletePopup : public Engine::Cloneable<MordquillTowerCompletePopup, EventClosingPopup> {
 public:
  Engine::Ref<Engine::Button> continueButton;
  Engine::Ref<Engine::Button> claimButton;

  void RemapReferences(const Engine::CloneMap& map) override;

  void OnShow() override;
  void InitializePopup();

  static void Register(PrefabGroup& group);
};

}  // namespace Harrowind::TQV
