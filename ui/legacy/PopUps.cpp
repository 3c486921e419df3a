/*
 * Turns presses on the popup screen into sounds, flags and calls on parent. The panel in PopUpsSF
 * forwards a press here, and the handler then either leaves a flag or result for a later reader or
 * acts at once through parent, the session hub or the social manager. RegisterScaleformTouch tells
 * parent that a press was taken. Parent and the hub may be null, so the handlers test them before
 * use.
 */
#include "ui/legacy/PopUps.h"

#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "session/hub/GameData.h"
#include "session/hub/ISocialManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/Preferences.h"
#include "ui/legacy/PopUpsSF.h"
#include "ui/legacy/ScaleformUI.h"
#include "ui/legacy/UIManager.h"

IScaleformPanel* PopUps::Panel() const { return UIManager::SafeInstance()->GetPopUpsSF(); }

namespace {
// Looks the manager up through the hub once and keeps it in the caller's pointer. While there is
// no hub or it returns no manager, the result is null and the next call tries again, so callers
// must test it.
std::shared_ptr<ISocialManager> Social(std::shared_ptr<ISocialManager>& cached) {
  if (!cached) {
    if (GameData* hub = GameData::Instance()) cached = hub->GetSocialManager();
  }
  return cached;
}
}  // namespace

void PopUps::PlayButtonSound(int32_t) {
  PlayClip(EAudioClips::Audio_Button);
  if (parent) parent->RegisterScaleformTouch(*this);
}

void PopUps::CancelButtonSound(int32_t) {
  PlayClip(EAudioClips::Audio_Cancel);
  if (parent) parent->RegisterScaleformTouch(*this);
}

void PopUps::CloseMenu(int32_t) {
  if (!parent) return;
  // The shop test comes before HideUI, which may change what counts as the active popup.
  if (parent->IsPopupActive(Popup::CurrencyShop)) parent->showingCurrencyShop = false;
  parent->HideUI(IScaleformUI::UIScreen::PopUps);
  if (parent->IsPopupActive()) {
    parent->PopUpFinishedHiding();
  } else {
    parent->HideUI(IScaleformUI::UIScreen::PopUps);
  }
}

void PopUps::DeleteGame(int32_t) {
  if (parent) parent->ShowPopup(Popup::ConfirmationDialog, 0);
  PlayClip(EAudioClips::Audio_Button);
}

void PopUps::OnFacebookButtonClicked(bool) {
  std::shared_ptr<ISocialManager> social = Social(socialManager_);
  if (!social) {
    PlayClip(EAudioClips::Audio_Button);
    return;
  }
  // One button serves both directions. A logout sends false to the panel at once so that its
  // toggle follows; a login goes through the Facebook popup, and from the MainMenu scene Settings
  // is noted as the popup to return to.
  if (social->isLoggedIn(SocialServiceType_Facebook)) {
    social->logout(SocialServiceType_Facebook);
    const ScaleformArgs args{false};
    CallScaleformMethod("setSocialLoginState", &args);
    if (parent) parent->SetReturnToPopup(Popup::None);
  } else if (parent) {
    parent->ShowPopup(Popup::Facebook, 1);
    if (Engine::SceneManager::GetActiveScene().name() == "MainMenu") parent->SetReturnToPopup(Popup::Settings);
  }
  PlayClip(EAudioClips::Audio_Button);
}

void PopUps::DisableNotifications(bool) {
  GameData* hub = GameData::Instance();
  // The argument is ignored: the stored preference is flipped, so on becomes off whatever the
  // toggle reports.
  if (hub && hub->Prefs()) hub->Prefs()->SetNotificationsEnabled(!hub->Prefs()->NotificationsEnabled());
  PlayClip(EAudioClips::Audio_Button);
}

void PopUps::InviteFriends(int32_t) {
  PlayClip(EAudioClips::Audio_Button);
  if (std::shared_ptr<ISocialManager> social = Social(socialManager_)) social->triggerInviteFriendDialog();
}

void PopUps::OnGetMoreLivesBtnClicked(int32_t) {
  Engine::Debug::Log("OnGetMoreLivesBtnClicked");
  PlayClip(EAudioClips::Audio_Button);
  // The level gate's buy button raises the same flag, so the flag alone does not tell a reader
  // which of the two was pressed.
  shouldBuyIAP = true;
  if (parent) parent->RegisterScaleformTouch(*this);
}

