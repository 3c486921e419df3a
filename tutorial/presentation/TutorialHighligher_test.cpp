/*
 * Checks the highlighter on a level board whose camera is in the camera registry, so cloning,
 * following, pulsing and clearing run against real tiles. A test fills the shared record, calls
 * Show to bind it to the step and make the clones, then moves time on frame by frame and compares
 * clones with their sources. Destruction is checked only after a further frame has run. The finger
 * test also goes straight to highlightGameObject, without a step.
 */
#include "tutorial/presentation/TutorialHighligher.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "foundation/view/CameraHandler.h"
#include "foundation/view/CameraManager.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/mechanics/swap/BlockSwapController.h"
#include "platform/engine/scene2d/LayerMask.h"
#include "tutorial/data/TutorialStep.h"
#include "tutorial/presentation/FloatingSprite.h"
#include "tutorial/presentation/TutorialDialog.h"
#include "tutorial/presentation/TutorialTemplates.h"
#include "ui/level/hud/testing/HudTestSupport.h"

namespace Harrowind::TQV {
namespace {

using module::camera::CameraManager;

// Level 1 on its board, seen by a camera of the registry, with the executor and its highlighter.
class Highlighter : public Testing::HudTest {
 protected:
  // The board camera is in the registry before the executor is created, and the highlighter is
  // taken from the executor at once, so AddComponent must already have filled it in. The frame at
  // the end runs before any test body.
  Highlighter() {
    // Tutorials on: the clones follow their tiles only then.
    MatchThree::MatchThreeGameSetting::Publish(std::make_shared<const MatchThree::MatchThreeGameSetting>());
    TutorialHighligher::NameTutorialLayer();
    TutorialTemplates::Register();
    Engine::GameObject* eye = Engine::GameObject::Create("BoardCamera");
    camera = eye->AddComponent<Engine::Camera>();
    registry = CameraManager::PlaceInScene(camera);
    executor = Engine::GameObject::Create("TutorialDialog")->AddComponent<TutorialDialog>();
    highlighter = executor->highlighter.get();
    runtime.RunFrames(1);
  }
  // The published setting is static state that outlives the fixture, so it is withdrawn here and
  // later tests do not inherit it.
  ~Highlighter() override { MatchThree::MatchThreeGameSetting::Publish(nullptr); }
  Engine::GameObject* TutorialCamera() const { return registry->defaultCameras.front()->gameObject(); }
  // The lookup goes by the block's object, not by the cell. Once blocks swap, the same coordinates
  // can name another source, so a test that moves tiles must keep the object pointers from before.
  const GameObjectClone* CloneOf(int32_t x, int32_t y) const {
    return highlighter->FindClone(board->GetBlock(x, y)->gameObject());
  }
  void Show() {
    step.Set(&record);
    highlighter->CreateHighlightTiles(step);
  }

