// The bottom tab bar (home, areas, settings, leaderboard, shop), the leaderboard lock, the
// settings toggles and the header's buttons.
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "session/account/AccountService.h"
#include "platform/system/Number.h"
#include "session/hub/ArgBundle.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/GameData.h"
#include "session/hub/Notificationupdate.h"
#include "session/hub/GameManager.h"
#include "session/hub/ITutorialManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/player/Preferences.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "session/ports/AudioPort.h"
#include "ui/framework/widgets/TooltipTrigger.h"
#include "ui/level/start/LevelStartTemplates.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/areas/MainMenuAreas.h"
#include "ui/mainmenu/settings/MainMenuSettings.h"

namespace Harrowind::TQV {

namespace {

// Gives null for an unset reference as well as for a button without an Animator, so a caller has
// one case to test. The overload below does the same for tab panels.
Engine::Animator* AnimatorOf(const Engine::Ref<Engine::Button>& button) {
  return button ? button->GetComponent<Engine::Animator>() : nullptr;
}
Engine::Animator* AnimatorOf(const Engine::Ref<Engine::GameObject>& tab) {
  return tab ? tab->GetComponent<Engine::Animator>() : nullptr;
}

// Closing a tab leaves its object active, so this flag is what stops the contents of a closed
// panel from catching taps meant for whatever lies behind it.
void SetTouches(const Engine::Ref<Engine::CanvasGroup>& group, bool on) {
  if (group) group->blocksRaycasts = on;
}

void SetToggle(const Engine::Ref<Engine::Button>& button, bool on) {
  if (auto* animator = AnimatorOf(button)) animator->SetBool("ToggleEnabled", on);
}

// The pointer is borrowed from the hub, so the handlers fetch it on each call and don't keep it.
// Null means there is no hub yet: the toggle handlers then do nothing, while the settings page
// shows its preference switches as on.
Preferences* Prefs() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->Prefs().get() : nullptr;
}

// Falls back to index 0 without a hub or level info, which the level checks below treat like a
// player at the very start.
int32_t SelectedLevelIndex() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() : 0;
}

// Without loaded tuning data, a default-constructed TitleConstants supplies the level, so the lock
// has a threshold from the first frame.
int32_t LeaderboardUnlockLevel() {
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  return constants ? constants->LeaderboardUnlockLevel : TitleConstants().LeaderboardUnlockLevel;
}

}  // namespace

void MainMenuPopup::WireButtons() {
  // Skips a button the layout doesn't have. The click sound is a second listener, added after the
  // action; it is off for handlers such as MapButtonClick and OnSoundClick that play it
  // themselves, since they would otherwise ask for it twice.
  const auto listen = [](const Engine::Ref<Engine::Button>& button, auto action, bool sound) {
    if (!button) return;
    button->onClick.AddListener(action);
    if (sound) button->onClick.AddListener([] { Ports::Audio().PlayButtonSound(); });
  };
  listen(rankCloseButton, [this] { OnClickedCloseRank(); }, true);
  listen(playButton, [this] { OnClickedPlay(); }, true);
  listen(homeButotn, [this] { OnHomeButtonPressed(); }, false);
  listen(mapButton, [this] { MapButtonClick(); }, false);
  // Sets only the look of the button. The listener below is attached even while the leaderboard is
  // locked, because LeaderboardButtonClick checks the level again on each tap.
  CheckLeaderboardAvailable();
  listen(leaderboardButton, [this] { LeaderboardButtonClick(); }, false);
  listen(settingsButton, [this] { SettingButtonClick(); }, true);
  listen(shopButton, [this] { ShopButtonClick(); }, true);
  listen(soundButton, [this] { OnSoundClick(); }, false);
  listen(musincButton, [this] { OnMusicClick(); }, false);
  listen(hintButton, [this] { OnHintClick(); }, false);
  listen(notificationButton, [this] { OnNotificationClick(); }, false);
  listen(facebookConnect, [this] { OnFacebookConnectClick(); }, false);
  listen(gameCentreConnect, [this] { OnGameCenterConnectClick(); }, false);
  listen(googlePlayConnect, [this] { OnGooglePlayConnectCick(); }, false);
  listen(tutorialButton, [this] { OnTutorialClick(); }, false);
  listen(addCoinsButton, [this] { AddCoinsClick(); }, false);
  listen(addLifesButton, [this] { AddLifesClicks(); }, false);
  for (const auto& button : {addStarsButton, addPumpkinButton, addNutCrackerButton})
    listen(button, [this] { AddStarsClick(); }, false);
}

