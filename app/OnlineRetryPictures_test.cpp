// The online account's lost connection in the offscreen window: over the main menu, a function
// failing with the lost-connection code opens the lost-connection popup (checked by pixel), and
// its try-again, by mouse and by touch, sends the same request to the server again.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "app/WorldMapScene.h"
#include "app/testing/LevelWindowRig.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "backend/online/PlayFabService.h"
#include "platform/engine/MainThread.h"
#include "platform/playfab/PlayFabRestClient.h"
#include "testing/backend/BackendTestServer.h"
#include "ui/framework/popups/LostConnectionPopup.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Dwimbles {
namespace {

using ::Testing::BackendTestServer;
using Harrowind::TQV::MainMenuPopup;
using TQV::PlayFabService::PlayFabService;
using Json = BackendTestServer::Json;
using Tap = std::function<void(Engine::Vector2)>;

// The server is a member of this class, so it is built after the window rig and destroyed before
// it.
class OnlineRetryPicturesTest : public ::testing::Test, public LevelWindowRig {
 protected:
  OnlineRetryPicturesTest() {
    RegisterWorldMapScene();
    hub->playerData->SetLives(5);
  }
  // The factory set during the test captures this fixture, while the account service is reached
  // through a static instance. Setting null drops the capture before the server goes.
  ~OnlineRetryPicturesTest() override { AccountService::SetFactory(AccountService::AccountServiceType::PlayFab, nullptr); }

  int32_t LevelStarts() const {
    int32_t n = 0;
    // Counts what arrived at the server, whatever it answered, so a failed call counts as well.
    // Login and other functions are left out by the path and the function name.
    for (const auto& r : server.Requests())
      n += r.path == "/CloudScript/ExecuteFunction" && r.body.value("FunctionName", "") == "LevelStart" ? 1 : 0;
    return n;
  }

  // The menu entered offline, then the online account logged in over the server.
  void OnlineOverTheMenu() {
    Engine::SceneManager::LoadScene(WorldMapSceneName);
    ASSERT_TRUE(runtime.RunUntil([] {
      const MainMenuPopup* menu = MainMenuPopup::Instance();
      return menu != nullptr && menu->IsInitialized && menu->IsMainMenuInputEnabled();
    }, 1800));
    // The factory must be in place before the account type is switched to it. It reads the
    // server's address when it builds the service.
    AccountService::SetFactory(AccountService::AccountServiceType::PlayFab, [this] {
      return std::make_unique<PlayFabService>(
          std::make_unique<PlayFab::PlayFabRestClient>(PlayFab::PlayFabSettings{"TESTTITLE", server.BaseAddress(), 5}), "TESTTITLE");
    });
    AccountService::Instance().SetAccountServiceType(AccountService::AccountServiceType::PlayFab);
    bool loggedIn = false;
    AccountService::Instance().Login({}, [&](const auto& r) { loggedIn = r.IsSuccess(); });
    ASSERT_TRUE(UntilAnswered([&] { return loggedIn; }));
  }

  void TryAgainSendsItAgain(const Tap& tap, const std::string& shot) {
    ASSERT_TRUE(canvas.ok());
    OnlineOverTheMenu();
    int32_t answers = 0;
    // The first LevelStart gets the 503 with code 1123 and each later one succeeds, so the outcome
    // shows which send was answered.
    server.OnFunction("LevelStart", [&answers](const Json&) {
      return ++answers == 1 ? BackendTestServer::Reply::Error(503, "ServiceUnavailable", "ServiceUnavailable", 1123, "down")
                            : BackendTestServer::Reply::FunctionResult("LevelStart", Json{{"Data", Json::object()}});
    });
    runtime.RunFrames(2);
    LostConnectionPopup* popup = nullptr;
    int32_t successes = 0;
    // LevelStart is called just this once. The success counted after the tap therefore comes
    // through this same callback, from the resent request.
    AccountService::Instance().LevelStart(TQV::PlayFabService::Api::Models::LevelStartRequest{}, [&](const auto& r) {
      successes += r.IsSuccess() ? 1 : 0;
    });
    ASSERT_TRUE(UntilAnswered([&] {
      // The cast gives null for no popup or one of another type, so the wait goes on until the
      // lost-connection popup is on top.
      popup = dynamic_cast<LostConnectionPopup*>(popups->getTopMostPopup(false));
      return popup != nullptr;
    }));
    runtime.AdvanceTime(1.0);  // the open animation
    KeepShot(shot);
    ASSERT_TRUE(popup->tryAgainContainer->activeSelf());
    EXPECT_FALSE(popup->continueContainer->activeSelf());
    // The green try-again button on the cream panel.
    const Engine::Color32 face = At(LeftOf(popup->tryAgainButton.get()));
    // Green has to lead red and blue by more than 40: (90, 180, 60) passes, while a cream such as
    // (230, 220, 190) fails, as 220 is not above 270.
    EXPECT_GT(face.g, face.r + 40);
    EXPECT_GT(face.g, face.b + 40);
    const Engine::Rect button = ScreenRectOf(popup->tryAgainButton.get());
    // Samples the panel 40 beyond the button's y + height edge, level with its centre: with y 300
    // and height 80 that is 420.
    const Engine::Color32 panel = At({button.center().x, button.y + button.height + 40.0f});
    EXPECT_GT(panel.r, 200);
    EXPECT_GT(panel.g, 200);
    // Exactly one send before the tap, so the second one counted below cannot have been made
    // earlier.
    EXPECT_EQ(LevelStarts(), 1);

    tap(CentreOf(popup->tryAgainButton.get()));
    runtime.AdvanceTime(1.5);  // the resend waits its second
    ASSERT_TRUE(UntilAnswered([&] { return successes == 1; }));
    // Two in total: the tap caused one resend, not several.
    EXPECT_EQ(LevelStarts(), 2);
    EXPECT_TRUE(runtime.RunUntil([&] { return popups->getTopMostPopup(false) == nullptr; }, 300));
  }

  BackendTestServer server;
};

// Both tests take the same steps and differ only in the input that taps the button and in the name
// of the picture.
TEST_F(OnlineRetryPicturesTest, ByMouseTryAgainSendsTheFailedRequestAgain) {
  TryAgainSendsItAgain([this](Engine::Vector2 p) { Click(p); }, "lost_connection_mouse.png");
}

TEST_F(OnlineRetryPicturesTest, ByTouchTryAgainSendsTheFailedRequestAgain) {
  TryAgainSendsItAgain([this](Engine::Vector2 p) { Touch(p); }, "lost_connection_touch.png");
}

}  // namespace
}  // namespace Dwimbles
