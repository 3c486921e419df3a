// The profile and rename popups on their templates, with the account stand-in answering.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/AvatarSpriteContainer.h"
#include "platform/rx/MessageBroker.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TitleData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningTableRegistration.h"
#include "tuning/tables/AvatarsList.h"
#include "tuning/tables/FilterListData.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/profile/PlayerProfilePopup.h"
#include "ui/mainmenu/profile/PlayerRenamePopup.h"
#include "ui/mainmenu/profile/ProfileTemplates.h"
#include "session/ports/testing/FakeSocial.h"
#include "session/ports/testing/ScopedFake.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/mainmenu/MainMenuService.h"

namespace Harrowind::TQV {
namespace {

// The order of the rows matters. avatar_1 comes first and is what a player without an avatar gets.
// avatar_4 and avatar_5 share a collection, so completing "forest" unlocks the first of them only,
// and avatar_6 belongs to a collection that no test here completes.
constexpr const char* kAvatars = R"([
  {"AvatarId": "avatar_1", "IsFree": true, "CollectionId": "", "Desc": "id_avatar_desc_1"},
  {"AvatarId": "avatar_2", "IsFree": true, "CollectionId": "", "Desc": "id_avatar_desc_2"},
  {"AvatarId": "avatar_3", "IsFree": false, "CollectionId": "", "Desc": "id_avatar_desc_3"},
  {"AvatarId": "avatar_4", "IsFree": false, "CollectionId": "forest", "Desc": "id_avatar_desc_4"},
  {"AvatarId": "avatar_5", "IsFree": false, "CollectionId": "forest", "Desc": "id_avatar_desc_5"},
  {"AvatarId": "avatar_6", "IsFree": false, "CollectionId": "caves", "Desc": "id_avatar_desc_6"}])";

// Loads the filter words and the avatar table, registers the popup templates and records what the
// popups report: published avatar ids in one list, rename closes in a counter. The tests set the
// account's replies before acting and read its recorded requests afterwards.
class ProfilePopups : public Testing::LevelStartTest {
 protected:
  // The main menu answers its port as in the game.
  Ports::Testing::ScopedPort<Ports::IMainMenu> mainMenuPort{std::make_shared<Harrowind::TQV::MainMenuService>()};
  ProfilePopups() {
    TuningData& tuning = TuningData::Instance();
    tuning.Register(TuningTable<FilterListData>("FilterWords", &FilterListData::Create));
    tuning.Register(TuningTable<AvatarsList>("AvatarsList", &AvatarsList::Create));
    // Both filter words sit in a single row because the rename popup reads just the first one.
    EXPECT_TRUE(tuning.Load(TitleDataMap{{"FilterWords", R"([{"filterWord": "bad,worse"}])"}, {"AvatarsList", kAvatars}}, true));
    ProfileTemplates::Register(*manager->popupPrefabGroup);
    profiles = Rx::MessageBroker::Default().Receive<PlayerProfilePopup::UpdatedProfle>().Subscribe(
        [this](const PlayerProfilePopup::UpdatedProfle& update) { published.push_back(update.newAvatar); });
  }
  // The subscription's callback writes into this fixture, so it is disposed of before the members
  // go.
  ~ProfilePopups() override { profiles.Dispose(); }

  // Gives each rename popup a fresh argument bundle whose close listener counts its calls, so a
  // test can tell no call, one call and a repeated one apart.
  PlayerRenamePopup* OpenRename() {
    auto args = std::make_shared<ArgBundle>();
    args->PutListner("OnClose", [this](const ArgBundle&) { ++renameClosed; });
    return OpenSettled<PlayerRenamePopup>(args);
  }
  // Setting the field's text reaches TextChanged through the value listener, as typing would.
  void Type(PlayerRenamePopup* popup, const std::string& name) { popup->usernameTextField->SetText(name); }
  // Checks both buttons, so a state with the two visible together does not pass as confirmable.
  static bool ConfirmShown(const PlayerRenamePopup* popup) {
    return popup->buyButton->gameObject()->activeSelf() && !popup->disabledButton->gameObject()->activeSelf();
  }

  int renameClosed = 0;
  std::vector<std::string> published;
  Rx::Disposable profiles;
};

TEST_F(ProfilePopups, TheConfirmButtonShowsForThreeToTwentyNineCharacters) {
  PlayerRenamePopup* popup = OpenRename();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->DescriptionId(), "id_ui_154");
  const struct {
    std::string name;
    bool shown;
  } cases[] = {{"ab", false}, {"abc", true}, {std::string(29, 'n'), true}, {std::string(30, 'n'), false}};
  for (const auto& c : cases) {
    Type(popup, c.name);
    EXPECT_EQ(ConfirmShown(popup), c.shown) << c.name.size();
  }
}

