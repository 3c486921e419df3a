// Loading a level into the controller: the level file chosen from the session's level-list row,
// an event's boss level played as a collect level, the difficulty assistant's modes with their
// moves, custom drops and charge multiplier, the stalemate of a board built without a move, and a
// stage that cannot be found.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "session/ports/testing/ScopedPort.h"
#include "matchthree/board/levelgen/LevelSource.h"
#include "matchthree/mechanics/generator/BoardGenerator.h"
#include "matchthree/mechanics/history/LevelHistory.h"
#include "matchthree/mechanics/history/LevelHistoryManager.h"
#include "matchthree/play/ActStageManager.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/views/TileController.h"
#include "matchthree/board/views/TilePoolManager.h"
#include "matchthree/play/effects/FxTemplates.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "session/hub/TQVObjectiveEvents.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/ParticleEffects.h"
#include "session/hub/GameData.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/LevelPlayRig.h"
#include "testing/board/PresetBoards.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TitleData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/EventLevels.h"
#include "session/ports/testing/FakeApplication.h"
#include "session/ports/testing/ScopedFake.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using Mode = DifficultyAssistant::Mode;

// Fixes the limit at 20 moves and the goal at 10 reds, so that the tests vary only the colours
// line and the picture. The colours line decides which colours a level lacks, which the hard mode
// cases below turn on.
LevelData Board(const std::string& colors, const std::string& picture) {
  return LevelSource::Parse("limit 20\ncolors " + colors + "\ngoal Red 10\nboard\n" + picture, "test.txt");
}

// Four rows of five, each row being the one above moved one step to the left. No two cells that
// share a side hold the same colour, so nothing matches as the board is built, and no cell is
// purple.
const char* const kPicture =
    "Y B G R Y\n"
    "B G R Y B\n"
    "G R Y B G\n"
    "R Y B G R\n";

// The session picks the row; the controller loads its file when it starts.
struct RowCase {
  // Goes into the level-list row as its index. The row carries two different names, so the name
  // the controller ends up with tells which of the two fields was read.
  int32_t idx;
  const char* expected;
};

class LevelRow : public ::testing::TestWithParam<RowCase> {};

// Checks the choice twice: by the name the controller reports, and by the size and the goals of
// the board it built, so that a right name over the wrong file would still fail.
TEST_P(LevelRow, NamesTheFileTheControllerLoads) {
  BoardLogCapture quiet;
  LevelPlayRig rig(7);
  auto* hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
  auto row = std::make_shared<LevelList::Data>();
  row->idx = GetParam().idx;
  row->lvName = "Level0003";
  row->lvFileName = "Level0004";
  // The row is in the hub and the board is on the controller before the first frame runs, because
  // the controller reads both as it loads during RunUntil.
  hub->UpdateActiveLevelData(row);
  rig.game->board = rig.board;
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return rig.game->IsLoadCompleted; }, 60));
  EXPECT_EQ(rig.game->LevelName, GetParam().expected);

  // Reads the expected file a second time, apart from the controller, as the measure for the built
  // board. The flag is checked straight after the call, so this read has to call back before it
  // returns.
  LevelData file;
  bool read = false;
  file.LoadLevelAsync(std::string("Episodes/") + GetParam().expected, [&](bool ok, LevelData&) { read = ok; });
  ASSERT_TRUE(read);
  EXPECT_EQ(rig.board->gridX, file.gridX());
  EXPECT_EQ(rig.board->gridY, file.gridY());
  EXPECT_EQ(rig.game->activeLevel->victoryConditions.size(), file.victoryConditions.size());
}

// The two indices sit on either side of the switch: 2449 still takes lvName, Level0003, and 2450
// is the first to take lvFileName, Level0004.
INSTANTIATE_TEST_SUITE_P(MatchThreeGameLoading, LevelRow,
                         ::testing::Values(RowCase{2449, "Level0003"}, RowCase{2450, "Level0004"}));

