// The coin pot at the end of a level: a first-time win lengthens the streak and adds the streak's
// coins up to the capacity, a replayed level adds nothing, and a give-up breaks the streak.
#include <gtest/gtest.h>

#include "foundation/data/TimestampHelper.h"
#include "matchthree/play/states/MatchThreeGameStateEnd.h"
#include "matchthree/play/testing/LevelControllerTestSupport.h"
#include "tuning/titledata/TuningTableRegistration.h"
#include "tuning/tables/LevelList.h"
#include "tuning/tables/MagicPotData.h"

namespace Harrowind::TQV::MatchThree {
namespace {

class MagicPotLevelEnd : public LevelControllerTest {
 protected:
  MagicPotLevelEnd() {
    auto& store = TuningData::Instance();
    store.Register(TuningTable<LevelList>(
        "LevelList", [](std::string_view json) { return LevelList::Create(json, nullptr, nullptr, nullptr); }));
    store.Register(TuningTable<KTZ::TQV::Playfab::MagicPotData>("MagicPotData", &KTZ::TQV::Playfab::MagicPotData::Create));
    System::Json list = System::Json::array();
    for (int i = 0; i < 6; ++i) list.push_back({{"lvName", "L" + std::to_string(i)}, {"lvDiff", "Easy"}});
    EXPECT_TRUE(store.Load(TitleDataMap{{"LevelList", list.dump()},
                                        {"MagicPotData", R"({"MaxCapacity": 160, "WinStreakRewards": [
                                          {"NumberOfWins": 1, "RewardCoins": 5}, {"NumberOfWins": 3, "RewardCoins": 10}]})"}},
                           false));
    const System::DateTime now(2027, 3, 1, 12, 0, 0, System::DateTimeKind::Utc);
    TimestampHelper::SetServerTimeAtLogin(now);
    pot().Activate(now.AddDays(2));
  }
  ~MagicPotLevelEnd() override { TimestampHelper::ClearServerTime(); }

  KTZ::TQV::Playfab::MagicPotPlayerData& pot() { return data->playerData->MagicPot; }
  // Wins the level of the index through the won state.
  void Win(int32_t index) {
    data->levelInfo->selectedLevelIndex = index;
    auto* victory = dynamic_cast<MatchThreeGameStateVictory*>(rig.board->GetState(MatchThreeState::Victory));
    ASSERT_NE(victory, nullptr);
    victory->levelInfo = data->levelInfo;
    victory->OnEnter();
  }
};

TEST_F(MagicPotLevelEnd, FirstTimeWinsFillByStreakReplaysAddNothingAndAGiveUpBreaksIt) {
  ASSERT_TRUE(LoadBoard());
  Win(0);
  Win(1);
  Win(2);
  EXPECT_EQ(pot().WinStreak, 3);
  EXPECT_EQ(pot().CurrentCoins, 5 + 5 + 10);
  Win(1);  // already won
  EXPECT_EQ(pot().WinStreak, 3);
  EXPECT_EQ(pot().CurrentCoins, 20);

  // A full pot takes no more, and the last win stops at the capacity.
  pot().CurrentCoins = 155;
  Win(3);
  EXPECT_EQ(pot().CurrentCoins, 160);
  const int32_t streak = pot().WinStreak;
  Win(4);
  EXPECT_EQ(pot().WinStreak, streak);

  pot().CurrentCoins = 40;
  data->levelInfo->selectedLevelIndex = 5;
  rig.game->SetShouldQuit(true);
  auto* fail = dynamic_cast<MatchThreeGameStateFail*>(rig.board->GetState(MatchThreeState::Fail));
  ASSERT_NE(fail, nullptr);
  fail->OnEnter();
  EXPECT_EQ(pot().WinStreak, 0);
  EXPECT_EQ(pot().CurrentCoins, 40);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
