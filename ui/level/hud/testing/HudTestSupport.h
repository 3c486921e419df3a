#pragma once
// Test support for the in-level HUD: the level-start test runtime (session hub, application
// singleton, booster table, popup manager) with the first shipped level settled on a real board,
// a recording legacy facade on the hub, and the HUD built from its template.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/board/BoardTileTemplate.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/mechanics/layers/LayerBlockTemplates.h"
#include "matchthree/play/MatchThreeGame.h"
#include "session/hub/SessionTestSupport.h"
#include "ui/level/hud/GameHUDSF.h"
#include "ui/level/hud/HudTemplates.h"
#include "ui/level/hud/TutorialHudService.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"

namespace Harrowind::TQV::Testing {

// The level settings popup as the HUD's settings button opens it, counted.
class LevelSettingsPopup : public UISystem::Testing::CountingPopup {};

class HudTest : public LevelStartTest {
 protected:
  // The HUD answers the tutorials' presses as in the game.
  Ports::Testing::ScopedPort<ITutorialHud> tutorialHudPort{std::make_shared<TutorialHudService>()};
  static constexpr const char* TileTemplate = "HudTest.Tile";

  HudTest() {
    facade = hub->gameObject()->AddComponent<FakeScaleformUI>();
    const auto catalogue = Levels::PuzzleBlockSettings::Default();
    MatchThree::RegisterBoardTileTemplate(TileTemplate, catalogue);
    MatchThree::RegisterLayerBlockTemplates();
    board = Engine::GameObject::Create("MatchThreeBoard")->AddComponent<MatchThree::MatchThreeBoard>();
    board->Setting = std::make_shared<MatchThree::MatchThreeGameSetting>();
    board->BlockSetting = catalogue;
    board->Res.block = TileTemplate;
    board->Res.backBlock = MatchThree::LayerBlockTemplates::Back;
    board->Res.coverBlock = MatchThree::LayerBlockTemplates::Cover;
    board->Res.childBlock = MatchThree::LayerBlockTemplates::Child;
    game = Engine::GameObject::Create("MatchThreeGame")->AddComponent<MatchThree::MatchThreeGame>();
    auto level = std::make_shared<MatchThree::LevelData>();
    bool loaded = false;
    level->LoadLevelAsync("Episodes/Level0001", [&](bool ok, MatchThree::LevelData&) { loaded = ok; });
    EXPECT_TRUE(loaded);
    if (loaded) game->LoadLevel(*board, std::move(level));
    EXPECT_TRUE(runtime.RunUntil([this] { return board->Current() == MatchThreeState::Idle; }, 600));
    UISystem::PopupTemplates::Add(*manager->popupPrefabGroup, "LevelSettingsPopup",
                                  [] { return UISystem::Testing::BuildCountingPopup<LevelSettingsPopup>("LevelSettingsPopup"); });
    hud = HudTemplates::BuildLevelHud();
    runtime.RunFrames(1);
  }

  // What level play does once the level is applied: a move level with two goals and the four
  // in-level boosters with uses 3, 2, 1 and none.
  void ApplyLevel() {
    hud->InitializeLevelHud();
    hud->SetLimitInfo(1, 20);
    hud->SetObjectiveInfo(2, {3, 4, 0, 0}, {"10", "12", "", ""});
    for (const auto& [type, uses] : {std::pair{BoosterInfo::BoosterType::Tinkerby, 3},
                                     {BoosterInfo::BoosterType::Brawnick, 2}, {BoosterInfo::BoosterType::Loggart, 1}})
      GiveBooster(type, uses);
    hud->SetBoosterInfo(4, {"Tinkerby", "Brawnick", "Loggart", "NibblordCake"}, {3, 2, 1, 0});
    hud->ToggleClickBlocker(false);
    runtime.RunFrames(1);
  }

  BoosterButton* Booster(int32_t slot) const { return hud->boosterPanel->Button(slot); }
  Engine::Text* GoalText(int32_t slot) const { return hud->targetsPanel->targetsTxt[static_cast<size_t>(slot)].get(); }
  Engine::GameObject* GoalCheck(int32_t slot) const { return hud->targetsPanel->checks[static_cast<size_t>(slot)].get(); }

  FakeScaleformUI* facade = nullptr;
  MatchThree::MatchThreeBoard* board = nullptr;
  MatchThree::MatchThreeGame* game = nullptr;
  GameHUDSF* hud = nullptr;
};

}  // namespace Harrowind::TQV::Testing
