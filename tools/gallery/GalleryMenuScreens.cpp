// The world map's main menu on each of its tabs.
#include "platform/engine/anim/Animator.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"
#include "session/hub/GameManager.h"
#include "ui/framework/widgets/TooltipTrigger.h"
#include "ui/framework/widgets/ToggleTabController.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/areas/MainMenuAreas.h"
#include "tuning/tables/LeaderboardsData.h"
#include "ui/mainmenu/settings/MainMenuSettings.h"
#include "ui/legacy/MapHUDSF.h"
#include "ui/legacy/UIManager.h"

namespace Dwimbles::Gallery {

namespace {

using Harrowind::TQV::MainMenuPopup;

// Dereferenced without a check, so the menu has to be up. The clean-ups ask
// MainMenuPopup::Instance() themselves, because they may run without a menu.
MainMenuPopup& Menu() { return *MainMenuPopup::Instance(); }

// The shipped survey's texts, with or without its reward.
ArgBundle SurveyArgs(bool reward) {
  // Titles and descriptions are text ids, not finished texts. The two pairs cover the survey
  // itself and its thanks.
  Harrowind::TQV::SurveyData::Data survey;
  survey.SurveyId = "gallery";
  survey.SurveyUrl = "https://example.com/survey";
  survey.TitleInfo_1 = "id_survey_title";
  survey.Desc_1 = "id_survey_desc";
  survey.TitleInfo_2 = "id_survey_thanks";
  survey.Desc_2 = "id_survey_thanks_desc";
  // The one field that varies between callers: true for survey_reward, false for the spenders'
  // survey and the reminder.
  survey.IsReward = reward;
  ArgBundle args;
  args.PutObject("SurveyData", survey, true);
  return args;
}

// A tab opens no popup that could be waited for by name, so a fixed second covers the change of
// page.
Engine::Routine PressTab(GalleryStage& stage, const Engine::Ref<Engine::Button>& tab) {
  GalleryStage::Press(tab.get());
  co_await stage.Seconds(1.0f);
}

// The level the leaderboard opens at, as the player's progress.
void SelectLevel(int32_t index) {
  // The index is set before the menu checks the leaderboard below, so that the check goes by the
  // new progress.
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->levelInfo) hub->levelInfo->SetSelectedLevelIndex(index);
  // Also the leave of a state given up before the menu came.
  if (MainMenuPopup* menu = MainMenuPopup::Instance()) menu->CheckLeaderboardAvailable();
}

// A gate of the first start, shown over the menu as over the loading screen.
// A gate the first start answered opens again as it first did: its close left the panel shrunk.
Engine::Routine ShowGate(GalleryStage& stage, const Engine::Ref<Engine::GameObject>& gate) {
  if (gate) {
    // Made active before the trigger is set, because an animator on an inactive object is not
    // running and would not play the opening.
    gate->SetActive(true);
    if (auto* opening = gate->GetComponent<Engine::Animator>()) opening->SetTrigger("Open");
  }
  // Reached even when the gate is missing, in which case the plain menu is shown for the same
  // second.
  co_await stage.Seconds(1.0f);
}
// Hides both gates whichever was shown, so one clean-up serves both screens. A missing manager or
// gate is passed over.
void HideGates() {
  if (GameManager* app = GameManager::Instance())
    for (const auto& gate : {app->GDPRPopup, app->AgeVerificationPopup})
      if (gate) gate->SetActive(false);
}

// Calls the menu's click handler directly instead of pressing the button as PressTab does. It
// needs the menu to exist.
Engine::Routine OpenSettings(GalleryStage& stage) {
  Menu().SettingButtonClick();
  co_await stage.Seconds(1.0f);
}

// One popup asks both questions: login true gives the offer to connect, false the question to
// disconnect.
Engine::Routine OpenSaveProgress(GalleryStage& stage, bool login) {
  co_await stage.OpenPopup("SaveProgressConfirmation", GalleryStage::Arg("Login", login));
}

}  // namespace