// In level-design mode the controller plays the editor's level: its layers restored from the
// run's copy at every load, so that a restart replays them, its name and its power tiles.
TEST(MatchThreeGameLoading, LevelDesignModePlaysTheEditorsLevelRestoredAtEveryLoad) {
  BoardLogCapture quiet;
  LevelPlayRig rig(9);
  Ports::Testing::ScopedFake<Ports::Testing::FakeApplication, Ports::IApplication> application;
  application->levelEditor = true;
  // The edited level and its copy are locals that the designer's port points to, so they have to
  // stay alive until the load below has finished.
  LevelData edited = Board("Red Blue Green Yellow", kPicture);
  LevelBocks copy;
  // The copy is taken before the purple is painted in, so the two differ in cell (0, 0) when the
  // load starts. Taken afterwards, it would hold the purple as well and the test could not see a
  // restore.
  copy.Copy(edited.gridData);
  // What play or the designer did to the layers since the run began.
  edited.gridData.middle(0, 0).colorType = EColorType::Purple;
  // Stands in for the level designer: it gives the same level at each call, with pointers to the
  // edited level and its copy rather than layers of its own.
  struct Designed final : MatchThreeGame::IDesignerLevels {
    std::optional<MatchThreeGame::DesignerLevel> Current() override { return level; }
    MatchThreeGame::DesignerLevel level;
  };
  auto designed = std::make_shared<Designed>();
  designed->level = {&edited, &copy, "Level0123", {EBlockType::PowerTileSmallBomb}};
  Ports::Testing::ScopedPort<MatchThreeGame::IDesignerLevels> editor(designed);
  rig.game->board = rig.board;
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return rig.game->IsLoadCompleted; }, 60));
  EXPECT_EQ(rig.game->LevelName, "Level0123");
  EXPECT_EQ(rig.game->StreakPowerUps, std::vector<EBlockType>{EBlockType::PowerTileSmallBomb});
  EXPECT_TRUE(rig.game->IsLevelDesignerEnabled());
  // The picture has no purple, so the two cells agree only if the load wrote the copy's layers
  // back over the edited level.
  EXPECT_EQ(edited.gridData.middle(0, 0).colorType, copy.middle(0, 0).colorType);
  // The controller plays a copy: its changes stay out of the editor's level.
  ASSERT_NE(rig.game->activeLevel.get(), &edited);
  // Two different level objects could still share their layers, so the test writes ice through the
  // controller's level and looks for it in the editor's.
  rig.game->activeLevel->gridData.middle(1, 1).blockType = EBlockType::Ice;
  EXPECT_NE(edited.gridData.middle(1, 1).blockType, EBlockType::Ice);
}

// The boss level's own goal must be gone after the load: one goal for regular tiles is left, and
// the index of the boss objective is -1, for none.
TEST(MatchThreeGameLoading, AnEventsBossLevelIsPlayedAsACollectLevel) {
  BoardLogCapture quiet;
  LevelHelper::Hooks hooks;
  // The row is an EventLevels row returned as its LevelList base. Its event type, TrophyRoomClimb,
  // is what makes the session look like an event to the code that loads the level.
  hooks.currentActiveLevel = []() -> std::shared_ptr<const LevelList::Data> {
    auto level = std::make_shared<EventLevels::Data>();
    level->SetEventType(EventSystem::TQVEventType::TrophyRoomClimb);
    return level;
  };
  LevelHelper::SetHooks(std::move(hooks));
  LevelPlayRig rig(8);
  rig.Load(BossLevel());
  // The hooks are global, so they are cleared as soon as the load is done. Left in place, they
  // would make the tests that follow run as trophy-room levels.
  LevelHelper::SetHooks({});
  EXPECT_EQ(rig.game->activeLevel->setting.levelType, ELevelType::Collect);
  ASSERT_EQ(rig.game->activeLevel->victoryConditions.size(), 1u);
  EXPECT_EQ(rig.game->activeLevel->victoryConditions[0].piece.blockType, EBlockType::RegularTile);
  EXPECT_EQ(rig.game->BossObjectiveIndex(), -1);
}

// The board is two cells wide and two high, so no swap can ever line up three, whichever colours
// it holds. The state is read with no frame run by the test after the load.
TEST(MatchThreeGameLoading, ABoardBuiltWithoutAMoveIsInTheStalemateBeforeTheFirstFrame) {
  BoardLogCapture quiet;
  LevelPlayRig rig(3);
  rig.Load(LevelSource::Parse("limit 20\ncolors Red Green\ngoal Red 10\nboard\nR G\nG R\n", "test.txt"));
  EXPECT_TRUE(rig.game->IsLoadCompleted);
  EXPECT_EQ(rig.board->Current(), MatchThreeState::Stalemate);
}