// One popup goes through three refusals in a row: the filter, the lookup and the update. Each new
// text has to make the popup usable again after the refusal before it.
TEST_F(ProfilePopups, AFilteredOrTakenNameIsRefusedAndTheOldNameKept) {
  account->profileName = "Thistle";
  PlayerRenamePopup* popup = OpenRename();
  ASSERT_NE(popup, nullptr);
  // Lower-cased to "badger", which contains the filter word "bad".
  Type(popup, "Badger");
  // A real tap, which also covers the listener added when the popup was shown; the later steps
  // call OnBuyClick directly.
  TapOn(popup->buyButton.get());
  runtime.RunFrames(1);
  EXPECT_EQ(popup->DescriptionId(), "id_string_104");
  EXPECT_TRUE(popup->filterFound);
  EXPECT_FALSE(ConfirmShown(popup));
  EXPECT_TRUE(account->accountInfoRequests.empty()) << "a filtered name is not looked up";

  // The lookup finding an account, the player's own included, refuses the name.
  Type(popup, "Thistle");
  popup->OnBuyClick();
  EXPECT_EQ(popup->DescriptionId(), "id_string_107");
  ASSERT_EQ(account->accountInfoRequests.size(), 1u);
  EXPECT_EQ(account->accountInfoRequests[0].TitleDisplayName, "Thistle");
  EXPECT_TRUE(account->displayNameUpdates.empty());

  // A failed rename keeps the old name and the popup open.
  account->accountInfoReply.error = TQV::PlayFabService::PlayFabServiceError{};
  account->displayNameReply.error = TQV::PlayFabService::PlayFabServiceError{};
  Type(popup, "Goodie");
  popup->OnBuyClick();
  EXPECT_EQ(popup->DescriptionId(), "id_string_108");
  EXPECT_EQ(account->profileName, "Thistle");
  EXPECT_EQ(renameClosed, 0);
}

TEST_F(ProfilePopups, AFreeNameIsStoredAndTheListenerRunsOnce) {
  account->accountInfoReply.error = TQV::PlayFabService::PlayFabServiceError{};  // no account holds it
  account->displayNameReply.Result = PlayFab::ClientModels::UpdateUserTitleDisplayNameResult{"Goodie"};
  PlayerRenamePopup* popup = OpenRename();
  ASSERT_NE(popup, nullptr);
  Type(popup, "Goodie");
  popup->OnBuyClick();
  EXPECT_EQ(account->displayNameUpdates, std::vector<std::string>{"Goodie"});
  EXPECT_EQ(account->profileName, "Goodie");
  ASSERT_TRUE(runtime.RunUntil([&] { return !manager->isShowingPopupOfType<PlayerRenamePopup>(); }, 300));
  // Extra frames after the popup has gone give a second listener call time to show. The rename
  // reports the close first, and DestroyPanel asks for it again.
  runtime.RunFrames(5);
  EXPECT_EQ(renameClosed, 1);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().first, "Profile_Name_Change");
  EXPECT_EQ(events.back().second.at("Updated_name"), "Goodie");
}

// Covers a whole visit from the settings: the state of each row on opening, the clearing of
// badges, two choices and the upload on close.
TEST_F(ProfilePopups, TheProfileShowsLockedChosenAndNewAvatarsAndClearsTheBadgesOnce) {
  PlayerData& player = *hub->playerData;
  // avatar_3 is unlocked by this grant and avatar_4 by the completed collection below, which
  // leaves avatar_5 and avatar_6 locked.
  player.AvatarsUnlocked = {"avatar_3"};
  player.CollectedStickerBooks = nlohmann::ordered_json{{"forest", true}};
  NotificationBadgeData badges;
  badges.AddBadge(NotificationBadgeData::TypeAvatars, {{"AvatarId", "avatar_4"}});
  // This badge sits on the avatar that is also the chosen one, so its banner should go while that
  // of avatar_4 stays.
  badges.AddBadge(NotificationBadgeData::TypeAvatars, {{"AvatarId", "avatar_2"}});
  player.SetBadges(badges);
  account->profileAvatar = "avatar_2";
  auto args = std::make_shared<ArgBundle>();
  // Has to be passed explicitly; without the argument the popup opens in the first-time mode.
  args->PutBool("firstTimeLeaderboard", false);
  PlayerProfilePopup* popup = Open<PlayerProfilePopup>(args);
  ASSERT_NE(popup, nullptr);
  runtime.RunFrames(2);
  ASSERT_EQ(popup->avatarList.size(), 6u);
  std::vector<bool> unlocked, banners;
  for (const auto& button : popup->avatarList) {
    unlocked.push_back(button->isUnlocked);
    banners.push_back(button->NewBanner->activeSelf());
  }
  EXPECT_EQ(unlocked, (std::vector<bool>{true, true, true, true, false, false}));
  // The chosen avatar's banner goes as it is marked chosen; the other new one keeps its banner.
  EXPECT_EQ(banners, (std::vector<bool>{false, false, false, true, false, false}));
  EXPECT_TRUE(popup->avatarList[1]->checkMark->activeSelf());
  EXPECT_TRUE(popup->avatarList[4]->avatarLocked->activeSelf());
  // Two badges, yet a single request: it clears by type, not by avatar. The count is checked again
  // after the close.
  ASSERT_EQ(account->clearBadgesRequests.size(), 1u);
  EXPECT_EQ(account->clearBadgesRequests[0].Type, "avatars");
  EXPECT_FALSE(popup->FirstTimeMode());

  // Choosing the avatar one had sends the upload on close but no avatar event.
  popup->avatarList[0]->avatarButton->onClick.Invoke();
  runtime.RunFrames(1);
  EXPECT_EQ(account->profileAvatar, "avatar_1");
  // The choice is published as soon as it is made, while the upload waits for the close.
  EXPECT_EQ(published, std::vector<std::string>{"avatar_1"});
  popup->avatarList[1]->avatarButton->onClick.Invoke();
  runtime.RunFrames(1);
  popup->CloseAnimation();
  ASSERT_TRUE(runtime.RunUntil([&] { return !manager->isShowingPopupOfType<PlayerProfilePopup>(); }, 300));
  // Two choices but one upload, carrying the last. It equals the avatar the visit began with,
  // hence no update event.
  EXPECT_EQ(account->avatarUploads, std::vector<std::string>{"avatar_2"});
  for (const auto& [name, properties] : events) EXPECT_NE(name, "Player_Avatar_Updated");
  EXPECT_EQ(account->clearBadgesRequests.size(), 1u);
}

