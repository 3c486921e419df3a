/*
 * Drives the popup from its argument bundle: OnShow reads the reward and version, OnInitialize
 * fills in rank, name, podium and coins, and animation exits and button clicks then lead from
 * screen to screen. The podium comes from the account service through a callback, or is replaced
 * by a default row built from the player's own rank and name. A claim unlocks the reward's
 * container, and success and failure both go on to CloseAnimation and DestroyPanel, which releases
 * the reward and tells the opener. Service replies check a Ref to the popup first, since it may be
 * gone by then.
 */
#include "social/leaderboards/LeaderboardsWinPopup.h"

#include "foundation/assets/AvatarSpriteContainer.h"
#include "platform/engine/Debug.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/IRewardFlyIn.h"
#include "session/player/LevelInfo.h"
#include "session/ports/AnalyticsPort.h"
#include "social/leaderboards/Leaderboard.h"
#include "social/leaderboards/LeaderboardManager.h"
#include "store/StoreManager.h"
#include "ui/framework/popups/AnimationEvent.h"
#include "ui/framework/rewardpanels/RewardSlots.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "session/ports/ScreensPort.h"
#include "session/ports/MainMenuPort.h"

namespace Harrowind::TQV {

namespace {

using PlayFab::ClientModels::PlayerLeaderboardEntry;

// Adds the event component when the animator has none and clears it before handing it over, so an
// exit handler from an earlier step does not run again. Call it only to install a new handler,
// because the previous one on that animator is dropped.
AnimationEvent* EventsOf(Engine::Animator* animator) {
  if (!animator) return nullptr;
  auto* events = animator->GetComponent<AnimationEvent>();
  if (!events) events = animator->gameObject()->AddComponent<AnimationEvent>();
  events->RemoveCallBack();
  return events;
}

// The banner sits on the parent of the animator's object, not on the screen itself, so a screen
// without a parent has none and callers must expect null.
UI::UIBannerTitle* BannerOf(Engine::Animator* screen) {
  if (!screen) return nullptr;
  Engine::Transform* parent = screen->transform()->parent();
  return parent ? parent->gameObject()->GetComponent<UI::UIBannerTitle>() : nullptr;
}

const Bundle* BundleOf(const InventoryItem* item) {
  GameData* hub = GameData::Instance();
  if (!item || !hub || !hub->StoreManager) return nullptr;
  return hub->StoreManager->GetBundleByItemId(item->ItemId);
}

}  // namespace

// Without a bundle the result is the same empty string as for a missing key, so callers need not
// test argBundle first.
std::string LeaderboardsWinPopup::Arg(const char* key) const { return argBundle ? argBundle->GetString(key, "") : std::string(); }

// Anything outside the serum group counts as weekly, including a popup opened with no group
// argument.
bool LeaderboardsWinPopup::IsLoopResult() const { return Arg("group") == LeaderboardManager::SerumGroup; }

void LeaderboardsWinPopup::OnShow() {
  Engine::GameObject* tab = Ports::MainMenu().LeaderboardTab();
  leaderboard = tab ? tab->GetComponent<Leaderboard>() : nullptr;
  InventoryItem item;
  // If RewardId is missing or holds another type, rewardItem stays empty. The popup still opens,
  // and a claim then takes the failure path.
  if (argBundle && argBundle->GetObject("RewardId").TryGet(item)) rewardItem = item;
  version = argBundle ? argBundle->GetInt("Version", 0) : 0;
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  if (screen1) {
    screen1->SetTrigger("Open");
    // No button is wired for screen 1; the exit event of its animation is what leads on to screen
    // 2.
    if (AnimationEvent* events = EventsOf(screen1.get())) events->OnExit([this] { OnScreen1Close(); });
  }
  if (screen2Button) {
    // Old listeners go first, so showing the popup again does not make one click run the handler
    // twice.
    screen2Button->onClick.RemoveAllListeners();
    screen2Button->onClick.AddListener([this] { OnScreen2Click(); });
  }
  if (claimButton) {
    claimButton->onClick.RemoveAllListeners();
    claimButton->onClick.AddListener([this] { OnClaimReward(); });
  }
  // Comes after the reward and version have been read, because the rank, podium and coin text
  // depend on them.
  OnInitialize();
}

void LeaderboardsWinPopup::OnInitialize() {
  // A matching prefix also proves that argBundle is set, since Arg gives an empty string without
  // one; that is why it can be dereferenced in this branch. The loop is told its rank, while a
  // weekly result takes it from the reward item.
  if (Arg("sid").starts_with("Serum"))
    playerRank = argBundle->GetInt("playerRank", 0);
  else
    SetPlayerRank(rewardItem ? &*rewardItem : nullptr);
  for (const auto& text : playerRankText)
    if (text) text->text = std::to_string(playerRank);
  const IAccountService* impl = AccountService::Instance().Implementation();
  const std::string display = impl ? impl->displayName() : std::string();
  // A short title user id gives what it has.
  playerName = !display.empty() ? display
                                : LeaderboardPlayer::DefaultNameHead + AccountService::Instance().TitleUserId().value_or("").substr(0, 3);
  for (const auto& text : playerNameText)
    if (text) text->text = playerName;
  const GameManager* app = GameManager::Instance();
  const auto avatars = app ? app->GetAvatarSpriteContainer() : nullptr;
  // Without a sprite for the avatar id, the images keep what the template gave them.
  if (const auto sprite = avatars && impl ? avatars->GetSpriteByLabel(impl->avatarID()) : nullptr)
    for (const auto& image : playerAvatar)
      if (image) image->sprite = sprite;
  // Needs playerRank and playerName to be set already: the fallback row uses both and may be
  // filled in during this call.
  GetTop3Player();
  SetRewardText(rewardItem ? &*rewardItem : nullptr);
  SetBannerTitle(screen1.get());
}

void LeaderboardsWinPopup::SetBannerTitle(Engine::Animator* screen) {
  const std::string title = Arg("Title");
  if (title.empty()) return;
  UI::UIBannerTitle* banner = BannerOf(screen);
  if (!banner) return;
  if (banner->image) banner->image->SetSprite(SplashSprite);
  const GameManager* app = GameManager::Instance();
  // The title is used as a localization key first and shown as it stands when there is no
  // translation.
  banner->SetLabel(app ? app->GetlocalizeString(title).value_or(title) : title);
}

// The rank is read from the reward's item id, so "cop.weekly.rank2" gives 2. Other ids, or no
// item, leave playerRank as it was, which is 0 in a new popup.
void LeaderboardsWinPopup::SetPlayerRank(const InventoryItem* item) {
  if (!item) return;
  if (item->ItemId == "cop.weekly.rank1") playerRank = 1;
  if (item->ItemId == "cop.weekly.rank2") playerRank = 2;
  if (item->ItemId == "cop.weekly.rank3") playerRank = 3;
}

void LeaderboardsWinPopup::GetTop3Player() {
  const std::string sid = Arg("sid");
  const bool loop = IsLoopResult();
  const auto counter = loop ? LeaderboardPlayer::Counter::serum : LeaderboardPlayer::Counter::spellbook;
  LeaderboardManager* manager = LeaderboardManager::Instance();
  std::shared_ptr<LeaderboardInfo> latest;
  if (manager)
    latest = loop ? manager->GetLeaderboardWithIdInGroup(sid, LeaderboardManager::SerumGroup, -1)
                  : manager->GetLeaderboardInGroup(LeaderboardManager::SpellbookGroup, -1);
  // The podium is requested only if the latest known period is this popup's own or the one right
  // after it. For version 12 a latest of 12 or 13 qualifies and 15 does not. When nothing is known
  // about the board, versions from 1 up are tried.
  const bool fetch = latest ? (latest->version == version || latest->version == version + 1) : version >= 1;
  if (!fetch) {
    SetCurrentPlayerForOldVersionLeaderBoard(counter);
    return;
  }
  const Engine::Ref<LeaderboardsWinPopup> self(this);
  const auto onReply = [self, counter, loop](const IAccountService::LeaderboardResponse& response, const std::string& id) {
    if (!self) return;
    if (!response.IsSuccess()) {
      self->SetCurrentPlayerForOldVersionLeaderBoard(counter);
      return;
    }
    if (!response.Result) {
      if (loop) self->SetCurrentPlayerForOldVersionLeaderBoard(counter);
      return;
    }
    if (response.Result->Leaderboard.empty()) {
      self->SetCurrentPlayerForOldVersionLeaderBoard(counter);
      return;
    }
    self->ShowPodium(response.Result->Leaderboard, id, counter);
  };
  // The service may throw before any reply exists; the popup is already on screen then, so it
  // shows the fallback row instead of letting the exception out.
  try {
    if (loop)
      AccountService::Instance().GetLeaderBoard_EGL(sid, version, onReply);
    else
      AccountService::Instance().GetPreviousVovodevUdarudLeaderboard(sid, version, onReply);
  } catch (const std::exception& e) {
    Engine::Debug::LogWarning(std::string("[ LeaderboardsWinPopup ] the period's podium is not available: ") + e.what());
    SetCurrentPlayerForOldVersionLeaderBoard(counter);
  }
}

void LeaderboardsWinPopup::ShowPodium(const std::vector<PlayerLeaderboardEntry>& entries, const std::string& sid,
                                      LeaderboardPlayer::Counter counter) {
  const IAccountService* impl = AccountService::Instance().Implementation();
  const std::string display = impl ? impl->displayName() : std::string();
  // Stops at the shortest of three, the entries and the template's rows, so two entries fill two
  // rows and leave the third untouched.
  for (size_t i = 0; i < 3 && i < entries.size() && i < top3Player.size(); ++i) {
    const auto& entry = entries[i];
    if (!top3Player[i]) continue;
    // Position counts from zero: the entry at position 0 is shown with rank 1.
    top3Player[i]->InitializePlayer(leaderboard, entry, sid, entry.Position + 1, false, counter);
    top3Player[i]->gameObject()->SetActive(true);
    if (entry.DisplayName == display && currentPlayerTab)
      currentPlayerTab->InitializePlayer(leaderboard, entry, sid, entry.Position + 1, false, counter);
  }
}

// Fills and activates just the first podium row, with the player's own rank rather than 1; a
// player ranked second gets a single row reading 2. The other rows stay as they are.
void LeaderboardsWinPopup::SetCurrentPlayerForOldVersionLeaderBoard(LeaderboardPlayer::Counter counter) {
  if (!top3Player.empty() && top3Player[0]) {
    top3Player[0]->DefaultInitialize(playerRank, -1, playerName, counter);
    top3Player[0]->gameObject()->SetActive(true);
  }
  if (currentPlayerTab) currentPlayerTab->DefaultInitialize(playerRank, -1, playerName, counter);
}

// Writes the bundle's "CO" amount. With no item, no bundle or no such currency, the text keeps its
// former content.
void LeaderboardsWinPopup::SetRewardText(const InventoryItem* item) {
  const Bundle* bundle = BundleOf(item);
  if (!bundle || !bundle->VirtualCurrencies || !rewardText) return;
  const auto coins = bundle->VirtualCurrencies->find("CO");
  if (coins != bundle->VirtualCurrencies->end()) rewardText->text = std::to_string(coins->second);
}

// --- the screens

void LeaderboardsWinPopup::OnScreen1Close() {
  if (!screen2) return;
  // The parent may still be inactive, so it is switched on before the screen is told to open.
  if (Engine::Transform* parent = screen2->transform()->parent()) parent->gameObject()->SetActive(true);
  screen2->SetTrigger("Open");
  // The button is enabled at the end of the opening animation, through OnScreen2Open.
  if (AnimationEvent* events = EventsOf(screen2.get())) events->OnExit([this] { OnScreen2Open(); });
  SetBannerTitle(screen2.get());
}

void LeaderboardsWinPopup::OnScreen2Open() {
  if (screen2Button) screen2Button->SetInteractable(true);
}

void LeaderboardsWinPopup::OnScreen2Click() {
  // Removing the listener at once keeps a second click during the closing animation from opening
  // screen 3 again.
  if (screen2Button) screen2Button->onClick.RemoveAllListeners();
  if (screen2) screen2->SetTrigger("Close");
  if (screen3) {
    if (Engine::Transform* parent = screen3->transform()->parent()) parent->gameObject()->SetActive(true);
    screen3->SetTrigger("Open");
  }
}

void LeaderboardsWinPopup::OnClaimReward() {
  // A double tap must not send two unlock requests. The listener is not put back after a failure,
  // because the popup closes and the item is offered again later.
  if (claimButton) claimButton->onClick.RemoveAllListeners();
  if (!rewardItem) {
    OnUnlocked(false);
    return;
  }
  ::TQV::PlayFabService::UnlockContainerInstanceRequestArgs request;
  request.PlayFabRequest.ContainerItemInstanceId = rewardItem->InstanceId;
  const Engine::Ref<LeaderboardsWinPopup> self(this);
  try {
    AccountService::Instance().UnlockItemContainer(request, [self](const auto& response) {
      if (self) self->OnUnlocked(response.IsSuccess());
    });
  } catch (const std::exception& e) {
    Engine::Debug::LogWarning(std::string("[ LeaderboardsWinPopup ] the reward could not be opened: ") + e.what());
    // A thrown error ends like a failed reply, so the popup closes in either case.
    OnUnlocked(false);
  }
}

void LeaderboardsWinPopup::OnUnlocked(bool succeeded) {
  if (screen3) {
    screen3->SetTrigger("Close");
    // Screen 3 closes first, and its exit starts the closing of the popup as a whole.
    if (AnimationEvent* events = EventsOf(screen3.get())) events->OnExit([this] { CloseAnimation(); });
  } else {
    CloseAnimation();
  }
  GameData* hub = GameData::Instance();
  // Captures nothing and looks GameData up again when it runs, because the fly-in may call it
  // after this popup has gone.
  const auto refetch = [] {
    if (GameData* session = GameData::Instance()) session->RequestGetUserInventory(nullptr, true);
  };
  if (!succeeded) {
    // Nothing was granted: no fly-in and no collected event; the item comes back with the
    // inventory and is offered at the next check.
    refetch();
    return;
  }
  claimed_ = true;
  const std::string itemId = rewardItem ? rewardItem->ItemId : std::string();
  IRewardFlyIn* flyIn = Ports::Screens().SpawnRewardFlyIn(true);
  // With a fly-in the inventory is fetched again from its callback; without one it is fetched
  // right away, so the refresh happens either way.
  if (flyIn)
    flyIn->PurchasedConfirmed(itemId, [refetch](const ArgBundle*) { refetch(); }, 1.0f, nullptr);
  else
    refetch();
  std::map<std::string, std::string> properties;
  properties["Reward_Id"] = itemId;
  properties["Player_Rank"] = std::to_string(playerRank);
  std::string name = "Leaderboard_EGL_RewardCollected";
  // The weekly event has its own name and also carries the selected level, or 0 when there is no
  // level info.
  if (!IsLoopResult()) {
    name = "Leaderboard_RewardCollected";
    properties["level_id"] = std::to_string(hub && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() : 0);
  }
  Ports::Analytics().LogEventWithinSession(name, properties);
}

void LeaderboardsWinPopup::OnPlayButtonClick() {
  // Read before closing: without a base animator CloseAnimation destroys the panel at once, and
  // the answer depends on the popup's arguments.
  const bool weekly = !IsLoopResult();
  CloseAnimation();
  if (weekly)
    Ports::MainMenu().LeaderboardButtonClick();
}

// --- closing

void LeaderboardsWinPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

// Starts the closing animation instead of closing directly. The base version runs later, from
// DestroyPanel, which has to name the base class; an unqualified call there would lead back here.
void LeaderboardsWinPopup::ClosePopupClicked() { CloseAnimation(); }

void LeaderboardsWinPopup::CloseAnimation() {
  // When the delayed close takes over, nothing more is done here. The name passed is the one
  // MethodByName maps back to this method.
  if (TryDelayedClose(Const_CloseAnimation, -1.0f, true)) return;
  if (!baseAnimator) {
    DestroyPanel();
    return;
  }
  baseAnimator->SetTrigger("Close");
  if (AnimationEvent* events = EventsOf(baseAnimator.get())) events->OnExit([this] { DestroyPanel(); });
}

void LeaderboardsWinPopup::DestroyPanel() {
  // Several paths can ask for the close, so the flag lets the release and the OnClose call happen
  // just once.
  if (released_) return;
  released_ = true;
  // A copy of the bundle pointer is kept so that OnClose can still be found after the base class
  // has closed the popup.
  const auto bundle = argBundle;
  // The reward is released whether it was claimed or not; an item still in the inventory can then
  // be offered by the next check.
  if (rewardItem)
    if (LeaderboardManager* manager = LeaderboardManager::Instance()) manager->ReleaseReward(rewardItem->InstanceId);
  UISystem::UIBasePopup::ClosePopupClicked();
  // Called last, so the opener hears of the close after the reward has been released and the base
  // close has run.
  if (bundle)
    if (const auto onClose = bundle->GetListner("OnClose")) onClose(ArgBundle{});
}

std::function<void()> LeaderboardsWinPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
