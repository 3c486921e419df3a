/*
 * Runs the mini-game window, the keys panel and the tab bar's badges. CheckMiniGame swaps the
 * buttons after CheckMiniGameTimer has opened a window or confirmed a running one; ResetMiniGame
 * undoes the swap when the window has passed, the countdown fires or the player skips. The state
 * is shared through GameManager's miniGameKeys and miniGameEndTime, where an end of 0 means no
 * window, and PlayerData keeps the saved values. Badges follow the player's badge list through a
 * message.
 */
#include "ui/mainmenu/areas/MainMenuHome.h"

#include <cmath>
#include <string>

#include "foundation/data/DateUtils.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "platform/tween/Shortcuts.h"
#include "session/account/AccountService.h"
#include "session/hub/ArgBundle.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/NotificationBadgeData.h"
#include "session/hub/TQVEventInterfaces.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/MiniGameTuning.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Harrowind::TQV {

namespace {

constexpr int64_t kSecondsPerHour = 3600;
constexpr float kButtonMoveSeconds = 0.3f;

// Null while there is no hub or no player yet, so callers test the result.
PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->playerData ? hub->playerData.get() : nullptr;
}

int64_t ServerNowSeconds() { return DateUtils::ToUnixTime(AccountService::Instance().GetCurrentServerTime()); }

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool HasBadgeOfType(const std::string& type) {
  const PlayerData* player = Player();
  if (player == nullptr) return false;
  for (const auto& item : player->Badges().items)
    if (item.type == type) return true;
  return false;
}

}  // namespace

void MainMenuHome::Awake() {
  const auto found = EventSystem::TQVEventLookup::Get(EventSystem::TQVEventType::EndGameLoop);
  // The end-game loop's activation comes with its event; an event that is there counts.
  if (found.object == nullptr || !buttonHoleder) return;
  Tweening::DOLocalMoveY(buttonHoleder->transform(), EndGameLoopButtonsY, kButtonMoveSeconds);
}

// With fewer than five keys it returns before touching anything on screen. From five keys on, the
// keys panel is hidden even if no window can be opened.
bool MainMenuHome::CheckMiniGame() {
  const GameManager* app = GameManager::Instance();
  if (app == nullptr || app->miniGameKeys < KeysForMiniGame) return false;
  SetShown(keysPanel, false);
  if (!CheckMiniGameTimer()) return false;
  MainMenuPopup* menu = MainMenuPopup::Instance();
  if (menu != nullptr) {
    SetShown(menu->playButtonFrame, false);
    if (menu->playButton) menu->playButton->SetInteractable(false);
  }
  const System::TimeSpan left =
      DateUtils::ToDateTime(app->miniGameEndTime) - AccountService::Instance().GetCurrentServerTime();
  if (timerPanel) {
    timerPanel->gameObject()->SetActive(true);
    // The countdown can outlive this component, so the callback holds a checked reference instead
    // of a bare this.
    const Engine::Ref<MainMenuHome> self(this);
    timerPanel->callback = [self] { if (self) self->ResetMiniGame(); };
    // Rounded down to whole seconds: 86399.5 seconds left start the countdown at 86399.
    timerPanel->StartTimer(static_cast<int64_t>(std::floor(left.TotalSeconds())), false);
  }
  if (menu != nullptr) {
    SetShown(menu->bonusButtonFrame, false);
    SetShown(menu->miniGameButtonFrame, true);
    // This method can run many times for one window, and each further listener would open the
    // popup once more per click. The flag is set only when a button is there, so a call without
    // one leaves the binding to a later call.
    if (menu->miniGameButton && !miniGameBound_) {
      miniGameBound_ = true;
      const Engine::Ref<MainMenuHome> self(this);
      menu->miniGameButton->onClick.AddListener([self] { if (self) self->LoadMiniGame(); });
    }
  }
  return true;
}

bool MainMenuHome::CheckMiniGameTimer() {
  GameManager* app = GameManager::Instance();
  if (app == nullptr || app->miniGameKeys < KeysForMiniGame) return false;
  const auto tuning = TuningData::Instance().Get<MiniGameTuning>();
  if (!tuning) {
    Engine::Debug::LogWarning("MiniGameTuning is not loaded: no mini-game");
    return false;
  }
  const int64_t now = ServerNowSeconds();
  // No window yet: this call opens it and saves its end, so later calls measure against the same
  // moment. An EndTime of 24 gives now + 86400.
  if (app->miniGameEndTime <= 0) {
    app->miniGameEndTime = now + static_cast<int64_t>(tuning->EndTime) * kSecondsPerHour;
    if (PlayerData* player = Player()) player->SaveMiniGameEndTime(app->miniGameEndTime);
    return true;
  }
  // The last second still belongs to the window; it is over once now is greater than the end.
  if (now <= app->miniGameEndTime) return true;
  ResetMiniGame();
  return false;
}

