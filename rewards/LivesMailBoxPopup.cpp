/*
 * Shows the player's stars, coins and lives in a popup and leads on to the store, the earn-stars
 * popup and a reward video. Showing it wires the buttons and fills the labels. Coins and stars are
 * written once and then follow the player's observable values, while the lives are polled once a
 * second because their countdown changes with time.
 */
#include "rewards/LivesMailBoxPopup.h"

#include "foundation/data/DateUtils.h"
#include "platform/engine/Routine.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV {

namespace {

// Null when there is no hub or it has no player yet, so callers must test the result.
PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->playerData.get() : nullptr;
}

void Open(const std::string& popupClass) {
  if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
    popups->ShowPopup(popupClass, nullptr, std::make_shared<ArgBundle>(), false);
}

}  // namespace

// A reference field added to the class has to be added here too, since the map handles just the
// ones passed to it.
void LivesMailBoxPopup::RemapReferences(const Engine::CloneMap& map) {
  map.Remap(baseAnimator, heartNumText, starText, hertTimerText, heartPlusIcon, coinsTxt, coinsButton, earnStartButton,
            getLifeButton);
}

void LivesMailBoxPopup::OnShow() {
  InitializePopup();
  if (baseAnimator) baseAnimator->SetTrigger("Open");
}

void LivesMailBoxPopup::InitializePopup() {
  const auto wire = [this](const Engine::Ref<Engine::Button>& button, void (LivesMailBoxPopup::*press)()) {
    if (!button) return;
    // Clearing first keeps a second InitializePopup from making one press act twice. It also drops
    // listeners that others put on these buttons.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this, press] { (this->*press)(); });
  };
  wire(coinsButton, &LivesMailBoxPopup::OnCoinsClick);
  wire(earnStartButton, &LivesMailBoxPopup::OnEarnStartClick);
  wire(getLifeButton, &LivesMailBoxPopup::WatchRewardVideo);
  UpdateHUD();
}

void LivesMailBoxPopup::UpdateHUD() {
  // Started ahead of the null check, so the lives appear once a player exists. The star and coin
  // labels have no such second chance.
  StartRoutine(UpdateLifeTimer());
  PlayerData* player = Player();
  if (player == nullptr) return;
  if (starText) starText->text = std::to_string(player->GetCurrencyValue(PlayerData::CURRENCY_ST));
  if (coinsTxt) coinsTxt->text = std::to_string(player->TotalCoins());
  // Both end with the popup, so a reopened one never writes into a closed one's labels.
  const Engine::Ref<LivesMailBoxPopup> self(this);
  // Takes a pointer to the member and not the label itself, so the label is looked up and tested
  // at the time of the change.
  const auto follow = [self](Engine::Ref<Engine::Text> LivesMailBoxPopup::*label) {
    return [self, label](const int32_t& value) {
      if (LivesMailBoxPopup* popup = self.get(); popup != nullptr && popup->*label) (popup->*label)->text = std::to_string(value);
    };
  };
  if (auto* coins = player->CoinsProperty()) coins->Subscribe(follow(&LivesMailBoxPopup::coinsTxt)).AddTo(this);
  if (auto* stars = player->StarsProperty()) stars->Subscribe(follow(&LivesMailBoxPopup::starText)).AddTo(this);
}

Engine::Routine LivesMailBoxPopup::UpdateLifeTimer() {
  while (true) {
    // Fetched anew on each pass, so a player that appears or is replaced later is picked up within
    // a second.
    if (PlayerData* player = Player()) {
      if (player->UnlimitedLives()) {
        // The plus keeps whatever it showed last.
        if (heartNumText) heartNumText->text = "∞";
        if (hertTimerText) hertTimerText->text = DateUtils::GetCompactReadableTimeDuration(player->UnlimitedLivesTimeRemaining(), 2);
      } else {
        if (heartNumText) heartNumText->text = std::to_string(player->Lives());
        // At the maximum there is no next life to count down to, so the timer reads "Full" and the
        // plus is hidden.
        const bool full = player->isAtMaxLives();
        if (hertTimerText)
          hertTimerText->text = full ? UISystem::PopupTemplates::Localized("id_string_94", "Full")
                                     : DateUtils::GetCompactReadableTimeDuration(player->SecondsToNextLifeRecharge(), 2);
        if (heartPlusIcon) heartPlusIcon->SetActive(!full);
      }
    }
    co_await Engine::Wait::Seconds(1.0f);
  }
}

void LivesMailBoxPopup::OnCoinsClick() {
  // The closing starts before the next popup is asked for.
  CloseAnimation();
  Open("StorePopup");
}

void LivesMailBoxPopup::OnEarnStartClick() {
  CloseAnimation();
  Open("Harrowind.TQV.EarnStarsPopup");
}

// Unlike the other two buttons, this one leaves the popup open.
void LivesMailBoxPopup::WatchRewardVideo() {
  if (const GameManager* app = GameManager::Instance()) app->ShowRewardVideo("");
}

void LivesMailBoxPopup::CloseAnimation() { CloseWithAnimation(baseAnimator.get()); }

void LivesMailBoxPopup::DestroyPanel() { UISystem::UIBasePopup::ClosePopupClicked(); }

// A null button or a false add changes nothing.
void LivesMailBoxPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

// Names not known here go on to the base class, so its own methods stay reachable.
std::function<void()> LivesMailBoxPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  if (name == "DestroyPanel") return [this] { DestroyPanel(); };
  return UISystem::UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