void AddMenuScreens(GalleryScreens& screens) {
  screens.Add({"menu_home", "Main menu on the world map, home tab", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.Seconds(0.5f); }});
  screens.Add({"menu_map_hud", "The world map with the older map overlay: lives, one unread message",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 if (GameData* hub = GameData::Instance(); hub != nullptr && hub->sfUI() != nullptr) {
                   // As the loading routine does on each arrival at the map loaded through it.
                   hub->sfUI()->CreateUI(IScaleformUI::UIScreen::MapHUD);
                   // Gives the overlay the one unread message named in the title. It follows
                   // CreateUI, so the overlay has already been asked for when the count is set.
                   hub->SetMessageCenterNumMessages(1);
                 }
                 // Waits for the overlay's own instance instead of trusting CreateUI to have it
                 // ready at once.
                 co_await stage.Until([] { return MapHUDSF::Instance() != nullptr; }, "the map overlay");
                 co_await stage.Seconds(0.5f);
               },
               [] {
                 // The overlay is destroyed so that the other menu screens do not show it.
                 // SafeInstance is tested for null because the clean-up may run with no UI
                 // manager.
                 if (UIManager* manager = UIManager::SafeInstance()) manager->DestroySFUI(IScaleformUI::UIScreen::MapHUD);
               }});
  screens.Add({"menu_areas", "Main menu, areas tab", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await PressTab(stage, Menu().mapButton); }});
  screens.Add({"menu_settings", "Main menu, settings tab with its switches", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await PressTab(stage, Menu().settingsButton); }});
  screens.Add({"menu_ranks_locked", "Main menu, the ranks tab still locked, its lock tapped", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The player's level is not raised here, unlike in menu_ranks, so the tab is
                 // still locked when it is pressed. The tooltip trigger sits on the lock's first
                 // child, hence the child count check below.
                 co_await PressTab(stage, Menu().leaderboardButton);
                 // The lock's tap shows the level that unlocks the tab.
                 if (const Engine::Ref<Engine::GameObject>& lock = Menu().leaderboardLockButton; lock && lock->transform()->childCount() > 0)
                   if (auto* trigger = lock->transform()->GetChild(0)->GetComponent<Harrowind::TQV::TooltipTrigger>()) trigger->StartHover();
                 co_await stage.Seconds(0.5f);
               }});
  screens.Add({"menu_ranks", "Main menu, ranks tab once unlocked", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 const auto constants = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
                 // Raises the progress to the unlock level from the tuning table and has the menu
                 // check the tab again, so it must come before the press. Without the table the
                 // index is 0, the value the clean-up returns to.
                 SelectLevel(constants ? constants->LeaderboardUnlockLevel : 0);
                 co_await PressTab(stage, Menu().leaderboardButton);
               },
               [] { SelectLevel(0); }});
  // Both gate screens read the gate from the GameManager without a null check, so the manager has
  // to exist by then. ShowGate itself copes with a missing gate.
  screens.Add({"gate_consent", "First start: the terms and privacy consent", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await ShowGate(stage, GameManager::Instance()->GDPRPopup); },
               &HideGates});
  screens.Add({"gate_age", "The age question", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await ShowGate(stage, GameManager::Instance()->AgeVerificationPopup);
               },
               &HideGates});
  screens.Add({"menu_settings_profile", "Settings tab with the profile button and a new avatar", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The badge is stored before the settings tab opens, so the tab finds it when it
                 // is drawn.
                 if (GameData* hub = GameData::Instance(); hub != nullptr && hub->playerData) {
                   NotificationBadgeData badges;
                   badges.AddBadge(NotificationBadgeData::TypeAvatars, {{"AvatarId", "avatar_2"}});
                   hub->playerData->SetBadges(badges);
                 }
                 // The profile button is switched on only after the tab has opened, so that it
                 // comes after anything the opening does to the button. The clean-up switches it
                 // off again.
                 co_await OpenSettings(stage);
                 // As a player past the profile's unlock level finds the tab.
                 Menu().mainMenuSettings->changeUsernameButton->gameObject()->SetActive(true);
                 co_await stage.Seconds(0.5f);
               },
               [] {
                 // A screen that ran out of time before the menu came has nothing to put back.
                 if (MainMenuPopup* menu = MainMenuPopup::Instance(); menu != nullptr && menu->mainMenuSettings)
                   menu->mainMenuSettings->changeUsernameButton->gameObject()->SetActive(false);
                 // Leaves the player with no badges at all; badges held before the screen are not
                 // brought back.
                 if (GameData* hub = GameData::Instance(); hub != nullptr && hub->playerData) hub->playerData->SetBadges({});
               }});
  screens.Add({"menu_language", "The language popup from the settings tab", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await OpenSettings(stage);
                 // Uses mainMenuSettings unchecked, so the settings tab has to be open first.
                 GalleryStage::Press(Menu().mainMenuSettings->languageChangeButton.get());
                 co_await stage.Until([] { return GalleryStage::TopPopupIs("LanguagePopup"); }, "the language popup");
                 co_await stage.Seconds(1.0f);
               }});
  screens.Add({"event_details", "A live event's explanation with its remaining time", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 ArgBundle args;
                 // Two days and five hours in seconds: 172800 + 18000 = 190800.
                 args.PutInt("TimeSeconds", 2 * 86400 + 5 * 3600);
                 args.PutString("Desc", "id_ui_277");
                 args.PutBool("ShowCharacter", true);
                 co_await stage.OpenPopup("EventDetailsPopup", args);
               }});
  screens.Add({"menu_areas_collections", "Areas tab after a tap on its sticker-books tab, once they are open",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 const auto constants = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
                 // The level is raised before the areas tab is opened, so that the sticker-books
                 // tab is there to be pressed. If the tuning table is not loaded, 24 is used.
                 SelectLevel(constants ? constants->CollectiblesUnlockLevel : 24);
                 co_await PressTab(stage, Menu().mapButton);
                 Harrowind::TQV::ToggleTabController* tabs = Menu().areasController->tabController.get();
                 // The index counts visible tabs only, so 1 is the sticker-books tab once the
                 // level above has opened it. With fewer than two visible, at() throws instead of
                 // reading past the end.
                 GalleryStage::Press(tabs->visibleTabs().at(1).Button->Button.get());
                 co_await stage.Seconds(1.0f);
               },
               [] { SelectLevel(0); }});
  // Opened without arguments, so the popup shows the texts its template already has.
  screens.Add({"notice_new_version", "The new-version notice with the template's texts", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.OpenPopup("PromoteNewVersionPopup"); }});
  screens.Add({"popup_rate_us", "The rating prompt", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.OpenPopup("RateusPopup"); }});
  screens.Add({"survey_reward", "A survey that pays a reward", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.OpenPopup("SurveyPopup", SurveyArgs(true)); }});
  // Uses a popup of its own but the same survey data as survey_reward, with the reward switched
  // off.
  screens.Add({"survey_spender", "The spenders' survey without a reward", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.OpenPopup("SurveyMvpPopup", SurveyArgs(false)); }});
  screens.Add({"survey_reminder", "A survey's one-time reminder", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.OpenPopup("SecondSurveyPopup", SurveyArgs(false)); }});
  screens.Add({"survey_thanks", "The thank-you after a survey", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.OpenPopup("SurveyThanksPopup"); }});
  screens.Add({"save_progress_connect", "The offer to connect the games sign-in", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await OpenSaveProgress(stage, true); }});
  // The same popup as the entry above, with its Login argument false.
  screens.Add({"save_progress_disconnect", "The question to disconnect the games sign-in", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await OpenSaveProgress(stage, false); }});
}

}  // namespace Dwimbles::Gallery