  Utilities::Testing::TestLogCapture log;
  Engine::Camera* camera = nullptr;
  CameraManager* registry = nullptr;
  TutorialDialog* executor = nullptr;
  TutorialHighligher* highlighter = nullptr;
  TutorialData::Data record;
  TutorialStep step;
};

// Cell 2.2 stands in both lists. The clone from highlightTiles is kept, with referred_position
// set, and the second request only logs an error; 4.4, found only in highlightBackTiles, gets a
// clone that does not follow.
TEST_F(Highlighter, ACellListedTwiceKeepsTheCloneThatFollowsItsTile) {
  record.highlightTiles = {"2.2"};
  record.highlightBackTiles = {"2.2", "4.4"};
  Show();
  EXPECT_TRUE(log.Has("duplicated object to try to clone", Engine::LogType::Error));
  ASSERT_NE(CloneOf(2, 2), nullptr);
  EXPECT_TRUE(CloneOf(2, 2)->referred_position);
  ASSERT_NE(CloneOf(4, 4), nullptr);
  EXPECT_FALSE(CloneOf(4, 4)->referred_position);
  EXPECT_TRUE(TutorialCamera()->activeSelf());
  EXPECT_EQ(CloneOf(2, 2)->clone->layer, TutorialHighligher::TutorialLayer);

  // The tile moves in a swap: its clone goes with it, the other stays where it was made.
  Engine::GameObject* followed = board->GetBlock(2, 2)->gameObject();
  Engine::GameObject* kept = board->GetBlock(4, 4)->gameObject();
  const Engine::Vector3 start = followed->transform()->position();
  const Engine::Vector3 keptAt = CloneOf(4, 4)->clone->transform()->position();
  std::shared_ptr<MatchThree::BlockSwapController> swap = board->swapPool.GetFreeItem();
  ASSERT_TRUE(swap->StartSwapMove(board->GetBlock(2, 2), board->GetBlock(4, 4), 0.5f, nullptr));
  // The source of the fixed clone is also moved by hand, so an unchanged clone position shows that
  // it really ignores its tile.
  kept->transform()->SetPosition({-2.0f, 7.0f, 0.0f});
  for (int frame = 0; frame < 6; ++frame) {
    runtime.RunFrames(1);
    const Engine::Vector3 source = followed->transform()->position();
    const Engine::Vector3 at = highlighter->FindClone(followed)->clone->transform()->position();
    EXPECT_FLOAT_EQ(at.x, source.x);
    EXPECT_FLOAT_EQ(at.y, source.y);
  }
  // Without this check the loop above would also pass for a tile and a clone that both stood
  // still.
  EXPECT_NE(followed->transform()->position().x, start.x) << "the tile never moved";
  EXPECT_EQ(highlighter->FindClone(kept)->clone->transform()->position(), keptAt);
}

// Option::None moves the finger itself to the layer instead of copying it, and its camera copy
// gets depth 100. A tile's camera copy gets 90, so the finger is drawn later and lands on top. The
// clearing between the two halves brings the list back to a single camera copy.
TEST_F(Highlighter, TheFingersCameraCopyStandsAboveThePieces) {
  auto* finger = Engine::Object::Instantiate(TutorialTemplates::Finger)->GetComponent<FloatingSprite>();
  executor->floatingSprite = finger;
  record.fingerPositions = {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
  record.fingerTravelTime = {1.0f, 1.0f};
  record.fingerScale = 1.0f;
  finger->UpdateWithTutorialData(&record);
  ASSERT_TRUE(finger->finger);
  highlighter->highlightGameObject(finger->finger.get(), TutorialHighligher::Option::None, 0.0f);
  ASSERT_EQ(highlighter->clonedCameras.size(), 1u);
  EXPECT_EQ(highlighter->clonedCameras[0].second->depth, 100.0f);
  EXPECT_EQ(finger->finger->layer, TutorialHighligher::TutorialLayer) << "the finger itself moves to the layer";
  highlighter->ClearClonedObjects();
  record.highlightTiles = {"1.1"};
  Show();
  ASSERT_EQ(highlighter->clonedCameras.size(), 1u);
  const Engine::Camera* copy = highlighter->clonedCameras[0].second.get();
  EXPECT_EQ(copy->depth, 90.0f);
  EXPECT_EQ(copy->cullingMask, Engine::LayerMask::GetMask({"Tutorial"}));
  EXPECT_EQ(copy->clearFlags, Engine::CameraClearFlags::Nothing);
}

TEST_F(Highlighter, PulseScalesEveryCloneThreeTimesTwoSecondsApart) {
  record.highlightTiles = {"1.1", "3.3"};
  Show();
  highlighter->Pulse(3);
  std::vector<float> peaks;
  float last = 1.0f;
  bool rising = false;
  // 480 steps of 1/60 second make 8 seconds, long enough for three pulses and the return to scale
  // 1.
  for (int frame = 0; frame < 60 * 8; ++frame) {
    runtime.AdvanceTime(1.0 / 60.0);
    const float scale = CloneOf(1, 1)->clone->transform()->localScale().x;
    EXPECT_FLOAT_EQ(scale, CloneOf(3, 3)->clone->transform()->localScale().x);
    // A peak is the last value before the first fall: 1.1, 1.3, 1.2 records 1.3. Two equal values
    // at the top would reset rising and hide the peak.
    if (rising && scale < last) peaks.push_back(last);
    rising = scale > last;
    last = scale;
  }
  ASSERT_EQ(peaks.size(), 3u);
  for (float peak : peaks) EXPECT_NEAR(peak, 1.3f, 0.02f);
  EXPECT_NEAR(last, 1.0f, 1e-4);
}

TEST_F(Highlighter, ClearingNothingOnlySwitchesTheTutorialCameraOff) {
  // The camera is switched on first, so finding it off afterwards can only come from the clearing.
  TutorialCamera()->SetActive(true);
  const size_t objects = Engine::Object::FindObjectsOfType<Engine::Transform>(true).size();
  highlighter->ClearClonedObjects();
  EXPECT_FALSE(TutorialCamera()->activeSelf());
  runtime.RunFrames(1);
  EXPECT_EQ(Engine::Object::FindObjectsOfType<Engine::Transform>(true).size(), objects);
}

TEST_F(Highlighter, ClearingDestroysTheClonesAndTheirCameras) {
  record.highlightTiles = {"1.1", "x.2", "1"};
  Show();
  EXPECT_TRUE(log.Has("Failed to highlight tile (x,2): Input string was not in a correct format.", Engine::LogType::Error));
  // A Ref of its own is kept because clearing empties the list that CloneOf points into. It tests
  // false once the object is destroyed.
  const Engine::Ref<Engine::GameObject> clone = CloneOf(1, 1)->clone;
  highlighter->ClearClonedObjects();
  runtime.RunFrames(1);
  EXPECT_EQ(Engine::GameObject::Find("Tutorial Camera"), nullptr);
  EXPECT_FALSE(clone);
  EXPECT_TRUE(highlighter->clonedGameObjects.empty());
}

}  // namespace
}  // namespace Harrowind::TQV
