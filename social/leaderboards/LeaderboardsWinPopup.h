#pragma once
// The result of a finished leaderboard period with its rank reward, weekly or end-game loop:
// screen 1 the player's rank with that period's podium, screen 2, and screen 3 the reward with its
// claim, which opens the reward container on the backend and flies its contents in.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "session/player/InventoryItem.h"
#include "social/leaderboards/LeaderboardPlayer.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class LeaderboardsWinPopup : public Engine::Cloneable<LeaderboardsWinPopup, UISystem::UIBasePopup> {
 public:
  static constexpr const char* SplashSprite = "leaderboard_splash_EGL";

  // --- set in the template
  Engine::Ref<Engine::Animator> baseAnimator, screen1, screen2, screen3;
  Engine::Ref<Engine::Button> screen1Button, screen2Button, claimButton;
  std::vector<Engine::Ref<Engine::Text>> playerNameText, playerRankText;
  std::vector<Engine::Ref<Engine::Image>> playerAvatar;
  Engine::Ref<Engine::Text> rewardText;
  std::vector<Engine::Ref<LeaderboardPlayer>> top3Player;
  Engine::Ref<LeaderboardPlayer> currentPlayerTab;

  // --- state
  ILeaderboard* leaderboard = nullptr;
  std::optional<InventoryItem> rewardItem;
  int32_t playerRank = 0;
  int32_t version = 0;
  std::string playerName;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void ClosePopupClicked() override;

  void OnInitialize();
  void SetPlayerRank(const InventoryItem* item);
  void GetTop3Player();
  void SetCurrentPlayerForOldVersionLeaderBoard(LeaderboardPlayer::Counter counter);
  void SetRewardText(const InventoryItem* item);
  void OnScreen1Close();
  void OnScreen2Open();
  void OnScreen2Click();
  void OnClaimReward();
  void OnPlayButtonClick();
  void CloseAnimation();
  void DestroyPanel();

  std::function<void()> MethodByName(const std::string& name) override;

 private:
  bool IsLoopResult() const;
  std::string Arg(const char* key) const;
  void ShowPodium(const std::vector<PlayFab::ClientModels::PlayerLeaderboardEntry>& entries, const std::string& sid,
                  LeaderboardPlayer::Counter counter);
  void OnUnlocked(bool succeeded);
  void SetBannerTitle(Engine::Animator* screen);
  bool claimed_ = false;
  bool released_ = false;
};

}  // namespace Harrowind::TQV
