// The player profile in the offscreen window: its avatar list with a chosen, a new and a locked
// avatar, checked by pixel; the road from the settings tab by mouse to a new avatar that the tab
// then shows; a rename by touch and typing; and a refused name.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "app/WorldMapScene.h"
#include "app/testing/LevelWindowRig.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "foundation/assets/AvatarSpriteContainer.h"
#include "session/hub/NotificationBadgeData.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TitleData.h"
#include "tuning/titledata/TuningResources.h"
#include "tuning/titledata/TuningTableRegistration.h"
#include "tuning/tables/AvatarsList.h"
#include "tuning/tables/FilterListData.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/profile/PlayerProfilePopup.h"
#include "ui/mainmenu/profile/PlayerRenamePopup.h"
#include "ui/mainmenu/profile/ProfileTemplates.h"
#include "ui/mainmenu/settings/MainMenuSettings.h"

namespace Dwimbles {
namespace {

using Harrowind::TQV::MainMenuPopup;
using Harrowind::TQV::PlayerProfilePopup;
using Harrowind::TQV::PlayerRenamePopup;

class ProfilePicturesTest : public ::testing::Test, public LevelWindowRig {
 protected:
  ProfilePicturesTest() {
    RegisterWorldMapScene();
    using namespace Harrowind::TQV;
    TuningData& tuning = TuningData::Instance();
    tuning.Register(TuningTable<AvatarsList>("AvatarsList", &AvatarsList::Create));
    tuning.Register(TuningTable<FilterListData>("FilterWords", &FilterListData::Create));
    tuning.Load(TitleDataMap{{"AvatarsList", *TuningResources::LoadText("TextFiles/AvatarsList")},
                             {"FilterWords", *TuningResources::LoadText("TextFiles/FilterWords")}},
                true);
    // The profile button opens from the first level; the player already has an avatar, so no
    // prompt comes on arrival.
    auto constants = nlohmann::ordered_json::parse(*TuningResources::LoadText("Tuning/json/TitleConstants"));
    constants["UnlockProfile"] = 1;
    tuning.Load(TitleDataMap{{"TitleConstants", constants.dump()}}, true);
    ProfileTemplates::Register(*popups->popupPrefabGroup);
  }
  MainMenuPopup* EnteredMenu() { return AwaitMenu({}, false); }
  // Its popups with three frames drawn after they opened.
  template <typename T>
  T* Opened() {
    return WaitForTop<T>(900, 3);
  }
  void TypeText(const std::string& text) {
    Engine::Sdl::SdlInput input = WindowInput(canvas);
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::snprintf(typed.text.text, sizeof(typed.text.text), "%s", text.c_str());
    input.Handle(typed);
    runtime.RunFrames(2);
  }
  static int Brightness(Engine::Color32 c) { return c.r + c.g + c.b; }
};

TEST_F(ProfilePicturesTest, TheProfileFromSettingsShowsItsAvatarsAndTakesANewOneAndAName) {
  ASSERT_TRUE(canvas.ok());
  AccountService::Instance().SetAvatarID("avatar_2");
  Engine::SceneManager::LoadScene(WorldMapSceneName);
  MainMenuPopup* menu = EnteredMenu();
  ASSERT_NE(menu, nullptr);
  PlayerData& player = *hub->playerData;
  player.AvatarsUnlocked = {"avatar_5"};
  NotificationBadgeData badges;
  badges.AddBadge(NotificationBadgeData::TypeAvatars, {{"AvatarId", "avatar_5"}});
  player.SetBadges(badges);

  menu->SettingButtonClick();
  runtime.AdvanceTime(1.0);
  runtime.RunFrames(3);
  Harrowind::TQV::MainMenuSettings* settings = menu->mainMenuSettings.get();
  ASSERT_NE(settings, nullptr);
  ASSERT_TRUE(settings->changeUsernameButton->gameObject()->activeInHierarchy());
  Click(CentreOf(settings->changeUsernameButton.get()));
  PlayerProfilePopup* profile = Opened<PlayerProfilePopup>();
  ASSERT_NE(profile, nullptr);
  ASSERT_EQ(profile->avatarList.size(), 6u);
  KeepShot("profile_avatars.png");

  // Every avatar's picture drawn: not the slot's plain face at its centre.
  const Engine::Color32 slotFace = At(LeftOf(profile->avatarList[0]->nonSelectedButton->transform()));
  for (const auto& button : profile->avatarList) {
    const Engine::Color32 centre = At(CentreOf(button->spriteImage.get()));
    EXPECT_GT(std::abs(centre.r - slotFace.r) + std::abs(centre.g - slotFace.g) + std::abs(centre.b - slotFace.b), 30) << button->spriteID;
  }
  // The chosen one's green edge, the locked ones dimmed under their lock, the new one's banner.
  const Engine::Rect chosen = ScreenRectOf(profile->avatarList[1]->selectedButton.get()->GetComponent<Engine::Image>());
  const Engine::Color32 edge = At({chosen.x + 5.0f, chosen.center().y});
  EXPECT_GT(edge.g, edge.r);
  EXPECT_GT(edge.g, edge.b);
  EXPECT_TRUE(profile->avatarList[3]->avatarLocked->activeSelf());
  EXPECT_LT(Brightness(At(LeftOf(profile->avatarList[3]->bgDisabled->transform()))), Brightness(slotFace));
  EXPECT_FALSE(profile->avatarList[4]->avatarLocked->activeSelf());
  EXPECT_TRUE(profile->avatarList[4]->NewBanner->activeSelf());
  EXPECT_FALSE(Near(At(CentreOf(profile->avatarList[4]->NewBanner->transform())), 0xF4E9D2));

  // By mouse: another avatar, then the close button; the settings tab shows it.
  Click(CentreOf(profile->avatarList[0]->spriteImage.get()));
  EXPECT_EQ(AccountService::Instance().avatarID(), "avatar_1");
  Click(CentreOf(profile->closeButton.get()));
  runtime.AdvanceTime(1.0);
  ASSERT_TRUE(runtime.RunUntil([&] { return !popups->isShowingPopupOfType<PlayerProfilePopup>(); }, 600));
  ASSERT_TRUE(app->GetAvatarSpriteContainer());
  EXPECT_EQ(settings->playerAvatar->sprite, app->GetAvatarSpriteContainer()->GetSpriteByLabel("avatar_1"));

  // By touch and typing: a filtered name is refused, a free one taken.
  Touch(CentreOf(settings->changeUsernameButton.get()));
  profile = Opened<PlayerProfilePopup>();
  ASSERT_NE(profile, nullptr);
  Touch(CentreOf(profile->changeNameButton.get()));
  PlayerRenamePopup* rename = Opened<PlayerRenamePopup>();
  ASSERT_NE(rename, nullptr);
  Touch(CentreOf(rename->usernameTextField.get()));
  TypeText("Stupidhead");
  ASSERT_EQ(rename->newUsername, "Stupidhead");
  Touch(CentreOf(rename->buyButton.get()));
  runtime.RunFrames(3);
  EXPECT_EQ(rename->DescriptionId(), "id_string_104");
  EXPECT_FALSE(rename->buyButton->gameObject()->activeSelf());
  KeepShot("rename_refused.png");
  const Engine::Color32 grey = At(LeftOf(rename->disabledButton.get()));
  // Greyed: far less green than the confirm button's face (#3FA34D).
  EXPECT_LT(grey.g - grey.r, 60) << "the greyed confirm button";

  rename->usernameTextField->SetText("");
  Touch(CentreOf(rename->usernameTextField.get()));
  TypeText("Bramble");
  Touch(CentreOf(rename->buyButton.get()));
  runtime.AdvanceTime(1.0);
  ASSERT_TRUE(runtime.RunUntil([&] { return !popups->isShowingPopupOfType<PlayerRenamePopup>(); }, 600));
  EXPECT_EQ(AccountService::Instance().displayName(), "Bramble");
  EXPECT_EQ(profile->CurrentName->text, "Bramble");
}

}  // namespace
}  // namespace Dwimbles
