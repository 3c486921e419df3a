/*
 * Drives two popups that report back to their opener through a named listener in the argument
 * bundle. The banner takes its picture from the level's difficulty; the exit event of its animator
 * then starts a routine that fills the pot or waits, calls OnClose and closes the popup. The
 * second popup opens after a delay, fills itself from the table row for the level number and sends
 * its exits through one latched call to OnContinue.
 */
#include "ui/level/win/EndOfRoundPopups.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/system/Format.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/ports/LevelPlayPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/DwimblesData.h"
#include "ui/framework/actions/ActionNodeContainer.h"
#include "ui/framework/popups/AnimationEvent.h"
#include "ui/level/hud/LevelHudPanel.h"
#include "ui/framework/popups/CloseThroughAnimator.h"

namespace Harrowind::TQV {

namespace {

void SetShown(const Engine::Ref<Engine::GameObject>& target, bool show) {
  if (target) target->SetActive(show);
}

// One-based: a selected index of 11 gives level 12, and a missing hub or level info gives 1.
int32_t LevelNumber() {
  GameData* hub = GameData::Instance();
  return (hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() : 0) + 1;
}

// Falls back to the id, so a missing translation shows up as its key rather than as blank text.
std::string Localized(const std::string& id) {
  GameManager* app = GameManager::Instance();
  const std::optional<std::string> text = app != nullptr ? app->GetlocalizeString(id) : std::nullopt;
  return text ? *text : id;
}

}  // namespace

// ---- DwimbleMatch

void DwimbleMatch::OnShow() {
  if (baseAnimator) {
    baseAnimator->SetTrigger("Open");
    auto* events = baseAnimator->GetComponent<::AnimationEvent>();
    if (events == nullptr) events = baseAnimator->gameObject()->AddComponent<::AnimationEvent>();
    // Cleared before the new callback is set, so a component already on the animator does not
    // bring an earlier callback along.
    events->RemoveCallBack();
    events->OnExit([this] { OnCloseAnimation(); });
  }
  // The bottom of the HUD slides away under the banner.
  if (auto* hud = Engine::Object::FindObjectOfType<LevelHudPanel>(); hud != nullptr && hud->bootomHud)
    if (auto* rect = hud->bootomHud->GetComponent<Engine::RectTransform>()) rect->SetOffsetMin({0.0f, -500.0f});
  AssaignBannerTitle();
}

void DwimbleMatch::AssaignBannerTitle() {
  GameData* hub = GameData::Instance();
  // Without level info the level counts as Medium, which shows the regular banner.
  const ::ELevelDifficulty difficulty =
      hub != nullptr && hub->levelInfo ? hub->levelInfo->LevelDifficulty() : ::ELevelDifficulty::Medium;
  SetShown(regularLevelBanner, difficulty == ::ELevelDifficulty::Medium || difficulty == ::ELevelDifficulty::Easy);
  SetShown(hardLevelBanner, difficulty == ::ELevelDifficulty::Hard);
  SetShown(superHardLevelBanner, difficulty == ::ELevelDifficulty::VeryHard);
  if (!Ports::LevelPlay().IsBonusLevel() || bonusToggled_) return;
  // The chunk is a toggle and this method can be called again from outside, so the flag lets it
  // run once per popup.
  bonusToggled_ = true;
  if (auto* nodes = GetComponent<ActionNodeContainer>()) nodes->ExecuteInvoke("Toggle BonusLevel");
}

void DwimbleMatch::OnCloseAnimation() {
  Engine::Debug::Log("Close DwimbleMatch");
  StartRoutine(ShowOnclose());
}

Engine::Routine DwimbleMatch::ShowOnclose() {
  // A first-time win with the pot running shows the pot filling instead of the wait.
  GameData* hub = GameData::Instance();
  // Asks about the level that was just played, so it has to run before that win is recorded;
  // later, a first win would look like a replay.
  const bool potFills = hub != nullptr && hub->playerData && hub->levelInfo && hub->playerData->IsMagicPotActive() &&
                        !hub->levelInfo->IsLevelComplete(hub->levelInfo->SelectedLevelIndex());
  if (potFills) {
    if (const GameManager* app = GameManager::Instance()) app->ShowPopup("MagicPotFillPopup", std::function<ArgBundle()>(), nullptr);
  } else {
    co_await Engine::Wait::Seconds(CloseWait);
  }
  if (argBundle) {
    if (const auto onClose = argBundle->GetListner("OnClose")) onClose(ArgBundle());
  }
  UIBasePopup::ClosePopupClicked();
}

void DwimbleMatch::DestroyPanel() { UIBasePopup::ClosePopupClicked(); }

// ---- DwimbleRescuedPopup

void DwimbleRescuedPopup::OnShow() { StartRoutine(ShoWithDelay(ShowDelay)); }

Engine::Routine DwimbleRescuedPopup::ShoWithDelay(float seconds) {
  co_await Engine::Wait::Seconds(seconds);
  ShowPopup();
}

void DwimbleRescuedPopup::ShowPopup() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  if (continueButton) continueButton->onClick.AddListener([this] { OnContinueClick(); });
  InitializePopup();
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::ResueDwimble, 0);
}

void DwimbleRescuedPopup::InitializePopup() {
  const int32_t level = LevelNumber();
  Engine::Debug::Log(System::Format("popup Rescue Level{0}", level));
  const auto table = TuningData::Instance().Get<DwimblesData>();
  const DwimblesData::Data* row = table ? table->GetData(level) : nullptr;
  // Without a row the popup keeps the picture and texts it was built with and can still be
  // continued.
  if (row == nullptr) return;
  GameManager* app = GameManager::Instance();
  if (DwimbleIcon && app != nullptr && app->objectiveSprites)
    DwimbleIcon->sprite = app->objectiveSprites->GetSpriteByLabel("Story_" + row->DwimbleIcon);
  if (dwimbleName) dwimbleName->text = Localized(row->DwimbleName);
  if (description) description->text = Localized(row->Description);
}

void DwimbleRescuedPopup::OnContinueClick() {
  // The level is told first, before the close animation starts.
  Continue();
  CloseAnimation();
}

void DwimbleRescuedPopup::Continue() {
  if (continued_) return;
  // Set before the listener runs: if the listener closes the popup, ClosePopup comes back here and
  // returns instead of calling OnContinue twice.
  continued_ = true;
  if (argBundle) {
    if (const auto onContinue = argBundle->GetListner("OnContinue")) onContinue(ArgBundle());
  }
}

void DwimbleRescuedPopup::CloseButtonListner(Engine::Button* button, bool /*add*/) {
  if (button != nullptr) button->onClick.AddListener([this] { OnContinueClick(); });
}

// The back key and the close button are a continue too: the board waits for one.
void DwimbleRescuedPopup::CloseOnBackButton() { OnContinueClick(); }

void DwimbleRescuedPopup::ClosePopup() {
  // Covers a close that did not pass through OnContinueClick; after one that did, the latch makes
  // this a no-op.
  Continue();
  UIBasePopup::ClosePopup();
}

}  // namespace Harrowind::TQV
