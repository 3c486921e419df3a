#pragma once
// The world map's main menu: the home HUD (play button with its level banner, star header, bottom
// tab bar) and the tabs. It enters on the world-map initialiser's ready message, runs the start-up
// popups, then the post-level story. The play button picks the next level and routes a press to
// the level-start, out-of-lives or thank-you popup; the tab bar keeps at most one of areas,
// settings and leaderboard open (home: none). The scene builds the objects; the menu only wires
// and drives them, skipping the optional ones that are missing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/core/SingletonMono.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/Disposable.h"
#include "platform/system/Event.h"
#include "platform/system/Guid.h"
#include "session/player/HabitatProgress.h"
#include "tuning/habitats/Habitat.h"
#include "tuning/tables/CustomLevel.h"
#include "ui/mainmenu/HabitatScreens.h"
#include "ui/mainmenu/ILeaderboardTab.h"

namespace Harrowind::TQV {

class StartupPopupController;
class MainMenuSettings;
class MainMenuHome;
class MainMenuAreas;

// What the menu asks of the sticker-story controller.
class IStickerStories {
 public:
  virtual ~IStickerStories() = default;
  // Plays the due sticker stories one after another, then runs the completion.
  virtual void CheckPlayRewardPresentations(std::function<void()> onComplete) = 0;
  virtual bool IsShowingCollectiableStory() const = 0;
};

class MainMenuPopup : public Engine::Cloneable<MainMenuPopup, Utilities::SingletonMono<MainMenuPopup>> {
 public:
  // Broker messages to the live events' widget manager. Back from the background: every event
  // widget is reserved for its update at the next idle frame.
  struct ReserveEventWidgets {};
  // The start routine has shown the menu: the schedule is re-checked and every widget updated.
  struct UpdateEventPanels {};

  // Plays an arrival presentation after a level ("Spellbooks" = count) and calls onClose when it
  // has closed; false when it could not play. Registered by the live-event screens.
  using Presentation = std::function<bool(int32_t count, std::function<void()> onClose)>;
  static inline Presentation spellBookPresentation;
  static inline Presentation miniGameKeyPresentation;
  // Grants the purchases the app store delivered while the game was away and calls back when they
  // are done; the start-up popups wait for it. Registered by the store; empty goes on at once.
  using RestoredPurchasesStep = std::function<void(std::function<void()> done)>;
  static inline RestoredPurchasesStep processRestoredPurchases;

  // --- the scene's objects
  Engine::Ref<Engine::Animator> baseAnimator;  // trigger "Open", flag "Show"
  Engine::Ref<Engine::Animator> coinsHudAnimator;
  Engine::Ref<Engine::CanvasGroup> mainMenuInputBlocker;  // optional
  Engine::Ref<Engine::CanvasGroup> playButtonContainer;   // optional
  Engine::Ref<StartupPopupController> startupPopupController;
  Engine::Ref<Engine::GameObject> heartUnlimitedContainer;  // optional
  Engine::Ref<Engine::Text> starText;
  Engine::Ref<Engine::Text> playFabUserId;   // optional
  Engine::Ref<Engine::Text> buildInfoText;   // optional
  Engine::Ref<Engine::Button> facebookConnect;  // optional
  Engine::Ref<Engine::GameObject> saleTag;
  Engine::Ref<Engine::GameObject> bottomHud;
  Engine::Ref<Engine::GameObject> seasonalProgressBar;
  Engine::Ref<Engine::Button> EGLExitButton;                  // optional
  Engine::Ref<Engine::GameObject> EGLExitButtonContainer;     // optional

  // The play button: frames, banners and the label inside the chosen banner.
  Engine::Ref<Engine::GameObject> playButtonFrame;
  Engine::Ref<Engine::GameObject> bonusButtonFrame;
  Engine::Ref<Engine::GameObject> miniGameButtonFrame;
  Engine::Ref<Engine::Button> playButton;
  Engine::Ref<Engine::Button> bonuButton;
  Engine::Ref<Engine::Button> miniGameButton;
  Engine::Ref<Engine::Text> playButtonTxt;
  Engine::Ref<Engine::GameObject> normalLevelinfo, hardLevelinfo, superHardLeevlInfo;
  Engine::Ref<Engine::Text> normalLevelText, hardLevelText, superhardLevelText;
  Engine::Ref<Engine::ParticleSystem> levelEffect;  // optional

  // The tab bar and the tabs.
  Engine::Ref<Engine::Button> homeButotn, mapButton, settingsButton, leaderboardButton, shopButton;
  Engine::Ref<Engine::GameObject> tabArea, tabSetting, tabLeaderBoard, tabLeaderBoard_EGL;
  // The screens on the two leaderboard tabs, found on them when the menu wakes; null without one.
  ILeaderboardTab* leaderboard = nullptr;
  ILeaderboardTab* leaderboard_EGL = nullptr;
  Engine::Ref<Engine::Button> rankCloseButton;
  Engine::Ref<Engine::CanvasGroup> areaContent, settingsContent, leaderboardContent;
  Engine::Ref<Engine::Image> settingBackground;
  Engine::Ref<Engine::GameObject> leaderboardOnButton, leaderboardLockButton;
  Engine::Ref<Engine::Button> soundButton, musincButton, hintButton, notificationButton, tutorialButton;
  Engine::Ref<Engine::Button> gameCentreConnect, googlePlayConnect;
  Engine::Ref<Engine::Button> addCoinsButton, addLifesButton, addStarsButton, addPumpkinButton, addNutCrackerButton;
  Engine::Ref<Engine::GameObject> offerwallButton;  // optional
  Engine::Ref<MainMenuSettings> mainMenuSettings;  // optional
  Engine::Ref<MainMenuHome> mainHome;              // optional
  Engine::Ref<MainMenuAreas> areasController;      // optional