// A stage that cannot be found calls back all the same, so the level finishes loading.
TEST(MatchThreeGameLoading, AStageThatCannotBeFoundStillLetsTheLevelLoad) {
  LevelPlayRig rig(9);
  BoardLogCapture log;
  auto* stages = Engine::GameObject::Create("ActStageManager")->AddComponent<ActStageManager>();
  // A count rather than a flag, so that a second callback would fail the test as well as a missing
  // one. It is checked right after StartAct, which therefore has to report the failure before it
  // returns.
  int calls = 0;
  stages->StartAct(45, ActStageType::Event, [&](bool success, ActStageHolder*) {
    EXPECT_FALSE(success);
    ++calls;
  });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log.Contains("[ActStage] no stage 45"));
  // The stage manager is still in the scene here, so the load runs with the failed stage behind
  // it.
  rig.Load(Board("Red Green Blue Yellow", kPicture));
  EXPECT_TRUE(rig.game->IsLoadCompleted);
}

// ---- the Easter egg's skin

// The egg as the event would answer inside its period: the blue regular tile with the egg's tile
// animation.
class EggSkin final : public EventSystem::ITQVObjectiveOverride {
 public:
  bool IsOnPeriod() const override { return true; }
  // This answer and the two like it mean "no override": they return false but still put the
  // fallback into out, so a caller that ignores the result gets a usable name.
  bool TryGetObjectiveTarget(const std::string&, std::string& out, const std::string& fallback) const override {
    out = fallback;
    return false;
  }
  bool TryGetObjectiveTarget(EBlockType, EColorType, std::string& out, const std::string& fallback) const override {
    out = fallback;
    return false;
  }
  bool TryGetObjectiveTarget(EUIObjectiveTypes, std::string& out, const std::string& fallback) const override {
    out = fallback;
    return false;
  }
  // Names the kind of tile to skin and hands over the animator. It returns false if the animator
  // does not load, so a missing asset is not passed on as a skin.
  bool TryGetObjectiveBlockOverrideAnimator(EBlockType& type,
                                            std::shared_ptr<const Engine::AnimatorController>& animator) const override {
    type = EBlockType::RegularTile;
    animator = Engine::AnimatorController::Load("EasterEggTile");
    return animator != nullptr;
  }
  bool TryGetEffectType(TileEffectTriggerType, EBlockType, EColorType, ::ParticleEffectType&) const override { return false; }
  bool TryReplaceWord(const std::string&, std::string& out, const std::string& fallback) const override {
    out = fallback;
    return false;
  }
};

// Gives an empty string when the view has no renderer or no sprite, so a comparison with an
// expected name fails with a readable message instead of crashing on a null pointer.
std::string SpriteName(const TileController& view) {
  const Engine::SpriteRenderer* renderer = view.tile.get();
  return renderer != nullptr && renderer->sprite ? renderer->sprite->name : std::string();
}

// The regular tile has no template of its own, so the skin goes onto the view every type shares:
// only blue tiles become eggs, which crack as they are destroyed; a tile turned another colour, or
// another kind, is itself again.
TEST(MatchThreeGameLoading, TheEasterEggSkinsTheSharedViewsBlueTilesOnly) {
  BoardLogCapture quiet;
  Engine::HeadlessRuntime runtime;
  TilePoolManager* pools = TilePoolManager::SafeInstance();
  ASSERT_NE(pools, nullptr);
  // The order matters: the pool is created first, then the skin is applied, and only then are
  // views requested, so that they are made with the skin in place.
  pools->Create(Levels::PuzzleBlockSettings::Default());
  ASSERT_EQ(pools->GetTilePrefab(EBlockType::RegularTile), nullptr) << "the regular tile got a template of its own";
  MatchThreeGame::ApplyObjectiveSkin(EggSkin());

  // Both views are asked for in the same way and differ only in the colour set on them, so a
  // difference in their sprites comes from the colour alone.
  TileController* blue = pools->Request(EBlockType::RegularTile);
  TileController* green = pools->Request(EBlockType::RegularTile);
  ASSERT_TRUE(blue != nullptr && green != nullptr);
  blue->SetPiece(EBlockType::RegularTile, EColorType::Blue, 0);
  green->SetPiece(EBlockType::RegularTile, EColorType::Green, 0);
  runtime.RunFrames(3);
  EXPECT_EQ(SpriteName(*blue), "Block_EasterEgg");
  EXPECT_EQ(SpriteName(*green), "Block_RegularTile_Green");

  // The time moves on by 0.15 seconds and one frame is drawn, which lands inside the destroy
  // animation, where the cracked egg is the picture on show.
  blue->SetTrigger("Destroy");
  runtime.AdvanceTime(0.15);
  runtime.RunFrames(1);
  EXPECT_EQ(SpriteName(*blue), "Block_EasterEgg_Cracked");

  // A fresh view, since the blue one above is already in its destroy animation. It has to be an
  // egg first, or the changes below would prove nothing.
  TileController* turned = pools->Request(EBlockType::RegularTile);
  ASSERT_NE(turned, nullptr);
  turned->SetPiece(EBlockType::RegularTile, EColorType::Blue, 0);
  runtime.RunFrames(3);
  ASSERT_EQ(SpriteName(*turned), "Block_EasterEgg");
  // Changes only the animator's parameter and not the piece, so the way out of the egg and back
  // into it is tested on the animator itself.
  turned->SetInteger("ColorType", static_cast<int32_t>(EColorType::Red));
  runtime.RunFrames(3);
  EXPECT_EQ(SpriteName(*turned), "Block_RegularTile_Red");
  turned->SetInteger("ColorType", static_cast<int32_t>(EColorType::Blue));
  runtime.RunFrames(3);
  ASSERT_EQ(SpriteName(*turned), "Block_EasterEgg");
  // The colour is still blue here and only the kind changes, which shows that the egg needs both
  // the blue colour and the regular kind.
  turned->SetInteger("BlockType", static_cast<int32_t>(EBlockType::PowerTileHorizontal));
  runtime.RunFrames(3);
  EXPECT_NE(SpriteName(*turned), "Block_EasterEgg");
}

