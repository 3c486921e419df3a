// The loading screen drawn through the SDL back end's offscreen device while the menu loads a
// level: the bar at its fraction, one tip and the account line are on the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/engine/Debug.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "ui/legacy/LoadingSF.h"
#include "ui/legacy/testing/LegacyTestSupport.h"

namespace {

// Whether any pixel inside the rectangle of `rect` is nearly white (text is drawn white).
bool HasText(const Engine::Sdl::OffscreenCanvas& canvas, const Engine::RectTransform* rect) {
  const Engine::Rect r = Engine::RectTransformUtility::ScreenRect(rect, nullptr);
  for (float y = r.y; y < r.y + r.height; y += 1.0f) {
    for (float x = r.x; x < r.x + r.width; x += 1.0f) {
      const Engine::Color32 p = canvas.PixelAt({x, y});
      if (p.r > 200 && p.g > 200 && p.b > 200) return true;
    }
  }
  return false;
}

class LoadingWindowTest : public LegacyTesting::LegacyTest {};

TEST_F(LoadingWindowTest, TheMenuLoadingALevelShowsBarTipAndAccountLine) {
  Engine::Debug::SetConsoleOutput(false);
  Engine::Sdl::OffscreenCanvas canvas(540, 960);
  if (!canvas.ok()) GTEST_SKIP() << "no SDL renderer here";
  Engine::SetGraphicsDevice(canvas.device());

  hub->LoadSceneFromScaleform("WorldMap");
  ASSERT_TRUE(runtime.RunUntil([&] { return !facade->LoadingNewScene(); }, 600));
  ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "WorldMap");
  // The level takes its time to load: the screen stays up with the scene loaded in full.
  bool levelLoaded = false;
  levelPlay->onIsLevelLoadCompleted = [&] { return levelLoaded; };
  hub->LoadSceneFromScaleform("MatchThree");
  ASSERT_TRUE(runtime.RunUntil([] { return Engine::SceneManager::GetActiveScene().name() == "MatchThree"; }, 600));
  runtime.AdvanceTime(0.5);  // the bar's last move: 0.25 + 0.25 x 1.0 of the way
  LoadingSF* panel = UIManager::SafeInstance()->GetLoadingSF();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
  ASSERT_TRUE(panel->tipActive());

  const auto shot = std::filesystem::temp_directory_path() / "dw_loading_screen.png";
  ASSERT_TRUE(canvas.device()->SaveScreenshot(shot.string()));
  const Engine::Rect bar = Engine::RectTransformUtility::ScreenRect(panel->loadingBarBody(), nullptr);
  const float y = bar.y + bar.height / 2.0f;
  // The fill's green over the left half, the bar's dark brown beyond it.
  for (float at : {0.05f, 0.25f, 0.45f}) {
    const Engine::Color32 c = canvas.PixelAt({bar.x + bar.width * at, y});
    EXPECT_TRUE(c.g > c.r + 60 && c.g > c.b + 60) << at;
  }
  for (float at : {0.55f, 0.75f, 0.95f}) {
    const Engine::Color32 c = canvas.PixelAt({bar.x + bar.width * at, y});
    EXPECT_TRUE(c.r > c.b && c.r + c.g + c.b < 250) << at;
  }
  int shownTips = 0;
  for (Engine::GameObject* tip : panel->loadingTips) {
    if (!tip->activeSelf()) continue;
    ++shownTips;
    EXPECT_TRUE(HasText(canvas, dynamic_cast<const Engine::RectTransform*>(tip->transform())));
  }
  EXPECT_EQ(shownTips, 1);
  EXPECT_FALSE(panel->accountInfo->text.empty());
  EXPECT_TRUE(HasText(canvas, dynamic_cast<const Engine::RectTransform*>(panel->accountInfo->transform())));
  if (std::getenv("DW_KEEP_SHOTS") == nullptr) std::filesystem::remove(shot);

  levelLoaded = true;
  ASSERT_TRUE(runtime.RunUntil([&] { return !facade->LoadingNewScene(); }, 600));
  runtime.AdvanceTime(0.6);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  Engine::SetGraphicsDevice(nullptr);
  Engine::Debug::SetConsoleOutput(true);
}

}  // namespace
