// The reshuffle failure drawn through the offscreen renderer: when no dealing can give the board a
// move, the failure box with its title, message and Quit button shows over the level's board, and
// closing it gives the level up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/PlaceholderScenes.h"
#include "app/testing/SettledLevelBoard.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/states/MatchThreeGameStateStalemate.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "session/hub/GameManager.h"
#include "session/hub/SessionServices.h"
#include "tuning/store/TuningData.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/popups/PopupSessionServices.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Dwimbles {
namespace {

namespace M3 = Harrowind::TQV::MatchThree;

class ReshufflePicturesTest : public ::testing::Test {
 protected:
  ReshufflePicturesTest() {
    Engine::Debug::SetConsoleOutput(false);
    Engine::Random::InitState(5);
    Engine::SetGraphicsDevice(canvas.device());
    RegisterPlaceholderScenes();
    RegisterLevelScene();
    Harrowind::TQV::TuningData::Instance().LoadLocalFile(true);
    popups = UISystem::PopupTemplates::CreatePopupManager();
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    Engine::Object::DontDestroyOnLoad(app->gameObject());
    app->popupManager = popups;
    SessionServices services;
    UISystem::PopupSessionServices::Install(services);
    SessionServices::Set(std::move(services));
  }
  ~ReshufflePicturesTest() override {
    SessionServices::Set({});
    Engine::SetGraphicsDevice(nullptr);
    Harrowind::TQV::TuningData::Destroy();
  }

  static Engine::Vector2 CentreOf(const Engine::Component* component) {
    auto* rect = dynamic_cast<const Engine::RectTransform*>(component->transform());
    return Engine::RectTransformUtility::ScreenRect(rect, nullptr).center();
  }
  static int Difference(Engine::Color32 a, Engine::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  }

  Engine::Sdl::OffscreenCanvas canvas{540, 960};
  Engine::HeadlessRuntime runtime;
  UISystem::UIPopupManager* popups = nullptr;
  GameManager* app = nullptr;
};

TEST_F(ReshufflePicturesTest, TheFailureBoxShowsOverTheBoard) {
  ASSERT_TRUE(canvas.ok());
  M3::MatchThreeBoard* board = SettledBoard(runtime);
  ASSERT_NE(board, nullptr);
  runtime.RunFrames(1);
  const Engine::Vector2 middle{540.0f, 960.0f};
  const Engine::Color32 boardPixel = canvas.PixelAt(middle);

  // A board that no dealing can help ends the stalemate in its failure.
  board->ChangeState(MatchThreeState::Stalemate, true);
  auto* stalemate = dynamic_cast<M3::MatchThreeGameStateStalemate*>(board->CurrentNode());
  ASSERT_NE(stalemate, nullptr);
  stalemate->ChageStage(M3::MatchThreeGameStateStalemate::StageFailed);
  runtime.AdvanceTime(1.0);
  runtime.RunFrames(2);

  const auto boxes = Engine::Object::FindObjectsOfType<MessageBox>();
  ASSERT_EQ(boxes.size(), 1u);
  MessageBox* box = boxes.front();
  ASSERT_TRUE(box->title && box->info && box->yesButtonText);
  EXPECT_EQ(box->title->text, "Failure to Re-shuffle");
  EXPECT_EQ(box->info->text, "Unable to find possible matches.");
  EXPECT_EQ(box->yesButtonText->text, "Quit");
  if (const char* keep = std::getenv("DW_SHOT_DIR"); keep != nullptr && *keep != '\0')
    canvas.device()->SaveScreenshot(std::string(keep) + "/reshuffle_failure.png");
  // The box covers the middle of the board, and its Quit button stands on it.
  EXPECT_GT(Difference(canvas.PixelAt(middle), boardPixel), 40);
  const Engine::Vector2 quit = CentreOf(box->YesButton.get());
  EXPECT_GT(quit.y, 0.0f);
  EXPECT_LT(quit.y, 1920.0f);
  EXPECT_TRUE(M3::MatchThreeGame::Instance()->noValidMoves);
}

}  // namespace
}  // namespace Dwimbles
