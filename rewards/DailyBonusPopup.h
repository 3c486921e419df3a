#pragma once
// The daily bonus: one reward a day on a seven-day strip that runs through four weeks. The popup
// lays out the week's seven day buttons from the player's daily-bonus record, offers today's
// reward once "NextDayTime" has passed, asks the account for it (and for a sticker on sticker
// days), and only when the account grants it advances and saves the record and flies the reward
// into the currency header. The gift boxes and the pick-a-prize wheel read its day, week and
// bundles.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "session/account/FunctionModels.h"
#include "session/hub/ArgBundle.h"
#include "session/player/Bundle.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class GiftBox;
class StickerIcon;

// One day button of the strip.
class DailyBonusHolder : public Engine::Cloneable<DailyBonusHolder, Engine::MonoBehaviour> {
 public:
  using Claim = std::function<void(std::shared_ptr<ArgBundle>)>;

  Engine::Ref<Engine::Button> claimButton;
  Engine::Ref<StickerIcon> stickerContainer;
  int32_t dayValue = 0;
  Engine::Ref<Engine::Text> regualrdayText;
  Engine::Ref<Engine::Image> buttonBg;
  std::shared_ptr<const Engine::Sprite> bonusselected;
  std::shared_ptr<const Engine::Sprite> bonusDisabled;
  std::shared_ptr<const Engine::Sprite> bonusRewared;
  Engine::Ref<Engine::Image> rewardSprite;
  Engine::Ref<Engine::Text> rewardCount;
  std::shared_ptr<Bundle> rewardBundle;
  Engine::Ref<Engine::GameObject> completedTickMark;

  void Init(int32_t day, std::shared_ptr<Bundle> bundle);
  // Today's button: it and the popup's `collectNow` both claim with "rewardBundle" = bundle.
  void SetToday(Engine::Button* collectNow, int32_t day, std::shared_ptr<Bundle> bundle, const Claim& claimReward);
  void SetCompleted(int32_t day, std::shared_ptr<Bundle> bundle);
  // 0 or more shows the sticker mark (premium above 0); below 0 hides it.
  void SetStickerTier(int32_t tier);
  void SetRewardIcon(const std::shared_ptr<Bundle>& bundle);
  void SetGrayTimer(float) {}

  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  void ShowDay();
};

class DailyBonusPopup : public Engine::Cloneable<DailyBonusPopup, UISystem::UIBasePopup> {
 public:
  static constexpr const char* popup = "DailyBonus";
  // Published when a daily-bonus reward has landed.
  struct DailyBonusRewardCollected {};
  enum class OpenGiftState : int32_t { None = 0, Moving = 1, InPosition = 2, Open = 3 };

  // Set in the template.
  Engine::Ref<Engine::Animator> baseAnimator;
  std::vector<Engine::Ref<DailyBonusHolder>> dailyBonusButtons;
  Engine::Ref<Engine::Button> claimButton;
  Engine::Ref<Engine::GameObject> multipleGiftBoxUI;
  Engine::Ref<Engine::GameObject> revealButtonUI;
  Engine::Ref<Engine::GameObject> watchVideoUi;
  Engine::Ref<Engine::Button> revealButton;
  Engine::Ref<Engine::Button> collectNow;
  Engine::Ref<Engine::GameObject> destroyingAnimation;

  int32_t currentDay = 1;   // 1 to 7
  int32_t currentWeek = 1;  // 1 to 4
  Engine::Ref<DailyBonusHolder> currentBonus;
  Engine::Ref<GiftBox> OpendGiftBox;
  bool watchedAd = false;
  OpenGiftState giftState = OpenGiftState::None;
  bool claimOnWatchVideo = false;
  bool waitingOnSticker = false;
  std::optional<::TQV::PlayFabService::Api::Models::CollectibleItemResult> collectible;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void ClosePopupClicked() override;
  std::function<void()> MethodByName(const std::string& name) override;
  void RemapReferences(const Engine::CloneMap& map) override;

  Engine::Animator* Animator() const { return baseAnimator.get() != nullptr ? baseAnimator.get() : animator.get(); }
  void InitializePopup();
  // The reward of a day: on day 7 the day's item whatever the quality; else "medium" and "bad"
  // take their own items. None when the table or the catalogue lacks it.
  std::shared_ptr<Bundle> GetBundle(int32_t week, int32_t day, const std::string& quality) const;
  // The "Rewards" entry of the day, "good" without one.
  std::string GetGivenRewardType(int32_t day) const;
  // The day grants a sticker: it has sticker weights and the player is past the sticker level.
  bool GetHasCollectible(int32_t week, int32_t day) const;
  bool GetGuaranteedPremiumSticker(int32_t week, int32_t day) const;
  void SelectGift(int32_t day);
  void ClaimRewards(const std::shared_ptr<ArgBundle>& args);
  // The sticker grant when one is due, then the claim; `onClaimed` hears whether a sticker came.
  bool ClaimGift(std::function<void(bool)> onClaimed);
  // Claims the day's reward from the account; when it is granted the record advances and is
  // saved and `onGranted` runs. Returns whether the granted sticker's picture can be found.
  bool OpenReward(const std::optional<::TQV::PlayFabService::Api::Models::CollectibleItemResult>& sticker, int32_t rewardDay,
                  const std::string& quality, std::function<void()> onGranted = nullptr);
  // Sends the claim ("bad" sends nothing) and the analytics event; `onDone` hears the answer.
  void GiveReward(int32_t week, int32_t day, const std::string& quality, std::function<void(bool)> onDone = nullptr);
  void TrackDailyBonusClose();
  void CloseAnimation();
  void DestroyPanel();
  void WheelEnd(const std::string& prize);
  void GiftOpenComplete(GiftBox* box);
  void ShowSelectingGift() {}
  void UpdateGiftState() {}
  void RewardCollectAnimationComplete() {}

  // The claim that has been started in this opening, for the screens and tests that follow it.
  bool claimStarted() const { return claimStarted_; }

 private:
  static void FlyReward(const std::shared_ptr<Bundle>& bundle, bool withSticker);
  static void ShowLostConnection();

  std::shared_ptr<Bundle> claimBundle_;
  bool claimStarted_ = false;
};

// The bonus popup's close animation reports its end here; it does nothing more.
class DailyBonusAnimation : public Engine::Cloneable<DailyBonusAnimation, Engine::MonoBehaviour> {
 public:
  Engine::Ref<DailyBonusPopup> dailyBonusPopup;
  void RewardCollectingAnimationComplete() {}
  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(dailyBonusPopup); }
};

}  // namespace Harrowind::TQV
