#pragma once
// The daily bonus popup as its gift boxes see it: the day and week to claim, the bundle of a day
// and quality, whether a day grants a sticker, its animator and the watch-an-advert setting. The
// popup's own layout, claim and countdown come with the daily bonus screens.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "session/player/Bundle.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class DailyBonusPopup : public UISystem::UIBasePopup {
 public:
  static constexpr const char* popup = "DailyBonus";
  // Published when a daily-bonus reward has landed.
  struct DailyBonusRewardCollected {};
  enum class OpenGiftState : int32_t { None = 0, Moving = 1, InPosition = 2, Open = 3 };

  int32_t currentDay = 1;   // 1 to 7
  int32_t currentWeek = 1;  // 1 to 4
  bool claimOnWatchVideo = false;

  void OnShow() override {}
  Engine::Animator* Animator() const { return animator.get(); }
  // The reward of a day: on day 7 the day's item whatever the quality; else "medium" and "bad"
  // take their own items. None when the table or the catalogue lacks it.
  std::shared_ptr<Bundle> GetBundle(int32_t week, int32_t day, const std::string& quality) const;
  // The day grants a sticker: it has sticker weights and the player is past the sticker level.
  bool GetHasCollectible(int32_t week, int32_t day) const;

};

}  // namespace Harrowind::TQV
