// The end of a round on small boards: when the goals count as met, where a spent limit leads in a
// bonus level, what the level result bundle holds, which wins count a completion, and the boss
// hit of a cleared tile.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "matchthree/board/levelgen/LevelSource.h"
#include "matchthree/play/states/MatchThreeGameStateEnd.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/LevelPlayRig.h"
#include "tuning/helpers/LevelHelper.h"
#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BonusLevels.h"
#include "tuning/tables/DwimblesData.h"
#include "tuning/tables/LevelList.h"
#include "session/ports/testing/FakePopups.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// The bound for settling and waiting, so a board that never gets there fails its test instead of
// running on.
constexpr int Budget = 600;

// The head is joined directly to the colors line, so it must end with a newline. No row or column
// of the board holds three equal colors in a run, so nothing matches before a test acts.
LevelData Board(const std::string& head) {
  return LevelSource::Parse(head +
                                "colors Red Green Blue Yellow\nboard\n"
                                "R R Y R B\n"
                                "G B G Y G\n"
                                "Y G B Y R\n"
                                "R B R G B\n",
                            "test.txt");
}

VictoryCondition Condition(EBlockType type, EColorType color, int32_t count) {
  VictoryCondition condition;
  condition.piece = PuzzlePiece(type, 0, color, ETagType::None, 0, 0);
  condition.numValue = count;
  return condition;
}

// The level list of the tuning store, for the tests that read level records.
class LevelListScope {
 public:
  // Three records, L0 to L2, so that the selected index 1 used below has an entry. The table is
  // registered before the load that fills it.
  LevelListScope() {
    auto& store = TuningData::Instance();
    store.Register(TuningTable<LevelList>(
        "LevelList", [](std::string_view json) { return LevelList::Create(json, nullptr, nullptr, nullptr); }));
    System::Json list = System::Json::array();
    for (int i = 0; i < 3; ++i) list.push_back({{"lvName", "L" + std::to_string(i)}, {"lvDiff", "Easy"}});
    EXPECT_TRUE(store.Load(TitleDataMap{{"LevelList", list.dump()}}, false));
  }
  // The store is shared by the whole process. Destroying it keeps these levels out of the tests
  // that follow.
  ~LevelListScope() { TuningData::Destroy(); }
};

TEST(MatchThreeGameEndRound, TheVictoryTypeDecidesBeforeAnyCondition) {
  LevelPlayRig rig(5);
  rig.Load(Board("limit 20\ngoal Red 10\n"));
  ASSERT_TRUE(rig.Settle(Budget));
  struct Case {
    int32_t victoryType;
    bool won;
  };
  for (const Case& c : {Case{0, false}, Case{3, true}, Case{7, true}}) {
    // A copy, so changing the type and the conditions leaves the level being played as it was.
    LevelData level = *rig.game->activeLevel;
    level.setting.victoryType = static_cast<EVictoryType>(c.victoryType);
    // A condition nobody has met yet: only the type can decide.
    level.victoryConditions = {Condition(EBlockType::RegularTile, EColorType::Red, 100)};
    EXPECT_EQ(MatchThreeGameStateVictory::checkVictoryConditions(*rig.board, level), c.won) << c.victoryType;
  }
}

// Three readings of one board: no rubble meets a count of 0, a single rubble tile breaks it, and a
// count of -1 is met although that tile is still there.
TEST(MatchThreeGameEndRound, ACountZeroConditionNeedsNoneOfItsTypeLeft) {
  LevelPlayRig rig(5);
  rig.Load(Board("limit 20\ngoal Red 10\n"));
  ASSERT_TRUE(rig.Settle(Budget));
  LevelData level = *rig.game->activeLevel;
  level.setting.victoryType = EVictoryType::TileClear;
  level.victoryConditions = {Condition(EBlockType::Rubble, EColorType::None, 0)};
  EXPECT_TRUE(MatchThreeGameStateVictory::checkVictoryConditions(*rig.board, level));
  rig.board->GetBlock(2, 2)->SetPuzzlePiece(PuzzlePiece(EBlockType::Rubble, 1, EColorType::None, ETagType::None, 0, 0));
  EXPECT_FALSE(MatchThreeGameStateVictory::checkVictoryConditions(*rig.board, level));
  // A negative count asks for nothing.
  level.victoryConditions = {Condition(EBlockType::Rubble, EColorType::None, -1)};
  EXPECT_TRUE(MatchThreeGameStateVictory::checkVictoryConditions(*rig.board, level));
}

