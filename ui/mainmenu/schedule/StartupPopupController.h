#pragma once
// Decides on each arrival at the world map which popups and short presentations are due, queues
// them in the popup manager's schedule in one fixed order and priority bands, starts it and calls
// the menu back when the last entry has closed. The menu starts it once per arrival:
//
//   startupPopupController->TriggerPopups([menu] { menu->OnStartupPopupsDone(); });
//
// Every entry takes its priority from GameManager::initialPopupPriority (read, then raised by one);
// the later bands start at 50, 101 and 151. Disabling the component (the world map closing)
// resets the counter to 0 for the next arrival.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"

namespace Harrowind::TQV {

class StartupPopupController : public Engine::MonoBehaviour {
 public:
  // Published on the message broker when the schedule has run out.
  struct ScheduleCompleted {};

  static constexpr int32_t StartupPriority = 0;
  static constexpr int32_t EGLPriority = 50;
  static constexpr int32_t RewardsPriority = 100;
  static constexpr int32_t PopupPriority = 150;
  static constexpr int32_t StoryPriority = 300;

  // What the steps reach of the parts above the menu, set by the app; an empty entry finds nothing.
  struct StepHooks {
    std::function<void()> processPlayerSupportItems;
    std::function<bool()> hasUnclaimedSupportItems;
    std::function<bool()> hasUnseenNews;
    // The leaderboards show or schedule the weekly rank reward (version, priority).
    std::function<void(int32_t version, int32_t priority)> checkSpellBookLeaderboardWinRewards;
    // The store's: the featured sale's popup is scheduled, the coins coupon runs its expiry tests.
    std::function<void()> checkFeaturedSale;
    std::function<void()> checkCoinsCouponhint;
    // Deep links: a value of the deep-link payload (conversion false) or the conversion payload
    // (true), found at its top or under "click_event"; nothing without the payload. Then both cleared.
    std::function<std::optional<nlohmann::ordered_json>(bool conversion, const std::string& key)> deepLinkValue;
    std::function<void()> clearDeepLinks;
    // Whether the account accepts a promotion code (empty: none is accepted).
    std::function<bool(const std::string& code)> isPromoCodeAccepted;
    // Acts on the event a link names; true when it opened a level and so claims the screen.
    std::function<bool(const std::string& eventName)> openLinkedEvent;
    // The gold cart's purchase is running (the store's record).
    std::function<bool()> isGoldCartPurchaseActive;
    // The menu's gold-cart widget: shown when due (show true) and its timer refreshed.
    std::function<void(bool show)> refreshGoldCartWidget;
    // The end-game loop's ending popup or exit screen, at the given priority, when one is due.
    std::function<void(int32_t priority)> checkEndGameLoopNotices;
    // The live events' steps: the loop's leaderboard wins (from the counter's 50), the events'
    // reward animations (from 101) and, on the first arrival, the running events' info popups.
    std::function<void()> checkEndGameLoopWins;
    std::function<void()> checkEventRewardAnimations;
    std::function<void()> checkFirstArrivalEventInfo;
    // The menu's play button moves to a newly unlocked level.
    std::function<void()> newLevelUnlocked;
    // The weekend sale runs: valid, not completed, its period open.
    std::function<bool()> isWeekendSaleRunning;
  };
  static StepHooks& Hooks();
  // The daily bonus is on for the player and its next day began before this login.
  static bool IsDailyBonusDue();

  // Empty when no callback waits.
  std::function<void()> onCompletedCallback;

  // The shared counter; 0 without a game manager.
  static int32_t popupPriority();
  static void SetPopupPriority(int32_t value);

  // Keeps onComplete (replacing one that waits) and builds and starts the schedule.
  void TriggerPopups(std::function<void()> onComplete);
  void TriggerScheduledPopups();
  // The popup manager's completion handler; also run inline when nothing was queued.
  void OnCompletedSchedule(bool interrupted);

  // Forwards to the leaderboards; the priority is taken by the caller whether or not it queues.
  void CheckSpellBookLeaderboardWinRewards(int32_t version, int32_t priority);
  // The spell-book leaderboard's popup may be due at the unlock level (outside kid-safe mode).
  static void NewLevelUnlocked();
  // The days (decimal) since the player's previous login; true when the welcome-back table has
  // rows and the days are more than the first row's wait.
  static bool CheckWecomeBack(double& days);
  // The player's next one-time offer, when the store has one due, joins the popups at the current
  // priority (duplicates allowed), which then rises by one unless it is -1.
  void CheckOneTimeOffers();
  static bool WelcomeBackDue(double days);

  std::unique_ptr<Engine::Component> Clone() const override {
    return std::make_unique<StartupPopupController>(*this);
  }

  // Back from the background: unseen news offers the support popup.
  void OnApplicationPause(bool pauseStatus) override;

  // The current habitat is finished on its own when its end level is the next to play.
  void CheckHabitatAutoComplete();
  // Completes the habitat's remaining tasks and saves them; the callback runs before the answer.
  static void CompleteHabitat(const std::string& activeHabitatId, std::function<void()> callback);
  // Plays the completion on the habitat map (or at once without one), then publishes the habitat
  // completed; the force-complete popup ends this way too.
  static void OnHabitatCompleted(const std::string& habitat);

 protected:
  void OnDisable() override;

 private:
  // Reads the counter and raises it by one.
  static int32_t NextPriority();
  static bool FirstArrival();

  bool CheckProcessDeepLinks();
  // Queues the redeem popup for the first code of the player's map still waiting; false without one.
  bool OfferPendingPromoCode();
  static void QueuePromoCodePopup(const std::string& code);
  void CheckTitleNewsAndSupport();
  void CheckEndGameLoopNotices();
  void CheckWelcomeBack();
  void CheckEndGameLoopWins();
  void CheckEventRewardAnimations();
  void CheckSpellBookAnimation();
  void CheckMiniGameKeyAnimation();
  void CheckInterstitial();
  static void OnInterstitialShown(int32_t level, int32_t levelCap);
  void CheckPromoteNewVersion();
  void CheckSurveys();
  void CheckFeaturedSale();
  void CheckFirstArrivalEventInfo();
  void CheckCoinsCouponhint();
  void CheckGoldCart();
  void CheckDailyBonusPopup();
  void CheckProfilePrompt();
  void ShowGoldCartOnLevelUp();
  void CheckKeyCollectionPopup();
  void ShowGoogleInAppReviewInLevelUp();
};

}  // namespace Harrowind::TQV