// An empty bundle is enough for the first-time mode: the close button is hidden and the continue
// button leads on to the rename.
TEST_F(ProfilePopups, WithoutTheModeTheProfileOffersOnlyTheWayToTheRename) {
  PlayerProfilePopup* popup = Open<PlayerProfilePopup>(std::make_shared<ArgBundle>());
  ASSERT_NE(popup, nullptr);
  runtime.RunFrames(2);
  EXPECT_TRUE(popup->FirstTimeMode());
  EXPECT_FALSE(popup->closeButton->gameObject()->activeSelf());
  EXPECT_TRUE(popup->ContinueRenameButton->gameObject()->activeSelf());
  EXPECT_EQ(popup->currentAvatarID, "avatar_1") << "no avatar yet: the table's first";
  // The prefix alone, as FallbackName gives for an id of at most one character.
  EXPECT_EQ(popup->CurrentName->text, "Dodididu_");
  TapOn(popup->ContinueRenameButton.get());
  ASSERT_TRUE(runtime.RunUntil([&] { return manager->isShowingPopupOfType<PlayerRenamePopup>(); }, 300));
}

// A type of its own, so the cast below can tell this popup from other counting popups.
class SpellBookStandIn : public UISystem::Testing::CountingPopup {};

// Follows the chain from the profile to the rename and on to what the rename's close listener
// opens. The level, the menu and the newest board are all set up before the profile popup is
// opened.
TEST_F(ProfilePopups, TheFirstRenameAtTheLeaderboardLevelOffersTheWeeksSpellBookPopupAndTheLeaderboard) {
  UISystem::PopupTemplates::Add(*manager->popupPrefabGroup, "SpellBookEventPopup",
                                [] { return UISystem::Testing::BuildCountingPopup<SpellBookStandIn>("SpellBookEventPopup"); });
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  // Reads the unlock level from the loaded constants, or their defaults, so the test follows a
  // change of that value.
  SelectLevel(constants ? constants->LeaderboardUnlockLevel : TitleConstants().LeaderboardUnlockLevel);
  auto* menu = Engine::GameObject::Create("Menu")->AddComponent<MainMenuPopup>();
  const System::DateTime reset = System::DateTime::FromUnixSeconds(1798761600);
  Ports::Testing::ScopedFake<Ports::Testing::FakeSocial, ISocial> social;
  social->newestBoard = ISocial::SpellBookBoard{7, reset};

  PlayerProfilePopup* profile = Open<PlayerProfilePopup>(std::make_shared<ArgBundle>());
  ASSERT_NE(profile, nullptr);
  runtime.RunFrames(2);
  profile->ChangePlayerName();
  ASSERT_TRUE(runtime.RunUntil([&] { return manager->isShowingPopupOfType<PlayerRenamePopup>(); }, 300));
  auto* rename = dynamic_cast<PlayerRenamePopup*>(manager->getTopMostPopup(false));
  ASSERT_NE(rename, nullptr);
  // Calls the listener directly, which leaves out the name check and the account requests.
  rename->argBundle->GetListner("OnClose")(ArgBundle{});
  // Cleared only after the listener has run, as the board's version is expected in the popup's
  // arguments below.
  social->newestBoard.reset();

  auto* spellBook = dynamic_cast<SpellBookStandIn*>(manager->getTopMostPopup(false));
  ASSERT_NE(spellBook, nullptr);
  EXPECT_EQ(spellBook->argBundle->GetInt("CurrentVersion", 0), 7);
  // Checks only that a date is passed under this key, not which one.
  EXPECT_TRUE(spellBook->argBundle->GetObject("NextReset").Is<System::DateTime>());
  EXPECT_TRUE(spellBook->argBundle->GetListner("PlayLevel"));
  EXPECT_TRUE(menu->isLeaderboardShown);
}

}  // namespace
}  // namespace Harrowind::TQV