  // --- state
  bool isAreaShown = false;
  bool isSettingShown = false;
  bool isLeaderboardShown = false;
  bool isHomeClicked = false;
  bool isEntered = false;
  bool IsInitialized = false;
  bool episodeComplete = false;
  // The bonus level offered instead of the next one; set by the bonus test, kept while the menu lives.
  std::optional<CustomLevel::Info> bonusLevelInfo;
  // Run after every sticker-story check; stays set.
  std::function<void()> onCompletedHabitat;
  // The sticker-story controller; none: no story is ever pending.
  std::shared_ptr<IStickerStories> stickerStories;
  // The habitat screens; none: habitat completion and unlock show nothing.
  std::shared_ptr<IHabitatScreens> habitatScreens;
  // The player's current habitat at menu start; none when it names no known habitat.
  std::optional<Habitat> CurrentHabitat;
  // The download of a newly unlocked habitat; the empty GUID when none runs.
  System::Guid pendingHabitatDownloadGuid;
  // The unlocked habitat whose unlock story waits.
  std::optional<std::string> pendingHabitatShowEnvironment;

  // --- input gates: the touch flag of their groups; false and ignored without the group
  bool IsPlayButtonInputEnabled() const;
  void SetPlayButtonInputEnabled(bool on);
  bool IsMainMenuInputEnabled() const;
  void SetMainMenuInputEnabled(bool on);

  // --- home HUD
  void ShowHomeHud();  // refused while episodeComplete is set
  void HideHomeHud();
  void RefreshHud();
  // Plays the pending collection stories, then onCompletedHabitat, then onComplete.
  void CheckStickerStory(std::function<void()> onComplete);

  // --- play button and level routing
  // Refused while a popup waits in the schedule or a sticker story plays.
  void OnClickedPlay();
  void PlayClick();
  bool CheckBonusLevel();
  void CheckLevelDifficulty();
  void MiniGameEnd();
  void CheckBossLevel();
  void PlayButtonTextTrasition(const std::string& prevText, const std::string& currText);
  void CheckPreStory();

  // --- tabs and buttons
  void HomeButtonClick();
  void MapButtonClick();
  void MapButtonWrap(bool autoSelect);
  void SettingButtonClick();
  void LeaderboardButtonClick();
  void ShopButtonClick();
  void OnClickedRankButton();
  void OnClickedCloseRank();
  void CheckLeaderboardAvailable();
  void OnMusicClick();
  void OnSoundClick();
  void OnHintClick();
  void OnNotificationClick();
  void OnTutorialClick();
  void OnFacebookConnectClick();
  void OnGameCenterConnectClick() {}
  void OnGooglePlayConnectCick();
  void AddCoinsClick() {}
  void AddLifesClicks() {}
  void AddStarsClick();
  void CheckOfferWall();
  // The callback runs once the presentation has closed, at once when there is none to play.
  void AddSpellBookAnimation(std::function<void()> callback);
  void AddMiniGameKeyAnimation(std::function<void()> callback);
  static void SetAnimationTrigger(Engine::Animator* animator, const std::string& trigger);

  // --- habitat completion and unlock
  // The menu start's check: a finished habitat sets the move on (or thanks at the level cap), and
  // the next habitat's content is fetched ahead once its end level is near.
  void CheckHabitatCompletion();
  void ReadCurrentHabitat();
  void UnlockNewEpisode(const HabitatProgress::HabitatUnlockedEvent& result);
  void ShowCompletedHabitatView(const std::string& habitatId);
  void CloseCompletedHabitatView();
  void ShowDownloadContentPopup();
  Engine::Routine ShowNewEnvironment(HabitatProgress::HabitatUnlockedEvent result);
  void OnRemoteDownloadComplete(const System::Guid& downloadGuid, bool success);
  // The home tab button: the pending download's popup, or home with the waiting unlock story.
  void OnHomeButtonPressed();


 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  Engine::Routine StartSequence();
  void OnSceneReady();
  void OnRestoredPurchasesDone();
  void OnStartupPopupsDone();
  void CheckPostLevelStory();
  void WireButtons();
  void RefreshPlayLabel();
  void CloseArea();
  void CloseSetting();
  void CloseLeaderboard();

  void CompletedHabitatAction(std::string activeHabitatId, std::string nextHabitatId);

  bool startupDone_ = false;
  bool hideHomeHudSubscribed_ = false;
  std::shared_ptr<Rx::CompositeDisposable> habitatSubscriptions_ = std::make_shared<Rx::CompositeDisposable>();
  System::Event<System::Guid, bool>::Token downloadToken_ = 0;
};

}  // namespace Harrowind::TQV