TEST(MatchThreeGameEndRound, TheLastMoveOfABonusLevelLeadsToTheWinAnimation) {
  BoardLogCapture log;
  // The first hook supplies the current level's record, and a BonusLevels record makes it a bonus
  // level. It is set before the rig loads, so the whole play sees it.
  LevelHelper::SetHooks({[] { return std::make_shared<const BonusLevels::Data>(); }, nullptr, nullptr});
  LevelPlayRig rig(5);
  rig.Load(Board("limit 1\ngoal Red 100\n"));
  ASSERT_TRUE(rig.Settle(Budget));
  std::vector<MatchThreeState> entered;
  // The board has one listener slot. The earlier listener is kept and called from the new one, or
  // it would stop hearing the state changes.
  auto listener = rig.board->ChangeListener;
  rig.board->ChangeListener = [&, listener](MatchThreeState state) {
    entered.push_back(state);
    if (listener) listener(state);
  };
  // Counting y up from the bottom row, this trades the yellow and the red of the top row and lines
  // up three reds. It uses the only move, while the goal of 100 reds stays far out of reach.
  ASSERT_TRUE(rig.Swap(rig.board->GetBlock(2, 3), rig.board->GetBlock(3, 3)));
  rig.runtime.RunUntil([&] { return rig.game->isPartyTime; }, Budget);
  // The hooks are global, so they are taken back as soon as the run is over. The checks below read
  // only what the run left behind.
  LevelHelper::SetHooks({});
  EXPECT_EQ(rig.game->remainingLimit(), 0);
  EXPECT_NE(std::find(entered.begin(), entered.end(), MatchThreeState::PlayingWinAnimation), entered.end());
  EXPECT_EQ(std::find(entered.begin(), entered.end(), MatchThreeState::Fail), entered.end());
  EXPECT_NE(rig.board->gameResult, GameResult::Lose);
  EXPECT_TRUE(rig.game->isPartyTime);
}

TEST(MatchThreeGameEndRound, MovesLeftCountsTheLimitTheBoughtAndWatchedMovesLessTheUsed) {
  LevelPlayRig rig(5);
  rig.Load(Board("limit 20\ngoal Red 10\n"));
  rig.game->movesAddedOnExtramovesPurchase = 5;
  rig.game->movesAddedOnWatchVideo = 3;
  rig.game->movesUsed = 18;
  // 20 + 5 + 3 - 18 = 10. The default of -1 would show a missing key, which a default of 0 could
  // hide.
  EXPECT_EQ(rig.game->LevelResultBundle().GetInt("MovesLeft", -1), 10);
}

// The same win is played three times. Only the bonus hook or the no-next-level flag differs, so a
// change in the count can come from nothing else.
TEST(MatchThreeGameEndRound, ARegularWinAddsOneCompletionAnEventOrBonusWinNone) {
  BoardLogCapture log;
  LevelListScope levels;
  struct Case {
    const char* name;
    bool bonus;
    bool noNextLevel;
    int32_t completions;
  };
  for (const Case& c : {Case{"regular", false, false, 1}, Case{"bonus", true, false, 0},
                        Case{"no next level mode", false, true, 0}}) {
    if (c.bonus) LevelHelper::SetHooks({[] { return std::make_shared<const BonusLevels::Data>(); }, nullptr, nullptr});
    GameData::IsNoNextLevelMode = c.noNextLevel;
    LevelPlayRig rig(5);
    rig.Load(Board("limit 20\ngoal Red 10\n"));
    ASSERT_TRUE(rig.Settle(Budget));
    auto* victory = dynamic_cast<MatchThreeGameStateVictory*>(rig.board->GetState(MatchThreeState::Victory));
    ASSERT_NE(victory, nullptr);
    // A fresh record with index 1 selected, so its completion count shows this win alone.
    victory->levelInfo = std::make_shared<::LevelInfo>();
    victory->levelInfo->selectedLevelIndex = 1;
    rig.board->ChangeState(MatchThreeState::Victory);
    // Gives the requested state time to be entered and to do its counting before the globals are
    // reset.
    rig.runtime.RunFrames(2);
    LevelHelper::SetHooks({});
    GameData::IsNoNextLevelMode = false;
    EXPECT_EQ(rig.board->Current(), MatchThreeState::Victory) << c.name;
    EXPECT_EQ(victory->levelInfo->GetLevelNumOfTimesCompleted(1), c.completions) << c.name;
    // Further requests are refused once won.
    rig.board->ChangeState(MatchThreeState::Idle, true);
    EXPECT_EQ(rig.board->Current(), MatchThreeState::Victory) << c.name;
  }
}

