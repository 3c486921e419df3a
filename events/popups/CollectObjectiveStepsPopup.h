#pragma once
// The collect-objective rail's list of steps: one slot per reward row, the last step at the top
// and the first at the bottom, the current step highlighted and scrolled to the middle, the rail's
// bar, and an info button to the rail's info popup, which reopens this list when it closes (unless
// a level-start popup is on top by then). Register adds its template.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/screens/CollectObjectiveSlot.h"
#include "events/screens/WidgetCollectObjective.h"
#include "foundation/assets/ThemeImageHandler.h"
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "tuning/localization/GetLocalizeText.h"
#include "events/screens/EventClosingPopup.h"
#include "platform/engine/Cloneable.h"

namespace Harrowind::TQV {

class CollectObjectiveStepsPopup : public Engine::Cloneable<CollectObjectiveStepsPopup, EventClosingPopup> {
 public:
  static constexpr const char* InfoPopup = "Harrowind.TQV.UI.CollectObjectiveInfoPopup";
  static constexpr const char* Self = "Harrowind.TQV.CollectObjectiveStepsPopup";

  Engine::Ref<ThemeImageHandler> themeImages;
  Engine::Ref<GetLocalizeText> titleLoc;
  Engine::Ref<UI::WidgetCollectObjective> progressBar;
  Engine::Ref<Engine::RectTransform> scrollContext;
  Engine::Ref<UI::CollectObjectiveSlot> slotTemplate;
  Engine::Ref<Engine::Button> infoBtn;
  std::vector<Engine::Ref<UI::CollectObjectiveSlot>> listItems;
  Engine::Ref<UI::CollectObjectiveSlot> activedItem;
  Engine::Ref<Engine::RectTransform> contentPanel;

  void RemapReferences(const Engine::CloneMap& map) override;

  void OnShow() override;
  void InitializePopup();
  // Clears every slot's selection mark.
  void OnClickedButton(UI::CollectObjectiveSlot* slot);
  // Centres the current step in the viewport; nothing without one.
  void AutoScrollToCenter();
  void OnInfoClick();
  void ClosePopupClicked() override { CloseAnimation(); }

  static Engine::GameObject* Build();
  static void Register(PrefabGroup& group);

 protected:
  void OnDismiss() override { CallOnClose(); }
};

}  // namespace Harrowind::TQV
