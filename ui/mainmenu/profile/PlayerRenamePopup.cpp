/*
 * Takes a new name from the text field to the account. Typing keeps the candidate name and
 * switches the confirm button; confirming runs the word filter locally, then an account lookup,
 * then the update request, and each stage either stops with a message or leads to the next.
 * Replies come back through callbacks that test a reference to the popup before touching it. The
 * rename, a dismissal and the panel's end all report through one close action, and a flag lets
 * only the first of them reach the listener.
 */
#include "ui/mainmenu/profile/PlayerRenamePopup.h"

#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "session/account/AccountService.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "session/ports/AnalyticsPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/FilterListData.h"
#include "ui/framework/popups/CloseThroughAnimator.h"
#include "ui/mainmenu/profile/ProfileRules.h"

namespace Harrowind::TQV {

namespace {

void PlaySound(EAudioClips clip) {
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(clip);
}

// Only the first row is read; it holds the whole comma-separated list in one string.
std::string FilterText() {
  const TuningData* tuning = TuningData::InstanceOrNull();
  const auto table = tuning != nullptr ? tuning->Get<FilterListData>() : nullptr;
  if (!table || table->filterWordList.empty()) return {};
  return table->filterWordList.front().filterWord;
}

}  // namespace

void PlayerRenamePopup::OnShow() {
  InitializePopup();
  filterFound = false;
}

void PlayerRenamePopup::InitializePopup() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  const Engine::Ref<PlayerRenamePopup> self(this);
  // Listeners are added once, however often the popup is shown.
  if (!initialized_) {
    initialized_ = true;
    if (buyButton) buyButton->onClick.AddListener([self] { if (self) self->OnBuyClick(); });
    if (closeButton) closeButton->onClick.AddListener([self] { if (self) self->CloseAnimation(); });
    if (usernameTextField)
      usernameTextField->onValueChanged.AddListener([self](const std::string& text) { if (self) self->TextChanged(text); });
  }
  if (Engine::Transform* parent = transform()->parent()) parent->SetAsLastSibling();
  if (GameManager* app = GameManager::Instance(); app != nullptr && bannerText) app->LocalizeText("id_ui_153", bannerText.get());
  ShowDescription(updateNameText);
  // Judged from the last text typed, so a popup shown for the first time starts with the disabled
  // button.
  ShowConfirm(ProfileRules::NameLongEnough(newUsername));
}

void PlayerRenamePopup::CloseButtonListner(Engine::Button*, bool) {}

void PlayerRenamePopup::ShowDescription(const std::string& id) {
  descriptionId_ = id;
  if (GameManager* app = GameManager::Instance(); app != nullptr && descriptionText) app->LocalizeText(id, descriptionText.get());
}

// The two buttons trade places: one is visible exactly when the other is hidden.
void PlayerRenamePopup::ShowConfirm(bool usable) {
  if (buyButton) {
    buyButton->gameObject()->SetActive(usable);
    buyButton->SetInteractable(usable);
  }
  if (disabledButton) disabledButton->gameObject()->SetActive(!usable);
}

void PlayerRenamePopup::TextChanged(const std::string& text) {
  ShowConfirm(ProfileRules::NameLongEnough(text));
  newUsername = text;
}

void PlayerRenamePopup::Refuse(const std::string& id) {
  ShowDescription(id);
  ShowConfirm(false);
  if (warningAnimator) warningAnimator->Play("Shake");
  PlaySound(EAudioClips::Audio_Error);
}

// The filter runs before any request, so a filtered name never leaves the device.
void PlayerRenamePopup::OnBuyClick() {
  filterFound = false;
  if (ProfileRules::FindFilteredWord(FilterText(), newUsername)) {
    filterFound = true;
    Refuse(unavailableText);
    return;
  }
  PlayFab::ClientModels::GetAccountInfoRequest request;
  request.TitleDisplayName = newUsername;
  const Engine::Ref<PlayerRenamePopup> self(this);
  AccountService::Instance().GetAccountInfo(request, [self](const auto& response) {
    if (!self) return;
    // Success means some account already holds the name, so here it is the refusal.
    if (response.IsSuccess()) {
      self->Refuse(self->usernameTaken);
      return;
    }
    // Any failure of the lookup counts as a free name.
    if (response.error && response.error->playFabError)
      Engine::Debug::Log(response.error->playFabError->GenerateErrorReport());
    self->SavePlayerName();
  });
}

void PlayerRenamePopup::SavePlayerName() {
  PlayFab::ClientModels::UpdateUserTitleDisplayNameRequest request;
  request.DisplayName = newUsername;
  const Engine::Ref<PlayerRenamePopup> self(this);
  AccountService::Instance().UpdateUserTitleDisplayName(request, [self](const auto& response) {
    if (!self) return;
    // A success without a result is treated as a failure, since the code below reads the name from
    // the result. The default error gives the handler something to report when the reply carries
    // none.
    if (!response.IsSuccess() || !response.Result) {
      PlayFab::PlayFabError error;
      if (response.error && response.error->playFabError) error = *response.error->playFabError;
      self->NameChangeError(error);
      return;
    }
    AccountService::Instance().SetDisplayName(response.Result->DisplayName);
    self->TrackNameChangeAmplitudeEvent("Free", 0, response.Result->DisplayName);
    // Tells the caller at once, before the closing animation; the call from DestroyPanel then
    // finds the flag set and does nothing.
    self->CloseAction();
    self->CloseAnimation();
  });
}

// Unlike Refuse, this neither shakes nor plays a sound. Editing the text brings the confirm button
// back.
void PlayerRenamePopup::NameChangeError(const PlayFab::PlayFabError& error) {
  ShowDescription(unexpectedError);
  ShowConfirm(false);
  Engine::Debug::LogWarning(error.GenerateErrorReport());
}

void PlayerRenamePopup::TrackNameChangeAmplitudeEvent(const std::string& costType, int32_t costValue, const std::string& name) {
  const GameData* hub = GameData::Instance();
  // The index counts from zero and the event from one: index 4 is sent as level 5, and without
  // level info level 1 is sent.
  const int32_t level = (hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() : 0) + 1;
  std::map<std::string, std::string> properties{
      {"level_id", std::to_string(level)}, {"Cost_Type", costType}, {"Cost_Value", std::to_string(costValue)}, {"Updated_name", name}};
  Ports::Analytics().LogEventWithinSession("Profile_Name_Change", properties);
}

void PlayerRenamePopup::CloseAction() {
  if (closeListenerCalled_) return;
  // Set before the listener runs, so a listener that closes the popup itself cannot be called
  // again.
  closeListenerCalled_ = true;
  if (!argBundle) return;
  if (const ArgBundle::Listener listener = argBundle->GetListner("OnClose")) listener(ArgBundle());
}

void PlayerRenamePopup::CloseAnimation() {
  // The tests short-circuit: without an animator or an interactable close button no delayed close
  // is tried, and the popup goes straight to CloseThroughAnimator.
  if (closeButton && closeButton->interactable() && baseAnimator && TryDelayedClose(Const_CloseAnimation, -1.0f, true)) return;
  const Engine::Ref<PlayerRenamePopup> self(this);
  CloseThroughAnimator(baseAnimator.get(), [self] { if (self) self->DestroyPanel(); });
}

void PlayerRenamePopup::DestroyPanel() {
  CloseAction();
  UISystem::UIBasePopup::ClosePopupClicked();
}

std::function<void()> PlayerRenamePopup::MethodByName(const std::string& name) {
  // Captures the bare pointer, unlike the listeners above, so the returned function must not
  // outlive the popup.
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