// Works without a menu or a player: each part is skipped when its object is missing, and the keys
// and end time in GameManager are still cleared.
void MainMenuHome::ResetMiniGame() {
  GameManager* app = GameManager::Instance();
  if (app != nullptr) {
    // Must be cleared before CheckBonusLevel below, which asks CheckMiniGame first: with five keys
    // still there and no end time, that would open a new window.
    app->miniGameKeys = 0;
    app->miniGameEndTime = 0;
  }
  if (timerPanel) timerPanel->gameObject()->SetActive(false);
  MainMenuPopup* menu = MainMenuPopup::Instance();
  if (menu != nullptr) {
    SetShown(menu->playButtonFrame, true);
    SetShown(menu->bonusButtonFrame, false);
    SetShown(menu->miniGameButtonFrame, false);
    if (menu->playButton) menu->playButton->SetInteractable(true);
  }
  PlayerData* player = Player();
  if (player != nullptr) player->ResetMiniGame(0, 0);
  // The play button gets its difficulty look only when no bonus level has taken its place.
  if (menu != nullptr && !menu->CheckBonusLevel()) menu->CheckLevelDifficulty();
  const auto tuning = TuningData::Instance().Get<MiniGameTuning>();
  if (player != nullptr && tuning) {
    // The cool-down counts from this reset, not from the window's end, so a window found to have
    // passed hours ago still starts a full one. The stored EndTime is written back unchanged.
    const int64_t next = ServerNowSeconds() + static_cast<int64_t>(tuning->CoolDownTime) * kSecondsPerHour;
    player->SaveKeyCollection(next, player->GetKeyCollectionData().EndTime);
  }
}

// Opens the start popup and leaves the window running; only the popup's "OnSkip" leads to
// ResetMiniGame here.
void MainMenuHome::LoadMiniGame() {
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::Audio_Button);
  auto bundle = std::make_shared<ArgBundle>();
  const Engine::Ref<MainMenuHome> self(this);
  bundle->PutListner("OnSkip", [self](const ArgBundle&) { if (self) self->ResetMiniGame(); });
  if (auto* popups = UISystem::UIPopupManager::Current()) popups->ShowPopup("Harrowind.TQV.MiniGameStartPopup", nullptr, bundle, false);
}

void MainMenuHome::ShowKeysPanel(int32_t keys) {
  if (!keysPanel) return;
  Engine::Transform* slots = keysPanel->transform();
  // Clears old marks first, so a lower count than last time leaves none lit. With keys = 3, slots
  // 0 to 2 are lit; a count above the number of slots lights them all.
  for (int i = 0; i < slots->childCount() && i < KeysForMiniGame; ++i)
    if (slots->GetChild(i)->childCount() > 0) slots->GetChild(i)->GetChild(0)->gameObject()->SetActive(false);
  keysPanel->SetActive(true);
  for (int i = 0; i < slots->childCount() && i < keys; ++i)
    if (slots->GetChild(i)->childCount() > 0) slots->GetChild(i)->GetChild(0)->gameObject()->SetActive(true);
}

// --- badges

void MainMenuBadgeController::Awake() {
  // AddTo ends the subscription together with this component, which is what allows the handler to
  // capture a bare this.
  Rx::MessageBroker::Default()
      .Receive<PlayerData::BadgeDataUpdateEvent>()
      .Subscribe([this](const PlayerData::BadgeDataUpdateEvent&) { UpdateBadges(); })
      .AddTo(this);
}

// One badge of the type is enough; its data is not looked at, unlike in MainMenuAreas::OnShow.
void MainMenuBadgeController::UpdateBadges() {
  SetShown(collectionsTabBadgeContainer, HasBadgeOfType(NotificationBadgeData::TypeCollectibles));
  SetShown(settingTabBadge, HasBadgeOfType(NotificationBadgeData::TypeAvatars));
}

}  // namespace Harrowind::TQV