// Undoes the areas tab alone: the home button's state and the settings background are left to the
// caller. The panel stays active so that its Close animation can play.
void MainMenuPopup::CloseArea() {
  SetAnimationTrigger(AnimatorOf(tabArea), "Close");
  SetAnimationTrigger(AnimatorOf(mapButton), "PressedOff");
  isAreaShown = false;
  SetTouches(areaContent, false);
}

void MainMenuPopup::CloseSetting() {
  SetAnimationTrigger(AnimatorOf(tabSetting), "Close");
  SetAnimationTrigger(AnimatorOf(settingsButton), "PressedOff");
  isSettingShown = false;
  SetTouches(settingsContent, false);
  if (mainMenuSettings) mainMenuSettings->TurnOffSurvey();
}

void MainMenuPopup::CloseLeaderboard() {
  SetAnimationTrigger(AnimatorOf(tabLeaderBoard), "Close");
  SetAnimationTrigger(AnimatorOf(leaderboardButton), "PressedOff");
  isLeaderboardShown = false;
  SetTouches(leaderboardContent, false);
}

// Home has no panel of its own; it is the state in which the other tabs are closed. The closing
// steps stand outside the isHomeClicked test, so an open tab is closed even when home already
// counts as pressed. A repeated call finds the flags settled and triggers nothing more.
void MainMenuPopup::HomeButtonClick() {
  if (!isHomeClicked) {
    SetAnimationTrigger(AnimatorOf(homeButotn), "Pressed");
    isHomeClicked = true;
  }
  if (isAreaShown) CloseArea();
  if (isSettingShown) CloseSetting();
  if (isLeaderboardShown) CloseLeaderboard();
  // CloseSetting doesn't clear this, so each way out of the settings tab has to: here, in
  // MapButtonWrap and in LeaderboardButtonClick. Left on, the invisible full-screen image would go
  // on swallowing taps.
  if (settingBackground) settingBackground->raycastTarget = false;
}

void MainMenuPopup::MapButtonClick() {
  Ports::Audio().PlayButtonSound();
  MapButtonWrap(true);
}

// Opens the areas tab without the click sound that MapButtonClick adds, and hands autoSelect on to
// the areas controller. If the tab is already open, the only effect is to close the rank panel.
void MainMenuPopup::MapButtonWrap(bool autoSelect) {
  if (!isAreaShown) {
    if (settingBackground) settingBackground->raycastTarget = false;
    SetAnimationTrigger(AnimatorOf(mapButton), "Pressed");
    // The panel is built inactive, so it has to be activated before its Animator can play Open.
    if (tabArea) tabArea->SetActive(true);
    isAreaShown = true;
    SetTouches(areaContent, true);
    SetAnimationTrigger(AnimatorOf(tabArea), "Open");
    // The habitat list's scroll to the current habitat comes with the habitat list.
    if (areasController) areasController->OnShow(autoSelect);
    // One tab is lit at a time, so whichever was lit is switched off here. Coming from settings,
    // isHomeClicked is already false, so just CloseSetting runs and isAreaShown is the one flag
    // left true.
    if (isHomeClicked) {
      SetAnimationTrigger(AnimatorOf(homeButotn), "PressedOff");
      isHomeClicked = false;
    }
    if (isSettingShown) CloseSetting();
    if (isLeaderboardShown) CloseLeaderboard();
  }
  OnClickedCloseRank();
}

