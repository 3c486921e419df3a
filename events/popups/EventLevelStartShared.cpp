/*
 * Helpers that the event level-start popups call to refuse a missing event, gate play on lives,
 * dress the popup and start a level. They keep no state of their own: each works on the popup or
 * references passed in, and reaches the session through singletons fetched per call. Most tolerate
 * absent pieces by skipping that step, so a popup design may lack a banner, splash or text.
 * StepMarks decides the step states as plain data, and StepBanner::Mark applies them to game
 * objects.
 */
#include "events/popups/EventLevelStartShared.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/system/Format.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "session/ports/LevelPlayPort.h"
#include "ui/framework/popups/MessageBoxHelper.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/level/start/LevelStartPopup.h"

namespace Harrowind::TQV::EventLevelStart {

void Refuse(LevelStartPopup& popup, const std::string& popupName) {
  Engine::Debug::LogWarning("[TQVEvent] " + popupName + ": no event of its kind under TQVEventObject");
  // Listeners go first, so a click on play while the popup closes cannot start a level.
  if (popup.playButton) popup.playButton->onClick.RemoveAllListeners();
  // The qualified name bypasses virtual dispatch: the base close runs even if a popup class
  // overrides ClosePopupClicked.
  popup.UISystem::UIBasePopup::ClosePopupClicked();
}

std::string Localized(const std::string& id, const std::string& fallback) {
  GameManager* app = GameManager::Instance();
  // The fallback covers two cases: no GameManager yet, and an id that yields no string.
  return app != nullptr ? app->GetlocalizeString(id, fallback).value_or(fallback) : fallback;
}

std::string Title(const EventSystem::TQVBaseEvent* event) {
  const EventSystem::EventList::Data* info = event != nullptr ? event->Info() : nullptr;
  if (info == nullptr || !info->title) return "";
  return Localized(*info->title, *info->title);
}

bool CheckLives() {
  GameData* hub = GameData::Instance();
  // Without session data the check passes, so a missing hub does not block play.
  if (hub == nullptr || !hub->playerData) return true;
  if (hub->playerData->Lives() >= 1 || hub->playerData->UnlimitedLives()) return true;
  if (hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::Audio_Error);
  if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
    popups->ShowPopup("Harrowind.TQV.OutofLifesPopup", nullptr, nullptr, false);
  return false;
}

void ShowExpiredBox(const std::string& title, std::function<void()> onQuit) {
  MessageBoxHelper::Show(title, Localized("id_ui_179", "Event Date is expired!!"), Localized("id_ui_176", "Quit Event"),
                         ArgBundle::Callback([onQuit = std::move(onQuit)](const ArgBundle&) {
                           // An empty onQuit is allowed; calling an empty std::function would
                           // throw.
                           if (onQuit) onQuit();
                         }),
                         nullptr);
}

void ShowSplash(const std::shared_ptr<SpritesContainer>& splashGroup, const Engine::Ref<Engine::Image>& splash,
                EventSystem::TQVEventType type, const std::string& suffix) {
  if (!splashGroup || !splash) return;
  // A picture that is missing leaves the design's.
  std::shared_ptr<const Engine::Sprite> sprite;
  if (splashGroup->TryGetSpriteByLabel(EventSystem::TQVBaseEvent::TypeName(type) + suffix, sprite) && sprite)
    splash->sprite = sprite;
}

void SetBannerTitle(LevelStartPopup& popup, const std::string& title) {
  Engine::GameObject* banner = popup.CurrlevelBanner();
  if (banner == nullptr) return;
  if (TitleBanner* titleBanner = banner->GetComponent<TitleBanner>()) {
    if (titleBanner->levelNumber) titleBanner->levelNumber->text = title;
    // Only the TitleBanner component is disabled; the text written just above stays in place.
    titleBanner->SetEnabled(false);
  }
}

void SetRetryText(LevelStartPopup& popup, const std::string& id, const std::string& fallback) {
  for (const auto& text : popup.playText) {
    // Inactive texts are passed over, and the loop stops at the first active one, leaving later
    // ones unchanged.
    if (!text || !text->gameObject()->activeSelf()) continue;
    text->text = Localized(id, fallback);
    return;
  }
}

// The test for 5 must precede the range test, which would otherwise turn it into 10. So 7 gives
// 10, while 12 gives 0.
int32_t BannerSize(int32_t maxStep) {
  if (maxStep == 5) return 5;
  if (maxStep <= 10) return 10;
  if (maxStep == 15) return 15;
  return 0;
}

std::vector<std::optional<StepMark>> StepMarks(int32_t stepDisplayNum, int32_t maxStep, int32_t itemCount) {
  std::vector<std::optional<StepMark>> marks(static_cast<size_t>(std::max(itemCount, 0)));
  auto mark = [&](int32_t i, StepMark m) {
    // Indexes outside the banner are dropped, so a step count larger than the item count is
    // harmless.
    if (i >= 0 && i < itemCount) marks[static_cast<size_t>(i)] = m;
  };
  // With step 3 of 5, index 3 becomes InComplete, 0 and 1 Complete, and 2 Next. Index 4, the final
  // step, stays unset; at step 5 of 5 there is no Next either.
  for (int32_t i = stepDisplayNum; i <= maxStep - 2; ++i) mark(i, StepMark::InComplete);
  for (int32_t i = 0; i <= stepDisplayNum - 2; ++i) mark(i, StepMark::Complete);
  if (stepDisplayNum < maxStep) mark(stepDisplayNum - 1, StepMark::Next);
  return marks;
}

std::string StepText(int32_t stepDisplayNum, int32_t maxStep) {
  return Localized("id_ui_105", "Step") + System::Format(" {0}/{1}", stepDisplayNum, maxStep);
}

void StepBanner::Mark(int32_t stepDisplayNum, int32_t maxStep) const {
  const auto marks = StepMarks(stepDisplayNum, maxStep, static_cast<int32_t>(stepItems.size()));
  for (size_t i = 0; i < marks.size(); ++i) {
    // An unset mark leaves all three objects as designed; otherwise exactly one of them is
    // switched on.
    if (!marks[i]) continue;
    const Item& item = stepItems[i];
    if (item.complete) item.complete->SetActive(*marks[i] == StepMark::Complete);
    if (item.next) item.next->SetActive(*marks[i] == StepMark::Next);
    if (item.incomplete) item.incomplete->SetActive(*marks[i] == StepMark::InComplete);
  }
}

void LoadLevel(const LevelList::Record& level) {
  GameData* hub = GameData::Instance();
  if (hub == nullptr || !level) return;
  hub->LoadSceneFromScaleform(level, false, false);
}

void StartLoadedLevel(const ArgBundle* args) {
  if (args != nullptr)
    if (const auto onPlay = args->GetListner("OnPlay")) {
      // A listener takes over the start entirely; the toast is for null args or args without one.
      onPlay(*args);
      return;
    }
  Ports::LevelPlay().ShowGoalsToast();
}

}  // namespace Harrowind::TQV::EventLevelStart