// The egg's shell breaking is an effect of its own, drawn with the shell's picture.
TEST(MatchThreeGameLoading, TheEggsDestroyEffectBreaksItsShell) {
  BoardLogCapture quiet;
  Engine::HeadlessRuntime runtime;
  // Follows the path the game's data takes: the effect type finds a table row, the row's setting
  // names a prefab, and the prefab is instantiated by that name.
  const auto row = DataTable::Get<ParticleEffects::Data>(ParticleEffectType::ParticleEffect_TileDestroy_EasterEgg);
  ASSERT_TRUE(row && row->setting);
  // Has to come before Instantiate, which looks the prefab up by its name among the registered
  // templates.
  RegisterFxTemplates();
  Engine::GameObject* effect = Engine::Object::Instantiate(row->setting->fxPrefab, nullptr);
  ASSERT_NE(effect, nullptr) << row->setting->fxPrefab;
  const auto* visual = effect->GetComponentInChildren<Engine::SpriteRenderer>(true);
  ASSERT_TRUE(visual != nullptr && visual->sprite);
  EXPECT_EQ(visual->sprite->name, "Fx_EggShell");
  EXPECT_FALSE(visual->sprite->texturePath.empty());
}

// ---- the difficulty assistant

constexpr const char* kAssistantTable = R"({
  "Enabled": true,
  "daValues": [{"level": 1, "chargeMultiplier": 0.1, "advantageFirstMoves": 2, "additionaExtraMoves": 0},
               {"level": 2, "chargeMultiplier": 0.2, "advantageFirstMoves": 3, "additionaExtraMoves": 2}],
  "ddValues": [{"level": 1, "chargeMultiplier": -0.1, "mode": "Pattern", "disadvantageFirstMoves": 2}]
})";

// Loads the small table above as the whole tuning data and gives the session a history to read the
// assistant's level from. The tests then call SetDynamicAssist on a loaded board and read the
// effect off the controller and the board.
class Assistant : public ::testing::Test {
 protected:
  // Runs after the members are built, so the rig's runtime already exists when the history
  // manager's object is created. The tuning data is destroyed first, so that nothing an earlier
  // test loaded is left beside this table.
  void SetUp() override {
    TuningData::Destroy();
    ASSERT_TRUE(TuningData::Instance().Load(TitleDataMap{{"DynamicDifficulty", kAssistantTable}}, false));
    auto* histories = Engine::GameObject::Create("LevelHistoryManager")->AddComponent<LevelHistoryManager>();
    // The pointer is borrowed from the manager, which owns the history. It is also made the
    // current one, so the tests change the same summary that the controller reads.
    history = &histories->GetLevelHistory(EventSystem::TQVEventType::None);
    histories->CurrHistoryHandler = history;
  }
  void TearDown() override { TuningData::Destroy(); }

