// A tutorial step over the first level in play, drawn through the offscreen renderer: the veil
// darkens the game except a framed hole over the first booster button, three named cells stand
// bright above it, the dialog shows at the bottom with its arrow and the hand points between two
// cells; taps inside the hole reach the click area, taps outside reach neither the board nor the
// HUD; once the step is cleared the board looks as it did.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/testing/LevelWindowRig.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "platform/engine/scene2d/Camera.h"
#include "tuning/tables/BoosterList.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/data/TutorialStep.h"
#include "tutorial/presentation/FloatingSprite.h"
#include "tutorial/presentation/TutorialDialog.h"
#include "tutorial/presentation/TutorialHighligher.h"
#include "tutorial/presentation/TutorialSF.h"
#include "tutorial/presentation/TutorialTemplates.h"
#include "ui/level/hud/GameHUDSF.h"
#include "ui/level/hud/HudTutorialKeys.h"

namespace Dwimbles {
namespace {

namespace M3 = Harrowind::TQV::MatchThree;
using namespace Harrowind::TQV;

// The plain sum of the three channels, from 0 for black to 765 for white; alpha is left out.
int Brightness(Engine::Color32 c) { return c.r + c.g + c.b; }

class TutorialPicturesTest : public ::testing::Test, public LevelWindowRig {
 protected:
  // The templates are registered before ShowStep instantiates the finger from them. The boosters
  // are unlocked and stocked with two of each, so a button that ignores a tap is not simply locked
  // or empty.
  TutorialPicturesTest() {
    TutorialHighligher::NameTutorialLayer();
    TutorialTemplates::Register();
    UnlockEveryBooster();
    for (const auto& [type, row] : TuningData::Instance().Get<BoosterList>()->Items)
      GiveBooster(row.ItemClass, row.ItemClass + "1", 2);
    Engine::GameObject* kept = Engine::GameObject::Create("TutorialManager");
    // The manager's dialog and executor are the same component, so the tests drive the object the
    // manager holds.
    executor = kept->AddComponent<TutorialDialog>();
    kept->AddComponent<TutorialManager>()->dialog = executor;
    // The level is loaded after this constructor, and executor must still point at a living object
    // then.
    Engine::Object::DontDestroyOnLoad(kept);
  }

  // Goes from the block's world position through the main camera to a screen point, used both for
  // reading pixels and for tapping. The level must be in play with a block at x, y, as the result
  // of GetBlock is used without a check.
  Engine::Vector2 CellOnScreen(int32_t x, int32_t y) const {
    const Engine::Vector3 at = game->board->GetBlock(x, y)->transform()->position();
    const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint(at);
    return {screen.x, screen.y};
  }
  // The step: cells 2.3, 3.3 and 4.4 bright, the hand from 1.5 to 2.5, the hole over the hammer.
  void ShowStep() {
    // Each string is column, dot, row: "2.3" is the cell that CellOnScreen(2, 3) finds.
    record.highlightTiles = {"2.3", "3.3", "4.4"};
    record.fingerType = static_cast<int32_t>(TutorialData::FingerType::Horizontal);
    record.fingerScale = 1.0f;
    for (const auto& [x, y] : {std::pair{1, 5}, std::pair{2, 5}}) {
      const Engine::Vector3 at = game->board->GetBlock(x, y)->transform()->position();
      // Points are stored flat, three floats each, in world units: two cells give six floats and
      // two travel times. The values are appended to a member, so ShowStep is meant to run once
      // per test.
      record.fingerPositions.insert(record.fingerPositions.end(), {at.x, at.y, at.z});
      record.fingerTravelTime.push_back(60.0f);  // still for the picture
    }
    // The step is given a pointer to record, which is a member declared before step and so
    // outlives it.
    step.Set(&record);
    executor->highlighter->CreateHighlightTiles(step);
    executor->floatingSprite = Engine::Object::Instantiate(TutorialTemplates::Finger, executor->transform())->GetComponent<FloatingSprite>();
    executor->floatingSprite->UpdateWithTutorialData(&record);
    executor->highlighter->highlightGameObject(executor->floatingSprite->finger.get(), TutorialHighligher::Option::None, 0.0f);
    overlay = TutorialSF::SafeInstance();
    overlay->ShowDialog({"Tap the hammer!"}, TutorialAlignment::Bottom, 1, false, false, 0.0f);
    // The key names booster 0, the same button the tests find with Button(0).
    overlay->ToggleBoxArea(true, {HudTutorialKeys::Booster(0), "0.5"}, {"ArrowDown", "TopMiddle"});
    overlay->onClickAreaBox = [this] { ++areaClicks; };
    // Lets the overlay, the tiles and the hand settle before pixels are read or taps sent.
    runtime.RunFrames(30);
  }
  // Taps inside the hole count; taps on the board and on another booster reach nothing.
  void TapsAreSorted(const std::function<void(Engine::Vector2)>& tap) {
    ASSERT_TRUE(canvas.ok());
    // A level that does not start leaves hud null, so one assertion covers both failures.
    GameHUDSF* hud = PlayTheLevel() ? GameHUDSF::Instance() : nullptr;
    ASSERT_NE(hud, nullptr);
    ShowStep();
    tap(CentreOf(hud->boosterPanel->Button(0)));
    EXPECT_EQ(areaClicks, 1);
    tap(CentreOf(hud->boosterPanel->Button(1)));
    // Cell 3.3 is one of the highlighted ones: standing bright above the veil must not make it
    // tappable.
    tap(CellOnScreen(3, 3));
    runtime.RunFrames(5);
    // The count is still 1 from the first tap, checked after five more frames so that a late
    // reaction would show.
    EXPECT_EQ(areaClicks, 1);
    EXPECT_FALSE(game->boosterHandler->IsBoosterClicked()) << "a booster outside the hole was pressed";
    EXPECT_FALSE(hud->boosterPanel->boosterTip->activeSelf());
    EXPECT_EQ(game->board->Current(), MatchThreeState::Idle) << "the board took a tap outside the hole";
  }