void PopUps::OnScreenMessageClicked(int32_t) {
  Engine::Debug::Log("OnScreenMessageClicked");
  if (parent) parent->RegisterScaleformTouch(*this);
  // Level select comes back either on ReturnToLevelSelect or when the level types window is up
  // without an owner. The test has to run before HidePopup, while that window still counts as
  // active.
  if (parent && ((parent->PopupOwner() == nullptr && parent->IsPopupActive(Popup::LevelTypesWindow)) ||
                 parent->ReturnToLevelSelect)) {
    parent->ShowUI(IScaleformUI::UIScreen::LevelWindows);
    parent->DisplayLevelMenu(LevelWindows::LevelMenu::LevelSelect, 0);
  }
  if (parent) parent->HidePopup();
  result = ResultType::Ok;
}

void PopUps::OnPlayLevelBtnClicked(int32_t) {
  Engine::Debug::Log("OnPlayLevelBtnClicked");
  PlayClip(EAudioClips::Audio_Confirm);
  shouldPlayLevel = true;
  if (parent) parent->RegisterScaleformTouch(*this);
}

void PopUps::OnHammersCompleteBtnClicked(int32_t) {
  if (parent) parent->RegisterScaleformTouch(*this);
  Engine::Debug::Log("OnHammersCompleteBtnClicked");
  PlayClip(EAudioClips::Audio_Confirm);
  shouldRemoveObstacle = true;
}

void PopUps::OnNextBtnClicked(int32_t) {
  if (parent) parent->RegisterScaleformTouch(*this);
  PlayClip(EAudioClips::Audio_Confirm);
  GameData* hub = GameData::Instance();
  // Selects the level after the highest finished one: with 12 complete, index 13 is set before the
  // level menu opens.
  if (hub && hub->levelInfo) hub->levelInfo->SetSelectedLevelIndex(hub->levelInfo->GetHighestLevelComplete() + 1);
  if (parent) parent->DisplayLevelMenu(LevelWindows::LevelMenu::LevelSelect, 0);
}

void PopUps::OnOKBtnClicked(int32_t /*placeholder*/) {
  Engine::Debug::Log("OnOKBtnClicked");
  PlayClip(EAudioClips::Audio_Confirm);
  // The flag says yes while result says Ok, not Yes, so a reader has to test the value that
  // matches the field it uses.
  yesBtnClicked = true;
  result = ResultType::Ok;
  if (parent) parent->RegisterScaleformTouch(*this);
  // While the exit question is showing, OK also ends the session through the hub.
  if (parent && parent->showingExitApp) {
    Engine::Debug::LogWarning("Exit App via BACK - save and exit");
    if (GameData* hub = GameData::Instance()) hub->AndroidEndSession();
  }
}

void PopUps::OnCancelBtnClicked(int32_t /*placeholder*/) {
  Engine::Debug::Log("OnCancelBtnClicked");
  PlayClip(EAudioClips::Audio_Cancel);
  noBtnClicked = true;
  result = ResultType::No;  // not Cancel
  if (parent) parent->RegisterScaleformTouch(*this);
}

void PopUps::ShowwingExitApp() {
  // Once this is lowered, OnOKBtnClicked no longer ends the session.
  if (parent) parent->showingExitApp = false;
}

void PopUps::OnLevelGateBuyBtnClicked(int32_t) {
  Engine::Debug::Log("OnLevelGateBuyBtnClicked");
  PlayClip(EAudioClips::Audio_Button);
  shouldBuyIAP = true;
  if (parent) parent->RegisterScaleformTouch(*this);
}

void PopUps::OnEarnVantorItemsBtnClicked(int32_t) {
  Engine::Debug::Log("OnEarnVantorItemsBtnClicked");
  PlayClip(EAudioClips::Audio_Button);
  shouldEarnItems = true;
  if (parent) parent->RegisterScaleformTouch(*this);
}

void PopUps::OnMenuEnterScene(int32_t) { PlayClip(EAudioClips::Audio_ViewChange); }

void PopUps::ForgetPendingPurchaseID(int32_t) {
  GameData* hub = GameData::Instance();
  // Both purchase ids go back to -1 and the return flag is cleared with them, so no part of an
  // abandoned purchase stays behind.
  if (hub) hub->SetPendingPurchaseID(-1);
  if (parent) parent->ShouldReturnToPurchaseWindow = false;
  if (hub) hub->SetReturnToPurchaseID(-1);
  if (parent) parent->ResumeTimer = true;
}

void PopUps::OnDressBtnClicked(int32_t) {
  // Recorded before the state changes, so code that reacts to the switch already finds the costume
  // shop here.
  if (GameData* hub = GameData::Instance()) hub->lastPurchaseUI = LastPurchaseUI::CostumeShop;
  PlayClip(EAudioClips::Audio_Button);
  if (parent) parent->setScaleformState(ScaleformUI::gameStates::BoosterShop);
}

void PopUps::OnUpgradeLivesBtnClicked(int32_t) {
  if (parent) parent->ShouldUpgradeLives = true;
  PlayClip(EAudioClips::Audio_Button);
}
