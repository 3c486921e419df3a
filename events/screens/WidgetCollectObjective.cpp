/*
 * Wires the tap to the steps popup and fills the reward slot from a table row, while a private
 * flag records that a next-reward panel is due. The owning event sets the flag, and OnUnlocked
 * clears it once the UI lock is free.
 */
#include "events/screens/WidgetCollectObjective.h"

#include "events/engine/RewardHelper.h"
#include "platform/engine/Debug.h"
#include "platform/system/Format.h"
#include "ui/framework/popups/UILockHandler.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV::UI {

void WidgetCollectObjective::RemapReferences(const Engine::CloneMap& map) {
  IEventUIFrame::RemapReferences(map);
  map.Remap(ProgressBar, rewardSlot, sticker, container);
}

void WidgetCollectObjective::SetIsNextRewardPanel(bool value) {
  _isNextRewardPanel = value;
  Engine::Debug::Log(System::Format("<color=red>[TRACE] IsNextRewardPanel : {0}</color>", value));
}

// A null row leaves the slot and the sticker mark as they were; a row without a reward id looks up
// the bundle of an empty id.
void WidgetCollectObjective::Refresh(const CollectObjectivesReward::Data* row) {
  if (row == nullptr) return;
  if (BundleItemSlot* slot = rewardSlot.get()) slot->Refresh(RewardHelper::GetBundleByItemId(row->RewardId.value_or("")));
  if (Engine::GameObject* mark = sticker.get()) mark->SetActive(row->IsStickerReward());
}

void WidgetCollectObjective::OnUnlocked() {
  // While the lock is still held, both the flag and the registration stay, so a later unlock can
  // finish the job.
  if (UILockHandler::IsLocked()) return;
  SetIsNextRewardPanel(false);
  UILockHandler::RemoveUnlockCallback(UISystem::BoundCallback(this, "OnUnlocked", {}));
}

void WidgetCollectObjective::Start() {
  if (button) button->onClick.AddListener([this] { OnClick(); });
}

void WidgetCollectObjective::OnClick() {
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  if (popups == nullptr || popups->isScheduleRunning) return;
  popups->ShowPopup(StepsPopup, nullptr, nullptr, false);
}

}  // namespace Harrowind::TQV::UI