void MainMenuPopup::SettingButtonClick() {
  if (!isSettingShown) {
    SetAnimationTrigger(AnimatorOf(settingsButton), "Pressed");
    if (tabSetting) tabSetting->SetActive(true);
    SetAnimationTrigger(AnimatorOf(tabSetting), "Open");
    if (mainMenuSettings) mainMenuSettings->ShowSurvey();
    if (isHomeClicked) {
      SetAnimationTrigger(AnimatorOf(homeButotn), "PressedOff");
      isHomeClicked = false;
    }
    const Preferences* prefs = Prefs();
    // The switches are read afresh at each opening, so they show changes made elsewhere since the
    // last one.
    SetToggle(musincButton, prefs == nullptr || prefs->IsMusicEnabled());
    SetToggle(soundButton, prefs == nullptr || prefs->IsSFXEnabled());
    SetToggle(notificationButton, prefs == nullptr || prefs->NotificationsEnabled());
    SetToggle(hintButton, prefs == nullptr || prefs->HintEnabled());
    // Inverted, because the switch stands for tutorials being shown: with IsAutoSkip true it reads
    // off.
    SetToggle(tutorialButton, !ITutorialManager::IsAutoSkip);
    isSettingShown = true;
    SetTouches(settingsContent, true);
    // While settings are open, the transparent image behind the panel takes the taps that miss it,
    // so they don't reach the map or the play button.
    if (settingBackground) settingBackground->raycastTarget = true;
    if (isAreaShown) CloseArea();
    if (isLeaderboardShown) CloseLeaderboard();
  }
  OnClickedCloseRank();
}

void MainMenuPopup::LeaderboardButtonClick() {
  Ports::Audio().PlayButtonSound();
  // The same boundary as in CheckLeaderboardAvailable, so look and behaviour agree: with an unlock
  // level of 20, index 19 stops here and index 20 goes on. The sound has already been requested by
  // then, so a locked tap still clicks.
  if (SelectedLevelIndex() < LeaderboardUnlockLevel()) {
    Engine::Debug::Log("Leaderboard is Locked");
    return;
  }
  if (!isLeaderboardShown) {
    SetAnimationTrigger(AnimatorOf(leaderboardButton), "Pressed");
    if (tabLeaderBoard) tabLeaderBoard->SetActive(true);
    SetAnimationTrigger(AnimatorOf(tabLeaderBoard), "Open");
    if (isHomeClicked) {
      SetAnimationTrigger(AnimatorOf(homeButotn), "PressedOff");
      isHomeClicked = false;
    }
    isLeaderboardShown = true;
    SetTouches(leaderboardContent, true);
    if (settingBackground) settingBackground->raycastTarget = false;
    if (isAreaShown) CloseArea();
    if (isSettingShown) CloseSetting();
  }
  // Outside the isLeaderboardShown test, so tapping the tab while it is open calls ShowLeaderboard
  // again.
  leaderboard = tabLeaderBoard ? tabLeaderBoard->GetComponent<ILeaderboardTab>() : nullptr;
  if (leaderboard) leaderboard->ShowLeaderboard();
  OnClickedCloseRank();
}

// Shows exactly one of the button's two looks, and while locked writes the unlock level into the
// padlock's tip. It works from the level at the time of the call, so it must run again after the
// level changes.
void MainMenuPopup::CheckLeaderboardAvailable() {
  const int32_t unlock = LeaderboardUnlockLevel();
  const bool unlocked = SelectedLevelIndex() >= unlock;
  if (leaderboardOnButton) leaderboardOnButton->SetActive(unlocked);
  if (leaderboardLockButton) leaderboardLockButton->SetActive(!unlocked);
  // The child count is tested before GetChild(0), which needs at least one child.
  if (unlocked || !leaderboardLockButton || leaderboardLockButton->transform()->childCount() == 0) return;
  auto* tooltip = leaderboardLockButton->transform()->GetChild(0)->GetComponent<TooltipTrigger>();
  // The number is appended to the localised text: for a level of 20 the fallback gives "Unlocks at
  // level 20". The text isn't bound to MenuTexts, so this function writes it in the new language
  // only when it next runs.
  if (tooltip != nullptr)
    tooltip->text = LevelStartTemplates::Localized("id_string_30", "Unlocks at level") + " " + std::to_string(unlock);
}

void MainMenuPopup::ShopButtonClick() {
  // Set before the popup is shown, so the value is in place by the time the store opens. Without a
  // GameManager the store is still opened.
  if (GameManager* app = GameManager::Instance()) app->purchaseView = "HomeScreen";
  if (auto* popups = UISystem::UIPopupManager::Current()) popups->ShowPopup("Harrowind.TQV.StorePopup", nullptr, nullptr, false);
}

