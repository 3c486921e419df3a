#pragma once
// The collect-objective rail's info popup: the event's title (the Easter egg's while it runs, with
// its theme), a splash by the event's type, the description with the number of steps, the rail's
// bar as the menu shows it, the grand prize of the last step, and a play button that plays the
// next level from the menu. It fills itself once and keeps its event; "OnClose" is called once
// it has closed. Register adds its template.
#include <functional>
#include <memory>
#include <string>

#include "events/engine/TQVBaseEvent.h"
#include "events/screens/WidgetCollectObjective.h"
#include "foundation/assets/SpritesContainer.h"
#include "foundation/assets/ThemeImageHandler.h"
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tuning/localization/GetLocalizeText.h"
#include "events/screens/EventClosingPopup.h"
#include "platform/engine/Cloneable.h"
#include "ui/framework/rewardpanels/RewardSlots.h"

namespace Harrowind::TQV::UI {

class CollectObjectiveInfoPopup : public Engine::Cloneable<CollectObjectiveInfoPopup, EventClosingPopup> {
 public:
  Engine::Ref<Engine::Button> playButton;
  Engine::Ref<Engine::Image> eventSplash;
  std::shared_ptr<const SpritesContainer> splashGroup;  // splash pictures by event type
  Engine::Ref<GetLocalizeText> titleLoc;
  Engine::Ref<Engine::Text> description;
  Engine::Ref<WidgetCollectObjective> progressBar;
  Engine::Ref<BundleItemSlot> grandPrize;
  Engine::Ref<ThemeImageHandler> themeImages;
  Engine::Ref<EventSystem::TQVBaseEvent> tqvEvent;

  void OnShow() override;
  void InitializePopup();
  void OnChangeText();
  void OnPlayClick();
  void RemapReferences(const Engine::CloneMap& map) override;

  static Engine::GameObject* Build();
  static void Register(PrefabGroup& group);

 protected:
  void OnDismiss() override { CallOnClose(); }
  bool ReplaysClose() const override { return true; }

 private:
  bool subscribed_ = false;
};

}  // namespace Harrowind::TQV::UI
