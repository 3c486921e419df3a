// The level end: the power tiles bought with moves, the out-of-moves offer opened once per
// failure, the failure result once per attempt and the win's coin reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "matchthree/board/levelgen/LevelSource.h"
#include "platform/engine/Templates.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/SessionServices.h"
#include "session/hub/SessionTestSupport.h"
#include "session/hub/testing/QueuedAccountService.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/LevelPlayRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {
constexpr int Budget = 600;

LevelData Board() {
  return LevelSource::Parse("limit 20\ncolors Red Green Blue Yellow\ngoal Red 10\nboard\n"
                            "Y B G R Y\nG R Y B G\nR G B Y R\nR B R G B\n",
                            "test.txt");
}

// The session's hub with a recording legacy facade, the popups opened and an account that keeps
// its requests.
struct Hub {
  FakeScaleformUI* facade = nullptr;
  GameData* data = nullptr;
  QueuedAccountService* account = nullptr;
  std::vector<std::string> popups;
  Hub() {
    AccountService::SetFactory(AccountService::AccountServiceType::Offline, [this] {
      auto created = std::make_unique<QueuedAccountService>();
      account = created.get();
      return created;
    });
    AccountService::Instance().SetAccountServiceType(AccountService::AccountServiceType::Offline);
    SessionServices services;
    services.addScaleformUI = [](Engine::GameObject& hub) -> IScaleformUI* { return hub.AddComponent<FakeScaleformUI>(); };
    services.showPopup = [this](const std::string& name, const ArgBundle&) { popups.push_back(name); };
    SessionServices::Set(std::move(services));
    Engine::Templates::Register("Prefabs/AudioClips", [] { return Engine::GameObject::Create("AudioClips"); });
    data = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    facade = dynamic_cast<FakeScaleformUI*>(data->sfUI());
  }
  ~Hub() { SessionServices::Set({}); }
};

TEST(MatchThreeGameEnd, ThePowerTilesOfBoughtMovesFollowThePriceRow) {
  using T = EBlockType;
  const std::vector<std::pair<int32_t, std::vector<T>>> cases{
      {-1, {}},
      {0, {}},
      {1, {T::PowerTileHorizontal, T::PowerTileVertical}},
      {2, {T::PowerTileSmallBomb, T::PowerTileHomingBomb}},
      {3, {T::PowerTileBigBomb, T::PowerTileHomingBomb}},
      {4, {T::PowerTileRainbowBomb, T::PowerTileBigBomb}},
      {9, {T::PowerTileRainbowBomb, T::PowerTileBigBomb}},
  };
  for (const auto& [count, tiles] : cases) EXPECT_EQ(MatchThreeGame::ExtramovesBoosters(count), tiles) << count;
}

TEST(MatchThreeGameEnd, TheOutOfMovesOfferOpensOncePerFailure) {
  BoardLogCapture log;
  LevelPlayRig rig(5);
  Hub hub;
  rig.Load(Board());
  ASSERT_TRUE(rig.Settle(Budget));
  rig.game->showFailUI();
  rig.game->showFailUI();
  EXPECT_EQ(std::count(hub.popups.begin(), hub.popups.end(), "OutofMovesPopup"), 1);
  // Bought moves clear the mark: the next failure offers again.
  rig.game->showLevelFail = false;
  rig.game->showFailUI();
  EXPECT_EQ(std::count(hub.popups.begin(), hub.popups.end(), "OutofMovesPopup"), 2);
}

TEST(MatchThreeGameEnd, TheFailureResultGoesOutOncePerAttemptAndNeverAfterAWinOrBeforeTheStart) {
  BoardLogCapture log;
  LevelPlayRig rig(5);
  Hub hub;
  rig.Load(Board());
  ASSERT_TRUE(rig.Settle(Budget));
  ASSERT_NE(hub.account, nullptr);
  hub.data->JustCompletedLevel = true;
  rig.game->LevelFailure();
  EXPECT_TRUE(hub.account->levelCompleteRequests.empty());
  hub.data->JustCompletedLevel = false;

  // Leaving before the start, or after a win, sends nothing.
  hub.facade->loadingNewScene = true;  // the map scene itself is not loaded here
  MatchThreeGame::ReturnToMap(MatchThreeGame::ExitGame::Fail);
  EXPECT_TRUE(hub.account->levelCompleteRequests.empty());
  rig.game->IsStartGame = true;
  MatchThreeGame::ReturnToMap(MatchThreeGame::ExitGame::Win);
  EXPECT_TRUE(hub.account->levelCompleteRequests.empty());
  MatchThreeGame::ReturnToMap(MatchThreeGame::ExitGame::Quit);
  rig.game->LevelFailure();
  MatchThreeGame::ReturnToMap(MatchThreeGame::ExitGame::Fail);
  ASSERT_EQ(hub.account->levelCompleteRequests.size(), 1u);
  const auto& sent = hub.account->levelCompleteRequests.front().request;
  EXPECT_FALSE(sent.LevelCompleted);
  EXPECT_EQ(sent.CoinsEarned, 0);
  EXPECT_EQ(sent.LevelType, "progression");
}

TEST(MatchThreeGameEnd, AFailedTuningReloadStillLetsTheMapLoad) {
  std::function<void(bool)> done;
  MatchThreeGame::reloadTuningAndCatalog = [&](std::function<void(bool)> finished) { done = std::move(finished); };
  const std::function<bool()> waiting = MatchThreeGame::StartTuningReload();
  MatchThreeGame::reloadTuningAndCatalog = nullptr;
  ASSERT_TRUE(waiting && done);
  EXPECT_TRUE(waiting());
  done(false);
  EXPECT_FALSE(waiting());
  // Without a reload nothing is waited for.
  EXPECT_FALSE(MatchThreeGame::StartTuningReload());
}

TEST(MatchThreeGameEnd, AWinWithoutMovesLeftOrFinaleBonusPaysTheBaseReward) {
  BoardLogCapture log;
  LevelPlayRig rig(5);
  rig.Load(Board());
  ASSERT_TRUE(rig.Settle(Budget));
  rig.game->SetremainingLimit(0);
  rig.game->ShowRewardsPanel();
  EXPECT_EQ(rig.game->FinalCoinRewards, rig.game->GetBaseLevelCoinReward());
  EXPECT_EQ(rig.game->ActiveCoinRewardProperty.Value(), rig.game->GetBaseLevelCoinReward());
  // Moves left pay the bomb-coin reward each.
  rig.game->SetremainingLimit(3);
  rig.game->ShowRewardsPanel();
  const int32_t withMoves = rig.game->FinalCoinRewards;
  EXPECT_EQ(withMoves, rig.game->GetBaseLevelCoinReward() + 3 * rig.game->GetLevelBombCoinReward());
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