// Fills the rank panel first and then animates it, but doesn't activate it: an inactive panel gets
// its data and no animation.
void MainMenuPopup::OnClickedRankButton() {
  leaderboard_EGL = tabLeaderBoard_EGL ? tabLeaderBoard_EGL->GetComponent<ILeaderboardTab>() : nullptr;
  if (leaderboard_EGL) leaderboard_EGL->ShowLeaderboard();
  if (tabLeaderBoard_EGL && tabLeaderBoard_EGL->activeSelf()) {
    if (auto* animator = AnimatorOf(tabLeaderBoard_EGL)) {
      // A trigger stays set until a transition consumes it. Without this reset, a Close left over
      // from quick tapping could fire right after Open and shut the panel again.
      animator->ResetTrigger("Close");
      animator->SetTrigger("Open");
    }
  }
}

// The area, settings and leaderboard handlers also call this, so opening one of those tabs
// dismisses the rank panel. A missing or inactive panel is left alone.
void MainMenuPopup::OnClickedCloseRank() {
  if (tabLeaderBoard_EGL && tabLeaderBoard_EGL->activeSelf()) {
    if (auto* animator = AnimatorOf(tabLeaderBoard_EGL)) {
      animator->ResetTrigger("Open");
      animator->SetTrigger("Close");
    }
  }
}

void MainMenuPopup::OnMusicClick() {
  Preferences* prefs = Prefs();
  if (prefs == nullptr) return;
  prefs->SetIsMusicEnabled(!prefs->IsMusicEnabled());
  Ports::Audio().PlayButtonSound();
  // Read back from the preferences instead of reusing the value just sent, so the switch shows
  // what was really stored.
  SetToggle(musincButton, prefs->IsMusicEnabled());
}

void MainMenuPopup::OnSoundClick() {
  Preferences* prefs = Prefs();
  if (prefs == nullptr) return;
  prefs->SetIsSFXEnabled(!prefs->IsSFXEnabled());
  // Asked for after the change, so the click is requested under the new setting.
  Ports::Audio().PlayButtonSound();
  SetToggle(soundButton, prefs->IsSFXEnabled());
}

void MainMenuPopup::OnHintClick() {
  Preferences* prefs = Prefs();
  if (prefs == nullptr) return;
  prefs->SetHintEnabled(!prefs->HintEnabled());
  SetToggle(hintButton, prefs->HintEnabled());
}

void MainMenuPopup::OnNotificationClick() {
  Preferences* prefs = Prefs();
  if (prefs == nullptr) return;
  prefs->SetNotificationsEnabled(!prefs->NotificationsEnabled());
  // Published after the preference is written, so a subscriber that reads it on this message finds
  // the new value.
  Rx::MessageBroker::Default().Publish(Notificationupdate{});
  SetToggle(notificationButton, prefs->NotificationsEnabled());
}

void MainMenuPopup::OnTutorialClick() {
  // A false result means the change was refused, and the switch then stays as it was.
  if (!ITutorialManager::ToggleAutoSkip("MainMenuSetting")) return;
  SetToggle(tutorialButton, !ITutorialManager::IsAutoSkip);
}

void MainMenuPopup::OnFacebookConnectClick() {
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  Engine::Application::OpenURL(constants ? constants->FacebookLikeUrl : TitleConstants().FacebookLikeUrl);
  Ports::Audio().PlayButtonSound();
}

void MainMenuPopup::OnGooglePlayConnectCick() {
  // No Google Play sign-in on this platform: the confirmation offers the sign-in.
  auto args = std::make_shared<ArgBundle>();
  args->PutBool("Login", true);
  if (auto* popups = UISystem::UIPopupManager::Current())
    popups->ShowPopup("Harrowind.TQV.SaveProgressConfirmation", nullptr, args, false);
}

void MainMenuPopup::AddStarsClick() {
  if (auto* popups = UISystem::UIPopupManager::Current()) popups->ShowPopup("Harrowind.TQV.EarnStarsPopup", nullptr, nullptr, false);
  Ports::Audio().PlayButtonSound();
}

// This can reveal the button but doesn't hide it; each failed condition leaves it as it was.
// Unlike the leaderboard lock, it has no default values to fall back on, so it does nothing until
// tuning data is there.
void MainMenuPopup::CheckOfferWall() {
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  if (!offerwallButton || !constants || AccountService::KidSafeActive()) return;
  // The index is raised by one before the comparison: with an unlock level of 10, index 9 is the
  // first to pass.
  if (SelectedLevelIndex() + 1 >= constants->OfferwallUnlockLevel && constants->OfferwallEnable) offerwallButton->SetActive(true);
}

}  // namespace Harrowind::TQV
