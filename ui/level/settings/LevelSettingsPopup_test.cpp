/*
 * Runs the in-level settings popup from its registered template and works it by taps, as a player
 * would. The fixture registers the template and clears the auto-skip flag; a test then stores the
 * preferences it cares about, opens the popup and checks the stored values, the toggles' animator
 * flags, the click-sound counter or the reported events. Preferences are set before opening,
 * because the first test checks the state the toggles open with.
 */
#include "ui/level/settings/LevelSettingsPopup.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/PlayerPrefs.h"
#include "session/hub/ITutorialManager.h"
#include "session/player/Preferences.h"
#include "session/ports/testing/FakeAudio.h"
#include "ui/level/loss/testing/LossTestSupport.h"
#include "ui/level/settings/SettingsTemplates.h"

namespace Harrowind::TQV::Testing {
namespace {

class LevelSettingsTest : public LossTest {
 protected:
  LevelSettingsTest() {
    SettingsTemplates::Register(*manager->popupPrefabGroup);
    // This flag is static and outlives a test, so a true left by the tutorial test would otherwise
    // reach the next one.
    ITutorialManager::IsAutoSkip = false;
  }
  LevelSettingsPopup* OpenSettings(std::shared_ptr<ArgBundle> args = nullptr) {
    return OpenSettled<LevelSettingsPopup>(std::move(args));
  }
  static bool Shows(const Engine::Ref<Engine::Button>& button) {
    return button->GetComponent<Engine::Animator>()->GetBool("ToggleEnabled");
  }
  // The same argument opens the mini-game form of the popup; without it the level form is shown.
  static std::shared_ptr<ArgBundle> MiniGameArgs() {
    auto args = std::make_shared<ArgBundle>();
    args->PutInt("MiniGame", 1);
    return args;
  }
  Ports::Testing::BoundFakeAudio audioPort;
  // Refers straight to the fake's counter, so it must be declared after audioPort: members are
  // initialised in the order of their declaration.
  int& clicks = audioPort->buttonSounds;
};

TEST_F(LevelSettingsTest, TogglesShowWhatIsStored) {
  hub->Prefs()->SetIsMusicEnabled(false);
  hub->Prefs()->SetHintEnabled(true);
  LevelSettingsPopup* popup = OpenSettings();
  EXPECT_FALSE(Shows(popup->musicButton));
  EXPECT_TRUE(Shows(popup->soundButton));
  EXPECT_TRUE(Shows(popup->hintButton));
  EXPECT_TRUE(Shows(popup->tutorialButton));
}

TEST_F(LevelSettingsTest, MusicTwiceLeavesItAsItWasWithTwoClicks) {
  hub->Prefs()->SetIsMusicEnabled(true);
  // Keeps the raw stored number, so that the second tap has to bring back exactly this value and
  // not just the same on/off answer.
  const int32_t stored = Engine::PlayerPrefs::GetInt("Prefs_Music", -1);
  LevelSettingsPopup* popup = OpenSettings();
  TapOn(popup->musicButton.get());
  EXPECT_FALSE(hub->Prefs()->IsMusicEnabled());
  TapOn(popup->musicButton.get());
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("Prefs_Music", -1), stored);
  EXPECT_EQ(clicks, 2);
}

TEST_F(LevelSettingsTest, SoundOffIsSilentAndOnClicks) {
  hub->Prefs()->SetIsSFXEnabled(true);
  LevelSettingsPopup* popup = OpenSettings();
  TapOn(popup->soundButton.get());
  EXPECT_EQ(clicks, 0);
  TapOn(popup->soundButton.get());
  EXPECT_EQ(clicks, 1);
}

TEST_F(LevelSettingsTest, TutorialToggleWritesAutoSkipAndReportsIt) {
  LevelSettingsPopup* popup = OpenSettings();
  TapOn(popup->tutorialButton.get());
  EXPECT_EQ(hub->playerData->GetTutorialVariable("autoskip"), "1");
  EXPECT_TRUE(ITutorialManager::IsAutoSkip);
  // The toggle is the inverse of the flag: it stands for tutorials being shown, so auto-skip true
  // means toggle off.
  EXPECT_FALSE(Shows(popup->tutorialButton));
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().first, "Tutorial_AutoSkip");
  EXPECT_EQ(events.back().second["Window"], "LevelSetting");
  EXPECT_EQ(events.back().second["Status"], "true");
}

TEST_F(LevelSettingsTest, ExitOpensTheQuitConfirmation) {
  LevelSettingsPopup* popup = OpenSettings();
  TapOn(popup->exitButton.get());
  Settle();
  EXPECT_TRUE(manager->PopupAddressOpen("LevelQuitConfirmationPopup"));
}

TEST_F(LevelSettingsTest, MiniGameOffersOnlyItsOwnExit) {
  LevelSettingsPopup* popup = OpenSettings(MiniGameArgs());
  // Asks for activity in the hierarchy because each exit button sits under a holder; with the
  // holder hidden, the button's own active flag can still be true.
  EXPECT_FALSE(popup->exitButton->gameObject()->activeInHierarchy());
  EXPECT_TRUE(popup->exitMiniGameButton->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