  // The charge ratio has to be set on the level before it goes to the rig, because the rig takes
  // the level over.
  void Load(const std::string& colors, float chargeRatio = 0.0f) {
    LevelData level = Board(colors, kPicture);
    level.setting.extPowChargeRatio = chargeRatio;
    rig.Load(std::move(level));
  }

  // Declared before the rig, so it is built first and destroyed last, and catches what the rig
  // logs from start to end.
  BoardLogCapture quiet;
  LevelPlayRig rig{11};
  LevelHistory* history = nullptr;
};

// Level 2 picks the second daValues row: 2 extra moves, 3 first drops and a multiplier of 0.2. The
// level's ratio of 0.5 is below 1 and counts as 1, so the charge becomes 1 + 0.2 * 1 = 1.2.
TEST_F(Assistant, EasyAddsItsMovesBeforeTheFirstMoveAndIsNotAppliedTwice) {
  Load("Red Green Blue Yellow", 0.5f);
  // Applying the level set the mode None, which zeroes the levels.
  history->summary.AssistantLevel = 2;
  const int32_t limit = rig.game->remainingLimit();
  EXPECT_TRUE(rig.game->SetDynamicAssist(Mode::Easy, DynamicDifficulty::Method::None));
  EXPECT_EQ(rig.game->remainingLimit(), limit + 2);
  EXPECT_EQ(rig.game->customedFirstDrops, 3);
  EXPECT_EQ(rig.game->DifficultyAssistantMode, Mode::Easy);
  // The larger of the level's ratio and 1, plus the row's multiplier times it.
  EXPECT_FLOAT_EQ(rig.board->PowerTileChargeMultiplier, 1.2f);

  // Set back to zero so that a second application would show, as it would write 3 again. The limit
  // must likewise stay at 2 above the start and not reach 4.
  rig.game->customedFirstDrops = 0;
  EXPECT_FALSE(rig.game->SetDynamicAssist(Mode::Easy, DynamicDifficulty::Method::None));
  EXPECT_EQ(rig.game->customedFirstDrops, 0) << "the second Easy changes nothing";
  EXPECT_EQ(rig.game->remainingLimit(), limit + 2);
}

TEST_F(Assistant, EasyAfterASpentMoveAddsNoMovesButItsDropsAndCharge) {
  Load("Red Green Blue Yellow");
  history->summary.AssistantLevel = 2;
  // One spent move is enough to take the extra moves away. The limit is read after it, so the
  // comparison is with 19 and not with 20.
  rig.game->AddMovesRemain(-1, ADD_MOVES::Spend);
  const int32_t limit = rig.game->remainingLimit();
  EXPECT_TRUE(rig.game->SetDynamicAssist(Mode::Easy, DynamicDifficulty::Method::None));
  EXPECT_EQ(rig.game->remainingLimit(), limit);
  EXPECT_EQ(rig.game->customedFirstDrops, 3);
  EXPECT_FLOAT_EQ(rig.board->PowerTileChargeMultiplier, 1.2f);
}

struct HardCase {
  const char* colors;
  // Empty when the level already drops every colour and there is none to add.
  std::optional<EColorType> added;
};

class HardMode : public Assistant, public ::testing::WithParamInterface<HardCase> {};

// The expected 2 first drops and the Pattern method come from the single ddValues row. The method
// passed in is None, so Pattern can only have been taken from the table.
TEST_P(HardMode, AddsTheFirstColourNoRateDrops) {
  Load(GetParam().colors);
  EXPECT_TRUE(rig.game->SetDynamicAssist(Mode::Hard, DynamicDifficulty::Method::None));
  const auto& custom = rig.board->blockGenerator->Generator().custom;
  ASSERT_EQ(custom.has_value(), GetParam().added.has_value());
  if (custom) {
    EXPECT_EQ(custom->piece.colorType, *GetParam().added);
    EXPECT_EQ(custom->piece.blockType, EBlockType::RegularTile);
  }
  EXPECT_EQ(rig.game->customedFirstDrops, 2);
  EXPECT_EQ(rig.board->difficultyHandler.Method, DynamicDifficulty::Method::Pattern);
}

// The second case lists six colours and leaves none to add. The first lacks two of them, Blue and
// Purple, and expects Blue, so it also checks which missing colour is taken first.
INSTANTIATE_TEST_SUITE_P(MatchThreeGameLoading, HardMode,
                         ::testing::Values(HardCase{"Green Red White Yellow", EColorType::Blue},
                                           HardCase{"Blue Green Purple Red White Yellow", std::nullopt}));

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
