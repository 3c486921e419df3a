// The player profile with its avatars, the rename popup and the gold cart offer.
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/NotificationBadgeData.h"
#include "session/player/PlayerData.h"
#include "store/GoldCartPopup.h"
#include "store/StoreManager.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/profile/PlayerRenamePopup.h"
#include "ui/mainmenu/settings/MainMenuSettings.h"

namespace Dwimbles::Gallery {

namespace {

using Harrowind::TQV::MainMenuPopup;

// One avatar granted, one collection completed and two new avatars: every look of the list.
void GiveAvatars() {
  PlayerData* player = GalleryStage::Player();
  // Without a player the account's avatar and name stay untouched too.
  if (player == nullptr) return;
  // Replaces the whole list, so avatar_5 is the one granted avatar whatever was unlocked before.
  player->AvatarsUnlocked = {"avatar_5"};
  NotificationBadgeData badges;
  badges.AddBadge(NotificationBadgeData::TypeAvatars, {{"AvatarId", "avatar_5"}});
  // Same badge type, different AvatarId: avatar_5 is both granted and new, while avatar_3 is
  // badged without being in AvatarsUnlocked.
  badges.AddBadge(NotificationBadgeData::TypeAvatars, {{"AvatarId", "avatar_3"}});
  player->SetBadges(badges);
  // The chosen avatar is neither of the badged ones, so the chosen and the new look fall on
  // different tiles.
  AccountService::Instance().SetAvatarID("avatar_2");
  AccountService::Instance().SetDisplayName("Thistlewick");
}

// Undoes GiveAvatars by emptying what it filled, not by restoring earlier values. The account's
// part runs even when there is no player.
void TakeAvatarsBack() {
  if (PlayerData* player = GalleryStage::Player()) {
    player->AvatarsUnlocked.clear();
    player->SetBadges({});
  }
  AccountService::Instance().SetAvatarID("");
  AccountService::Instance().SetDisplayName("");
}

// Casts the topmost popup itself, so T has to be the popup's own class or a base of it. The result
// is null without a manager, without an open popup, or when another kind of popup is on top.
template <typename T>
T* Top() {
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  return popups != nullptr ? dynamic_cast<T*>(popups->getTopMostPopup(false)) : nullptr;
}

}  // namespace

void AddProfileScreens(GalleryScreens& screens) {
  screens.Add({"profile_avatars", "The profile from the settings tab: chosen, new and locked avatars", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 GiveAvatars();
                 co_await stage.OpenPopup("PlayerProfilePopup", GalleryStage::Arg("firstTimeLeaderboard", false));
               },
               [] { TakeAvatarsBack(); }});
  screens.Add({"profile_first_time", "The profile prompt of a player without an avatar", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The same popup as in profile_avatars. Here the flag is true and no avatars are
                 // granted first.
                 co_await stage.OpenPopup("PlayerProfilePopup", GalleryStage::Arg("firstTimeLeaderboard", true));
               }});
  screens.Add({"rename_refused", "The rename popup refusing a name that holds a filtered word", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await stage.OpenPopup("PlayerRenamePopup");
                 if (auto* rename = Top<Harrowind::TQV::PlayerRenamePopup>()) {
                   // The text must be in the field before OnBuyClick, which is called directly and
                   // checks what was typed.
                   rename->usernameTextField->SetText("Stupidhead");
                   rename->OnBuyClick();
                 }
                 co_await stage.Seconds(1.0f);
               }});
  screens.Add({"goldcart_offer", "The gold cart before purchase", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.OpenPopup("GoldCartPopup"); }});
  screens.Add({"goldcart_running", "The gold cart during a running purchase after two daily claims", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 GameData* hub = GameData::Instance();
                 // Both gold cart values are set before the popup opens. The purchase is dated two
                 // days back by the sales clock: if that clock says the 10th, the date is the 8th.
                 if (hub != nullptr && hub->StoreManager) hub->StoreManager->GoldCartPurchaseDate = StoreManager::GetSalesNow().AddDays(-2);
                 if (GameManager* app = GameManager::Instance()) app->gcDailyRewardCollected = 200;
                 co_await stage.OpenPopup("GoldCartPopup");
               },
               [] {
                 GameData* hub = GameData::Instance();
                 // Emptying the date ends the pretended purchase, so goldcart_offer can again show
                 // the cart before purchase. The claim total goes back to 0 with it.
                 if (hub != nullptr && hub->StoreManager) hub->StoreManager->GoldCartPurchaseDate.reset();
                 if (GameManager* app = GameManager::Instance()) app->gcDailyRewardCollected = 0;
               }});
}

}  // namespace Dwimbles::Gallery
