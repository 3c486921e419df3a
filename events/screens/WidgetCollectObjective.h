#pragma once
// The collect-objective rail's widget on the main menu: a bar whose start image shows the step's
// objective, the next reward in its slot with a sticker mark, and the flag by which the event
// brings its next-reward presentation back after the current one. The event fills it.
#include <memory>

#include "events/engine/IEventUIFrame.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "tuning/tables/CollectObjectivesReward.h"
#include "ui/framework/actions/ActionNodeContainer.h"
#include "ui/framework/rewardpanels/RewardSlots.h"
#include "ui/framework/widgets/ImageProgressBar.h"

namespace Harrowind::TQV::UI {

class WidgetCollectObjective : public Engine::Cloneable<WidgetCollectObjective, IEventUIFrame> {
 public:
  Engine::Ref<FillBar> ProgressBar;
  Engine::Ref<BundleItemSlot> rewardSlot;
  Engine::Ref<Engine::GameObject> sticker;
  Engine::Ref<ActionNodeContainer> container;  // "Reset" and "Blow up"; may be absent

  void RemapReferences(const Engine::CloneMap& map) override;

  bool IsNextRewardPanel() const { return _isNextRewardPanel; }
  void SetIsNextRewardPanel(bool value);
  // The row's bundle in the slot and the sticker mark; nothing for none.
  void Refresh(const CollectObjectivesReward::Data* row);
  // Registered with the UI lock while the event waits on it with the flag set.
  void OnUnlocked();
  void OnLocked() {}
  // Opens the steps popup, unless the popup schedule runs.
  void OnClick();

  static constexpr const char* StepsPopup = "Harrowind.TQV.CollectObjectiveStepsPopup";

 protected:
  void Start() override;

 private:
  bool _isNextRewardPanel = false;
};

}  // namespace Harrowind::TQV::UI
