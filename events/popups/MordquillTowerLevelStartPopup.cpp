/*
 * Drives the tower's level-start popup from its event: OnShow takes the event from the arguments,
 * InitializePopup fills the popup and draws the tower, and CheckSmallWin hands the view the climb
 * that follows a win. The view calls back into ShowSmallWinAnimation, which pays the reward and
 * refreshes the boosters. Callbacks hold the popup through a Ref and test it first, since they can
 * run after it has closed.
 */
#include "events/popups/MordquillTowerLevelStartPopup.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "events/popups/EventLevelStartShared.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/AudioPort.h"

namespace Harrowind::TQV {

using EventSystem::TQVMordquillTowerEvent;

// ---- opening

void MordquillTowerLevelStartPopup::OnShow() {
  // This has to come before the base OnShow: InitializePopup does nothing while tqvEvent is empty.
  tqvEvent = EventLevelStart::KeepEvent<TQVMordquillTowerEvent>(argBundle.get());
  if (!tqvEvent) {
    EventLevelStart::Refuse(*this, "MordquillTowerLevelStartPopup");
    return;
  }
  LevelStartPopup::OnShow();
  if (!infoButton) return;
  const Engine::Ref<MordquillTowerLevelStartPopup> self(this);
  infoButton->onClick.AddListener([self] {
    // Tested at each tap, as the event may have gone since the listener was added.
    if (!self || !self->tqvEvent) return;
    auto args = std::make_shared<ArgBundle>();
    args->PutInt("TimeSeconds", self->tqvEvent->TimeSeconds());
    args->PutBool("ShowCharacter", true);
    args->PutString("Desc", std::string("id_ui_390"));
    if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
      popups->ShowPopup("Harrowind.TQV.EventDetailsPopup", nullptr, args, false);
  });
}

void MordquillTowerLevelStartPopup::InitializePopup() {
  TQVMordquillTowerEvent* event = tqvEvent.get();
  if (event == nullptr) return;
  currentLevelData = event->CurrLevelData;
  StartLevelLoad(true);
  AssaignBannerTitle(::ELevelDifficulty::Medium);
  if (timerPanel) timerPanel->StartTimer(event->TimeSeconds(), true);
  EventLevelStart::ShowSplash(splashGroup, eventSplash, event->eventType, "_LevelStart");
  EventLevelStart::SetBannerTitle(*this, Title());
  if (argBundle && argBundle->GetBool("TryAgain", false)) EventLevelStart::SetRetryText(*this, "id_ui_51", "Try Again");
  // The tower is drawn at the current step before the climb is scheduled, so the climber starts
  // from the old floor.
  BuildTower();
  CheckSmallWin();
}

// ---- after a win

void MordquillTowerLevelStartPopup::CheckSmallWin() {
  if (!towerView) return;
  const bool nextStep = argBundle && argBundle->GetBool("nextStep", false);
  const Engine::Ref<MordquillTowerLevelStartPopup> self(this);
  // Read when the second is up: a popup closed meanwhile has let go of its event.
  MordquillTowerView::Climb climb;
  climb.currStep = [self] { return self && self->tqvEvent ? self->tqvEvent->currStep() : 0; };
  // False tells the view that no step was taken.
  climb.increaseStep = [self] {
    if (!self || !self->tqvEvent) return false;
    self->tqvEvent->IncreaseStep();
    return true;
  };
  towerView->ScheduleCheckSmallWin(nextStep, std::move(climb), [self] {
    if (self) self->ShowSmallWinAnimation();
  });
}

void MordquillTowerLevelStartPopup::ShowSmallWinAnimation() {
  // A reward is paid only if the arguments flag a small win and carry its row, and the event is
  // still there.
  if (!argBundle || !argBundle->GetBool("Small_Win", false) || !tqvEvent) return;
  const TrophyRoomReward::Data* row = nullptr;
  if (!argBundle->GetObject("Reward_Data").TryGet(row) || row == nullptr) return;
  const Engine::Ref<MordquillTowerLevelStartPopup> self(this);
  // A won booster shows on its button once the reward has been paid.
  tqvEvent->StartRewardRoutine(row, [self] {
    if (self) self->PopulateBoosters();
  });
}

// ---- the tower drawing

void MordquillTowerLevelStartPopup::BuildTower() {
  TQVMordquillTowerEvent* event = tqvEvent.get();
  if (event == nullptr || !towerView) return;
  // An event without a list of small wins is drawn with none marked.
  towerView->BuildTower(event->maxStep(), event->SmallWinlist().value_or(std::vector<int32_t>{}), event->currStep());
}

}  // namespace Harrowind::TQV
