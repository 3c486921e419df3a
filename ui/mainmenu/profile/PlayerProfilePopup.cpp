/*
 * Shows the player's name, country flag and avatars, and lets the player pick an avatar or change
 * the name. OnShow chooses the first-time or the ordinary buttons from the bundle, builds the
 * avatar list and marks the current avatar. A tap on an unlocked avatar changes currentAvatarID
 * and the account's avatar id at once and publishes the profile, while UpdateAvatarUrl is called
 * only when the popup closes. Closing runs from CloseAnimation through CloseAction to
 * DestroyPanel, and a flag in each lets its work happen once.
 */
#include "ui/mainmenu/profile/PlayerProfilePopup.h"

#include "foundation/assets/AvatarSpriteContainer.h"
#include "foundation/assets/SpritesContainer.h"
#include "foundation/view/ScrollRectExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/rx/MessageBroker.h"
#include "session/account/AccountService.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/NotificationBadgeData.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/SocialPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/AvatarsList.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/CloseThroughAnimator.h"
#include "ui/framework/popups/LockedItemPopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/profile/ProfileRules.h"

namespace Harrowind::TQV {


namespace {

void PlayButtonSound() {
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::Audio_Button);
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

// Null when there is no tuning data, so callers must check the result before they walk the table.
std::shared_ptr<const AvatarsList> AvatarTable() {
  const TuningData* tuning = TuningData::InstanceOrNull();
  return tuning != nullptr ? tuning->Get<AvatarsList>() : nullptr;
}

}  // namespace

// Without a bundle nothing is set up, and the "Open" trigger is not fired either.
void PlayerProfilePopup::OnShow() {
  if (!argBundle) return;
  // A bundle without the flag counts as a first visit, which hides the close button and leaves the
  // rename button as the way on.
  firstTime_ = argBundle->GetBool("firstTimeLeaderboard", true);
  // The button listeners hold this reference and test it before use, so a click that arrives after
  // the popup has gone does nothing.
  const Engine::Ref<PlayerProfilePopup> self(this);
  if (firstTime_) {
    SetShown(ChangeButtonGroup, false);
    if (changeNameButton) changeNameButton->gameObject()->SetActive(false);
    if (closeButton) closeButton->gameObject()->SetActive(false);
    if (ContinueRenameButton) {
      ContinueRenameButton->gameObject()->SetActive(true);
      // Cleared first so that showing the popup again does not stack a second listener and open
      // the rename popup twice.
      ContinueRenameButton->onClick.RemoveAllListeners();
      ContinueRenameButton->onClick.AddListener([self] {
        if (!self) return;
        // On a first visit the profile starts closing before the rename popup opens, so the
        // rename's listener cannot count on this popup being alive.
        self->CloseAnimation();
        PlayButtonSound();
        self->ChangePlayerName();
      });
    }
  } else {
    SetShown(ChangeButtonGroup, true);
    if (closeButton) closeButton->gameObject()->SetActive(true);
    if (ContinueRenameButton) ContinueRenameButton->gameObject()->SetActive(false);
    if (changeNameButton) {
      changeNameButton->gameObject()->SetActive(true);
      changeNameButton->onClick.RemoveAllListeners();
      changeNameButton->onClick.AddListener([self] {
        if (!self) return;
        self->ChangePlayerName();
        PlayButtonSound();
      });
    }
  }
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  // Pictures that are already assigned are kept; the game manager's container is only the
  // fallback.
  if (!AvatarImages)
    if (GameManager* app = GameManager::Instance()) AvatarImages = app->GetAvatarSpriteContainer();

  AccountService& account = AccountService::Instance();
  std::shared_ptr<const Engine::Sprite> flag;
  // A country without a flag picture shows no flag.
  const bool hasFlag = CountryImages && CountryImages->TryGetSpriteByLabel(account.PlayerCountryCode(), flag) && flag;
  if (playerCountry) {
    if (hasFlag) playerCountry->sprite = flag;
    playerCountry->gameObject()->SetActive(hasFlag);
  }
  // The starting id is kept apart from the current one so that the close can tell whether the
  // player changed the avatar.
  currentAvatarID = initialAvatarID = account.avatarID();
  // A list of two or more avatars is reused when the popup is shown again. This has to come before
  // the next step, which reads the first entry.
  if (avatarList.size() <= 1) loadAvatarList();
  // A player with no avatar yet gets the first one of the list, and UpdateAvatarImage below also
  // stores it in the account.
  if (currentAvatarID.empty() && !avatarList.empty() && avatarList.front()) currentAvatarID = avatarList.front()->spriteID;
  UpdateTitleName();
  // Set before UpdateAvatarImage, which clears the marks of the previous avatar before it marks
  // the new one. Here both are the same button, and that order leaves it marked.
  previousAvatar = findAvatarButton(currentAvatarID);
  UpdateAvatarImage(currentAvatarID);
}

void PlayerProfilePopup::CloseButtonListner(Engine::Button* button, bool) {
  if (button == nullptr) return;
  const Engine::Ref<PlayerProfilePopup> self(this);
  // The button goes through CloseAnimation and not straight to the base close, because that is
  // where the chosen avatar is sent.
  button->onClick.AddListener([self] { if (self) self->CloseAnimation(); });
}

// Replaces the button's click as well as its look: a tap on a locked avatar opens its description
// and cannot select it.
void PlayerProfilePopup::ShowLockedLook(AvatarButton* button) {
  SetShown(button->avatarLocked, true);
  SetShown(button->bgDisabled, true);
  if (!button->avatarButton) return;
  const Engine::Ref<PlayerProfilePopup> self(this);
  const std::string id = button->spriteID;
  button->avatarButton->onClick.RemoveAllListeners();
  button->avatarButton->onClick.AddListener([self, id] { if (self) self->OpenLockedItem(id); });
}

void PlayerProfilePopup::OpenLockedItem(const std::string& avatarId) {
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  const auto table = AvatarTable();
  if (popups == nullptr || !table) return;
  // Stays empty when no record has this id; if several have it, the last one gives the text.
  std::string desc;
  for (const auto& record : table->avatarsList)
    if (record.AvatarId == avatarId) desc = record.Desc;
  const GameManager* app = GameManager::Instance();
  // A description without a localized string is shown as it stands in the table.
  const std::string text = app != nullptr ? app->GetlocalizeString(desc).value_or(desc) : desc;
  const std::shared_ptr<const Engine::Sprite> picture = AvatarImages ? AvatarImages->GetSpriteByLabel(avatarId) : nullptr;
  popups->ShowPopup<LockedItemPopup>(
      [text, picture](LockedItemPopup* popup) {
        if (popup == nullptr) return;
        ArgBundle bundle;
        bundle.PutString("Description", text);
        popup->UpdateHUD(&bundle, picture, true);
      },
      nullptr);
}

// Works in two passes: first a copy of the template button for each table record, then the locked,
// unlocked and new looks from the profile rules. If the table, the template or the container is
// missing, the list stays as it was.
void PlayerProfilePopup::loadAvatarList() {
  const auto table = AvatarTable();
  if (!table || !userAvatarButton || !AvatarListContainer) return;
  for (const AvatarsList::Data& record : table->avatarsList) {
    Engine::GameObject* copy = Engine::Object::Instantiate(userAvatarButton->gameObject(), AvatarListContainer->transform());
    copy->name = "Avatar_" + record.AvatarId;
    // The copy is switched on whatever the state of the template it was made from.
    copy->SetActive(true);
    auto* button = copy->GetComponent<AvatarButton>();
    if (button == nullptr) continue;
    if (button->spriteImage && AvatarImages) button->spriteImage->sprite = AvatarImages->GetSpriteByLabel(record.AvatarId);
    button->spriteID = record.AvatarId;
    button->collectionId = record.CollectionId;
    SetShown(button->NewBanner, false);
    SetShown(button->checkMark, false);
    SetShown(button->selectedButton, false);
    SetShown(button->nonSelectedButton, true);
    avatarList.emplace_back(button);
  }
  const GameData* hub = GameData::Instance();
  const PlayerData* player = hub != nullptr ? hub->playerData.get() : nullptr;
  // Only the keys of the sticker books are passed on, as the completed collections. With no
  // player, or a value that is not an object, the list is empty.
  std::vector<std::string> completed;
  if (player != nullptr && player->CollectedStickerBooks.is_object())
    for (const auto& [key, value] : player->CollectedStickerBooks.items()) completed.push_back(key);
  const ProfileRules::AvatarList state = ProfileRules::BuildAvatarList(
      *table, player != nullptr ? player->AvatarsUnlocked : std::vector<std::string>{}, completed,
      player != nullptr ? player->Badges() : NotificationBadgeData{});
  // Buttons and states are paired by position, so both have to follow the table's order. The
  // shorter list ends the loop.
  for (size_t i = 0; i < avatarList.size() && i < state.avatars.size(); ++i) {
    AvatarButton* button = avatarList[i].get();
    if (button == nullptr) continue;
    if (state.avatars[i].unlocked) {
      AddButtonListners(button);
    } else {
      ShowLockedLook(button);
    }
    SetShown(button->NewBanner, state.avatars[i].isNew);
  }
  // With no avatar to scroll to, the badges are left uncleared too.
  if (!state.snapTo) return;
  if (AvatarButton* target = avatarList[*state.snapTo].get())
    SnapTo(dynamic_cast<Engine::RectTransform*>(target->transform()));
  // Seen once: the backend drops the player's avatar badges, and its answer hides the tab dots.
  if (GameData* live = GameData::Instance(); live != nullptr && live->playerData) {
    TQV::PlayFabService::Api::Models::ClearBadgesRequest request;
    request.Type = NotificationBadgeData::TypeAvatars;
    live->playerData->ClearNotificationBadges(request);
  }
}

// The counterpart of ShowLockedLook: it takes off the lock and replaces the click with one that
// selects the avatar.
void PlayerProfilePopup::AddButtonListners(AvatarButton* button) {
  if (button == nullptr) return;
  button->isUnlocked = true;
  SetShown(button->avatarLocked, false);
  SetShown(button->bgDisabled, false);
  if (!button->avatarButton) return;
  button->avatarButton->onClick.RemoveAllListeners();
  const Engine::Ref<PlayerProfilePopup> self(this);
  const std::string id = button->spriteID;
  button->avatarButton->onClick.AddListener([self, id] {
    if (!self) return;
    // Has to run before PublishProfile, which sends currentAvatarID; the other way round,
    // listeners would get the avatar chosen before this one.
    self->UpdateAvatarImage(id);
    self->PublishProfile();
    PlayButtonSound();
  });
}

void PlayerProfilePopup::PublishProfile() const {
  Rx::MessageBroker::Default().Publish(UpdatedProfle{AccountService::Instance().displayName(), currentAvatarID});
}

// Gives the first button with this id, or null when the list has none. Entries whose button has
// gone are passed over.
AvatarButton* PlayerProfilePopup::findAvatarButton(const std::string& id) const {
  for (const auto& button : avatarList)
    if (button && button->spriteID == id) return button.get();
  return nullptr;
}

// An id without a button in the list is still stored, but then no avatar is marked, because the
// previous one has already been cleared.
void PlayerProfilePopup::UpdateAvatarImage(const std::string& id) {
  currentAvatarID = id;
  AccountService::Instance().SetAvatarID(id);
  if (AvatarButton* previous = previousAvatar.get()) {
    SetShown(previous->selectedButton, false);
    SetShown(previous->checkMark, false);
    SetShown(previous->nonSelectedButton, true);
  }
  if (AvatarButton* button = findAvatarButton(id)) {
    SetShown(button->checkMark, true);
    SetShown(button->selectedButton, true);
    SetShown(button->nonSelectedButton, false);
    SetShown(button->NewBanner, false);
    previousAvatar = button;
  }
  // With no picture for this id, the large avatar keeps the one it had.
  if (currentPlayerAvatar && AvatarImages)
    if (auto sprite = AvatarImages->GetSpriteByLabel(id)) currentPlayerAvatar->sprite = sprite;
}

void PlayerProfilePopup::UpdateTitleName() {
  if (!CurrentName) return;
  AccountService& account = AccountService::Instance();
  const std::string name = account.displayName();
  // An empty display name is replaced by one made from the title user id, or from an empty id when
  // there is none.
  CurrentName->text = !name.empty() ? name : ProfileRules::FallbackName(account.TitleUserId().value_or(""));
}

void PlayerProfilePopup::SnapTo(Engine::RectTransform* target) {
  if (!scrollRect || !scrollRect->content || target == nullptr) return;
  // Movement left over from a drag or fling would otherwise carry the list away from the position
  // set below.
  scrollRect->StopMovement();
  const Engine::Vector2 position = ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(scrollRect.get(), target);
  // Half the viewport's height is added to the snap position. With a height of 600 and a snap y of
  // 200, the content goes to 200 + 300 = 500; without a viewport it stays at 200.
  const float half = scrollRect->viewport ? scrollRect->viewport->rect().height * 0.5f : 0.0f;
  scrollRect->content->SetAnchoredPosition({0.0f, position.y + half});
}

void PlayerProfilePopup::ChangePlayerName() {
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  if (popups == nullptr) return;
  auto bundle = std::make_shared<ArgBundle>();
  const Engine::Ref<PlayerProfilePopup> self(this);
  // The flag and the avatar are copied into the listener because on a first visit this popup may
  // be gone when the rename closes.
  const bool firstTime = firstTime_;
  const std::string avatar = currentAvatarID;
  bundle->PutListner("OnClose", [self, firstTime, avatar](const ArgBundle&) {
    // On an ordinary visit the profile is still open beneath the rename popup, so it only
    // refreshes the name and publishes it.
    if (!firstTime) {
      if (self) {
        self->UpdateTitleName();
        self->PublishProfile();
      }
      return;
    }
    Rx::MessageBroker::Default().Publish(UpdatedProfle{AccountService::Instance().displayName(), avatar});
    const GameData* hub = GameData::Instance();
    const auto constants = TuningData::Instance().Get<TitleConstants>();
    // A missing hub or level info counts as level 0. With an unlock level of 10, a player at 9
    // stops at the next line and one at 10 goes on to the leaderboard.
    const int32_t selected = hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() : 0;
    if (!constants || selected < constants->LeaderboardUnlockLevel) return;
    const std::optional<ISocial::SpellBookBoard> board = Ports::Social().NewestSpellBookBoard();
    UISystem::UIPopupManager* manager = UISystem::UIPopupManager::Current();
    // Only the event popup depends on a board; the leaderboard opens below either way. "NextReset"
    // is left out when the board has no reset time.
    if (board && manager != nullptr) {
      auto args = std::make_shared<ArgBundle>();
      if (board->nextReset) args->PutObject("NextReset", *board->nextReset);
      args->PutInt("CurrentVersion", board->version);
      args->PutListner("PlayLevel", [](const ArgBundle&) {
        if (MainMenuPopup* menu = MainMenuPopup::Instance()) {
          menu->HomeButtonClick();
          menu->PlayClick();
        }
      });
      manager->ShowPopup("Harrowind.TQV.SpellBookEventPopup", nullptr, args, false);
    }
    if (MainMenuPopup* menu = MainMenuPopup::Instance()) menu->LeaderboardButtonClick();
  });
  popups->ShowPopup("Harrowind.TQV.PlayerRenamePopup", nullptr, bundle, false);
}

void PlayerProfilePopup::CloseAnimation() {
  // With a visible, usable close button, the call is first offered to TryDelayedClose, which gets
  // the method's name so that MethodByName can lead back here. On a first visit the button is
  // hidden, so the close goes ahead directly.
  if (closeButton && closeButton->interactable() && closeButton->gameObject()->activeSelf() && baseAnimator &&
      TryDelayedClose(Const_CloseAnimation, -1.0f, true))
    return;
  // Clicks during the close stop here, so the avatar is sent once and the clip is started once.
  if (closing_) return;
  closing_ = true;
  PlayFab::ClientModels::UpdateAvatarUrlRequest request;
  // The field carries the avatar's id, not a web address. The request goes out even when the
  // avatar is unchanged; only the analytics event depends on a change.
  request.ImageUrl = currentAvatarID;
  // The answer may arrive after the popup has gone, so the callback works on copies and does not
  // touch the popup.
  const std::string chosen = currentAvatarID;
  const bool changed = currentAvatarID != initialAvatarID;
  AccountService::Instance().UpdateAvatarUrl(request, [chosen, changed](const auto& response) {
    // A failed update is logged and no event is sent. The close does not wait for the answer.
    if (!response.IsSuccess()) {
      if (response.error && response.error->playFabError) Engine::Debug::Log(response.error->playFabError->GenerateErrorReport());
      return;
    }
    if (!changed) return;
    std::map<std::string, std::string> properties{{"avatarId", chosen}};
    Ports::Analytics().LogEventWithinSession("Player_Avatar_Updated", properties);
  });
  // The bundle's "OnClose" is called as the close starts, before the clip has played.
  CloseAction();
  const Engine::Ref<PlayerProfilePopup> self(this);
  CloseThroughAnimator(baseAnimator.get(), [self] { if (self) self->DestroyPanel(); });
  // Half a second is the longest wait. A clip that ends after 0.3 seconds closes the popup itself
  // and this call then finds it closed; a longer one is cut off at 0.5.
  Invoke([self] { if (self) self->DestroyPanel(); }, 0.5f);
}

void PlayerProfilePopup::CloseAction() {
  if (closeListenerCalled_) return;
  // Set before the listener runs, so a listener that closes the popup again is not called a second
  // time.
  closeListenerCalled_ = true;
  if (!argBundle) return;
  if (const ArgBundle::Listener listener = argBundle->GetListner("OnClose")) listener(ArgBundle());
}

void PlayerProfilePopup::DestroyPanel() {
  // Does nothing after CloseAnimation, which has already called it; it covers a DestroyPanel that
  // is reached directly.
  CloseAction();
  // The clip's end and the fallback timer both land here; the popup closes once.
  if (destroyed_) return;
  destroyed_ = true;
  UISystem::UIBasePopup::ClosePopupClicked();
}

// Turns the name given to TryDelayedClose back into a call. Names it does not know go to the base
// popup.
std::function<void()> PlayerProfilePopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