// A won boss level goes on from the rescued-creature popup; when either popup of that road
// cannot show, the win goes on at once.
TEST(MatchThreeGameEndRound, ABossWinGoesOnEvenWhenTheRescuePopupsCannotShow) {
  BoardLogCapture log;
  struct Case {
    const char* name;
    bool matchShows;
    bool rescuedShows;
    bool winAtOnce;
  };
  // The cases break the road at its first popup, at its second, and not at all. The win is at once
  // in the first two and waits for the player in the third.
  for (const Case& c : {Case{"no match popup", false, false, true}, Case{"no rescued popup", true, false, true},
                        Case{"both popups", true, true, false}}) {
    auto& store = TuningData::Instance();
    store.Register(TuningTable<DwimblesData>("DwimblesData", &DwimblesData::Create, "dwimblesData"));
    // No level is selected in this rig: the level's number is 0.
    ASSERT_TRUE(store.Load(TitleDataMap{{"DwimblesData", R"([{"RescueLevel": 0, "DwimbleIcon": "Pip"}])"}}, false));
    // Declared before the fake port, whose callback writes to it by reference. It keeps the
    // arguments of popups that did show, so the test can fire their listeners as the player would.
    std::map<std::string, ArgBundle> shown;
    Ports::Testing::ScopedFakePopups popupsPort;
    popupsPort->onTryShow = [&, c](const std::string& popup, const ArgBundle& args) {
      const bool shows = popup == "DwimbleMatch" ? c.matchShows : c.rescuedShows;
      if (shows) shown[popup] = args;
      return shows;
    };
    LevelPlayRig rig(5);
    LevelData level = Board("limit 20\ngoal Red 10\n");
    level.setting.levelType = ELevelType::BossAttack;
    // Type 3 wins without looking at the conditions, as the first test shows, so no move has to be
    // played.
    level.setting.victoryType = static_cast<EVictoryType>(3);
    rig.Load(std::move(level));
    bool winAnimation = false;
    auto listener = rig.board->ChangeListener;
    rig.board->ChangeListener = [&, listener](MatchThreeState state) {
      winAnimation = winAnimation || state == MatchThreeState::PlayingWinAnimation;
      if (listener) listener(state);
    };
    // The first idle frame finds the goals met.
    ASSERT_TRUE(rig.runtime.RunUntil([&] { return rig.game->IsEndRound; }, Budget)) << c.name;
    // A win animation wrongly requested behind the open popup would be entered in these frames,
    // which gives the check for no animation below its meaning.
    rig.runtime.RunFrames(2);
    if (c.matchShows) {
      ASSERT_TRUE(shown.contains("DwimbleMatch")) << c.name;
      EXPECT_FALSE(winAnimation) << c.name;
      // Closing the first popup tries the second. If that one cannot show, the win is requested
      // inside this very call, so the flag can be checked without running another frame.
      shown["DwimbleMatch"].GetListner("OnClose")(ArgBundle());
    }
    EXPECT_EQ(winAnimation, c.winAtOnce) << c.name;
    if (c.rescuedShows) {
      ASSERT_TRUE(shown.contains("DwimbleRescuedPopup")) << c.name;
      shown["DwimbleRescuedPopup"].GetListner("OnContinue")(ArgBundle());
      EXPECT_TRUE(winAnimation) << c.name;
    }
    // Each pass registers the table anew, so the store is dropped before the next one.
    TuningData::Destroy();
  }
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
