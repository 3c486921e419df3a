/*
 * Binds the shared climb logic of ClimbPattern to the event class: loading, resetting, widget
 * updates, steps and the sticker claim are handed on with the event itself as argument. What Load
 * reports stays in missing_, and IsValid closes the event while that text is not empty. Where the
 * pattern opens a popup or starts a claim it calls back into the virtual OpenPopup and
 * StartStickerReward, so an override takes effect there too.
 */
#include "events/kinds/TQVClimbEvent.h"

#include <utility>

#include "events/engine/RewardHelper.h"
#include "events/kinds/TQVClimbPattern.h"
#include "records/events/EventKeys.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/SceneManager.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV::EventSystem {

bool TQVClimbEvent::IsStickerClaimed() const { return FlagOf(EventKeys::Sticker); }
void TQVClimbEvent::SetIsStickerClaimed(bool value) { (*SaveData())[EventKeys::Sticker].SetasBool(value); }

// True from the end of the climb until the sticker flag is set, so a claimed sticker is not
// offered again.
bool TQVClimbEvent::HasRewardsEvent() const { return IsCompleted() && !IsStickerClaimed() && IsLevelValid(); }

bool TQVClimbEvent::IsValid() const { return missing_.empty() && TQVTimeBaseRandomLevelEvent::IsValid(); }

void TQVClimbEvent::ResetEvent(bool forcerenew) {
  TQVTimeBaseRandomLevelEvent::ResetEvent(forcerenew);
  ClimbPattern::Reset(*this);
}

void TQVClimbEvent::ApplyLoadData(bool force) { missing_ = ClimbPattern::Load(*this, force); }

void TQVClimbEvent::OnRenewdEvent() {
  TQVTimeBaseRandomLevelEvent::OnRenewdEvent();
  // Draws the new period's level list, after the base has renewed the event.
  GenerateLevelList(eventType);
}

void TQVClimbEvent::OnUpdate(UI::IEventUIFrame* frame, Option option) { ClimbPattern::Update(*this, frame, option); }

void TQVClimbEvent::OnPostUpdate(UI::IEventUIFrame* frame, Option option) {
  ClimbPattern::PostUpdate(*this, frame, option, [this](UI::IEventUIFrame* target) { RequestStickerReward(target); });
}

void TQVClimbEvent::RequestStickerReward(UI::IEventUIFrame* frame) {
  ClimbPattern::RequestStickerReward(*this, frame, [this](const std::string& bundleId, int32_t index, std::vector<int32_t> weights,
                                                          BundleWrapped::Received onReceived, std::function<void()> onClose,
                                                          std::function<void()> onFailed) {
    StartStickerReward(bundleId, index, std::move(weights), std::move(onReceived), std::move(onClose), std::move(onFailed));
  });
}

bool TQVClimbEvent::StartActivateEventLevel() {
  return ClimbPattern::StartActivateEventLevel(*this, [this](const std::string& popupClass) { OpenPopup(popupClass, nullptr); });
}

bool TQVClimbEvent::NextStep() { return ClimbPattern::AdvanceStep(*this); }

void TQVClimbEvent::OnLevelQuit(const ArgBundle*) {
  // Does nothing outside the level scene, so a quit reported on the map does not trigger another
  // return to it.
  if (Engine::SceneManager::GetActiveScene().name() != "MatchThree") return;
  MatchThree::MatchThreeGame::ReturnToMap(MatchThree::MatchThreeGame::ExitGame::Quit);
}

void TQVClimbEvent::OpenPopup(const std::string& popupClass, std::shared_ptr<ArgBundle> args) {
  // Without a popup manager the request is dropped and its arguments with it; no callback in them
  // is called from here.
  if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
    popups->ShowPopup(popupClass, nullptr, std::move(args), false);
}

void TQVClimbEvent::StartStickerReward(const std::string& bundleId, int32_t index, std::vector<int32_t> weights,
                                       BundleWrapped::Received onReceived, std::function<void()> onClose,
                                       std::function<void()> onFailed) {
  RewardHelper::StartEventStickerReward(bundleId, index, std::move(weights), std::move(onReceived), std::move(onClose),
                                        std::move(onFailed));
}

}  // namespace Harrowind::TQV::EventSystem