  // Belongs to the kept TutorialManager object; the fixture does not delete it.
  TutorialDialog* executor = nullptr;
  // Null until ShowStep has run.
  TutorialSF* overlay = nullptr;
  TutorialData::Data record;
  TutorialStep step;
  int areaClicks = 0;
};

TEST_F(TutorialPicturesTest, TheStepDarkensAllButItsHoleCellsDialogAndHand) {
  ASSERT_TRUE(canvas.ok());
  GameHUDSF* hud = PlayTheLevel() ? GameHUDSF::Instance() : nullptr;
  ASSERT_NE(hud, nullptr);
  runtime.RunFrames(2);
  const Engine::Vector2 hammer = CentreOf(hud->boosterPanel->Button(0));
  const Engine::Vector2 other = CentreOf(hud->boosterPanel->Button(2));
  // The same cells as highlightTiles in ShowStep; the two lists have to be changed together.
  const std::vector<Engine::Vector2> bright = {CellOnScreen(2, 3), CellOnScreen(3, 3), CellOnScreen(4, 4)};
  // Three cells the step does not name, and a booster button outside the hole.
  const std::vector<Engine::Vector2> dark = {CellOnScreen(0, 6), CellOnScreen(5, 2), CellOnScreen(6, 6), other};
  std::vector<Engine::Color32> before;
  // The bright points go in first and the dark ones after them, so with three bright cells dark
  // point i is before[3 + i].
  for (const auto& p : bright) before.push_back(At(p));
  for (const auto& p : dark) before.push_back(At(p));
  const Engine::Color32 hammerBefore = At(hammer);
  KeepShot("tutorial_before.png");

  ShowStep();
  KeepShot("tutorial_step.png");
  // Near takes the expected colour packed as red, green, blue: 200, 100, 50 becomes 0xC86432.
  EXPECT_TRUE(Near(At(hammer), (uint32_t{hammerBefore.r} << 16) | (uint32_t{hammerBefore.g} << 8) | hammerBefore.b))
      << "the hole over the hammer is dark";
  // A cell may grow brighter but lose at most 30: from 400 it must still reach 370.
  for (size_t i = 0; i < bright.size(); ++i)
    EXPECT_GE(Brightness(At(bright[i])) + 30, Brightness(before[i])) << "cell " << i << " is not above the veil";
  // Each point must fall below two thirds of its former brightness: from 300, 199 passes and 200
  // fails. A point that was black beforehand could never pass, so these have to be lit ones.
  for (size_t i = 0; i < dark.size(); ++i)
    EXPECT_LT(Brightness(At(dark[i])), Brightness(before[bright.size() + i]) * 2 / 3) << "point " << i << " is not under the veil";
  // The hole's frame: gold around the hammer's button.
  const Engine::Rect hole = ScreenRectOf(overlay->maskBgRect());
  EXPECT_NEAR(hole.center().x, hammer.x, 2.0f);
  // Sampled 12 pixels in from the hole's left edge, at half its height.
  const Engine::Color32 rim = At({hole.x + 12.0f, hole.center().y});
  EXPECT_TRUE(rim.r > 200 && rim.g > 160 && rim.b < 140) << int(rim.r) << "," << int(rim.g) << "," << int(rim.b);
  // The dialog at the bottom with its text; the arrow above the hammer.
  const Engine::Rect dialog = ScreenRectOf(overlay->tutorialPanel->transform()->GetComponent<Engine::RectTransform>());
  // Screen y grows upwards, so the lower half is below 960.
  EXPECT_LT(dialog.center().y, 960.0f) << "the dialog is not in the lower half";
  // Counts dark samples on a grid of two pixels; text shows as points with a sum under 300.
  int ink = 0;
  const Engine::Rect text = ScreenRectOf(overlay->description.get());
  for (float x = text.x; x < text.x + text.width; x += 2.0f)
    for (float y = text.y; y < text.y + text.height; y += 2.0f) ink += Brightness(At({x, y})) < 300 ? 1 : 0;
  EXPECT_GT(ink, 20) << "no dialog text";
  // Searches the 240 pixels above the hole's top edge, and 60 past its right side, for orange:
  // strong red, some green, little blue.
  int arrow = 0;
  for (float y = hole.y + hole.height; y < hole.y + hole.height + 240.0f; y += 2.0f)
    for (float x = hole.x; x < hole.x + hole.width + 60.0f; x += 2.0f) {
      const Engine::Color32 c = At({x, y});
      arrow += c.r > 220 && c.g > 120 && c.b < 80 ? 1 : 0;
    }
  EXPECT_GT(arrow, 20) << "no arrow above the hole";
  // The hand, skin-coloured, between the two cells.
  const Engine::Vector2 from = CellOnScreen(1, 5), to = CellOnScreen(2, 5);
  // The box reaches 80 pixels past both cells sideways, 120 below and 80 above. The upper limits
  // on green and blue keep white from counting as skin.
  int skin = 0;
  for (float x = from.x - 80.0f; x < to.x + 80.0f; x += 2.0f)
    for (float y = from.y - 120.0f; y < from.y + 80.0f; y += 2.0f) {
      const Engine::Color32 c = At({x, y});
      skin += c.r > 230 && c.g > 170 && c.g < 235 && c.b > 120 && c.b < 210 ? 1 : 0;
    }
  EXPECT_GT(skin, 30) << "no hand near the cells";

  // Tiles, hand, hole and dialog are each taken down by their own call, then frames run so the
  // picture is settled before it is compared.
  executor->highlighter->ClearClonedObjects();
  executor->floatingSprite->Stop();
  overlay->ToggleBoxArea(false, {}, {});
  overlay->HideMenu(nullptr, 0);
  runtime.RunFrames(30);
  KeepShot("tutorial_after.png");
  // Here the difference is bounded both ways, unlike during the step: a cell left too bright fails
  // as well as one left dark.
  for (size_t i = 0; i < bright.size(); ++i)
    EXPECT_NEAR(Brightness(At(bright[i])), Brightness(before[i]), 30) << "cell " << i << " changed";
  for (size_t i = 0; i < dark.size(); ++i)
    EXPECT_NEAR(Brightness(At(dark[i])), Brightness(before[bright.size() + i]), 30) << "point " << i << " changed";
}

TEST_F(TutorialPicturesTest, MouseClicksInsideTheHoleCountAndOutsideReachNothing) {
  TapsAreSorted([this](Engine::Vector2 p) { Click(p); });
}

TEST_F(TutorialPicturesTest, TouchesInsideTheHoleCountAndOutsideReachNothing) {
  TapsAreSorted([this](Engine::Vector2 p) { Touch(p); });
}

}  // namespace
}  // namespace Dwimbles
