// The save-progress popup in the offscreen window, online over the local backend: its picture,
// description and green connect button show, and the connect button, by mouse and by touch,
// links the games account to the player's backend account.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/testing/LevelWindowRig.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "backend/online/LoginManager.h"
#include "backend/online/PlayFabService.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/playfab/PlayFabRestClient.h"
#include "platform/vendors/GamesSignIn.h"
#include "session/ports/testing/ScopedPort.h"
#include "testing/backend/LocalBackendServer.h"
#include "ui/framework/popups/SaveProgressConfirmation.h"

namespace Dwimbles {
namespace {

using Harrowind::TQV::SaveProgressConfirmation;
using TQV::PlayFabService::PlayFabService;
using Tap = std::function<void(Engine::Vector2)>;

// The rig is a base class, so its runtime and temporary folder exist before the server member,
// which keeps its accounts in that folder, and they outlast it.
class SaveProgressPicturesTest : public ::testing::Test, public LevelWindowRig {
 protected:
  SaveProgressPicturesTest()
      : server(::Testing::LocalBackendServer::Options{0, (std::filesystem::path(runtime.tempFolder()) / "accounts").string(), "", false}) {
    Vendors::GamesSignIn::SetMode(Vendors::GamesSignIn::Mode::Ok);
  }
  // The sign-in mode and the account factory are set outside the fixture and would carry over into
  // the next test. The factory also captures this and reads server, so it is removed before either
  // goes.
  ~SaveProgressPicturesTest() override {
    Vendors::GamesSignIn::SetMode(Vendors::GamesSignIn::Mode::None);
    AccountService::SetFactory(AccountService::AccountServiceType::PlayFab, nullptr);
  }


  // Logs in first, then shows the popup, checks its picture and taps connect. Mouse and touch
  // differ only in the tap passed in.
  void ConnectLinksTheGamesAccount(const Tap& tap, const std::string& shot) {
    ASSERT_TRUE(canvas.ok());
    // Set before the service type is chosen and before Login, so that the service made for them
    // talks to the local server. The address is read when the factory runs, not here.
    AccountService::SetFactory(AccountService::AccountServiceType::PlayFab, [this] {
      return std::make_unique<PlayFabService>(
          std::make_unique<PlayFab::PlayFabRestClient>(PlayFab::PlayFabSettings{"LOCAL", server.BaseAddress(), 5}), "LOCAL");
    });
    AccountService::Instance().SetAccountServiceType(AccountService::AccountServiceType::PlayFab);
    bool loggedIn = false;
    // The answer comes through a callback, so the test waits for it. A refused login leaves
    // loggedIn false and the wait fails.
    AccountService::Instance().Login({}, [&](const auto& r) { loggedIn = r.IsSuccess(); });
    ASSERT_TRUE(UntilAnswered([&] { return loggedIn; }));

    ArgBundle args;
    args.PutBool("Login", true);
    auto* popup = Show<SaveProgressConfirmation>(SaveProgressConfirmation::ClassName, args);
    ASSERT_NE(popup, nullptr);
    KeepShot(shot);
    EXPECT_TRUE(popup->googlePlaygames_Button->activeSelf());
    EXPECT_FALSE(popup->descriptionText->text.empty());
    // The green connect button on the cream panel, and the games picture above the text.
    const Engine::Color32 face = At(LeftOf(popup->google_ContinueButton.get()));
    // Green has to lead both other channels by more than 40: 60, 180, 70 passes, while a cream
    // such as 240, 225, 190 does not.
    EXPECT_GT(face.g, face.r + 40);
    EXPECT_GT(face.g, face.b + 40);
    const Engine::Color32 picture = At(CentreOf(popup->googlePlaygames_Button->GetComponent<Engine::Image>()));
    const Engine::Rect button = ScreenRectOf(popup->google_ContinueButton.get());
    // Sampled 30 past the button's edge, level with its middle, to get the bare panel. The picture
    // must differ from it in at least one channel, so a picture that was not drawn fails.
    const Engine::Color32 panel = At({button.center().x, button.y + button.height + 30.0f});
    EXPECT_GT(panel.r, 200);
    EXPECT_FALSE(picture.r == panel.r && picture.g == panel.g && picture.b == panel.b);

    tap(CentreOf(popup->google_ContinueButton.get()));
    // Follows the link outward in: the server has counted exactly one request, then the saved
    // GPS_Login flag reads 1, and last the popup has closed by itself within 300 frames.
    ASSERT_TRUE(UntilAnswered([&] { return server.Count("/Client/LinkGooglePlayGamesServicesAccount") == 1; }));
    ASSERT_TRUE(UntilAnswered([&] { return Engine::PlayerPrefs::GetInt("GPS_Login", 0) == 1; }));
    EXPECT_TRUE(runtime.RunUntil([&] { return popups->getTopMostPopup(false) == nullptr; }, 300));
  }

  ::Testing::LocalBackendServer server;
  // Puts LoginManagerSignIn behind the sign-in port for as long as the fixture lives.
  Ports::Testing::ScopedPort<Ports::IGamesSignIn> signIn{std::make_shared<LoginManagerSignIn>()};
};

TEST_F(SaveProgressPicturesTest, ByMouseConnectLinksTheGamesAccount) {
  ConnectLinksTheGamesAccount([this](Engine::Vector2 p) { Click(p); }, "save_progress_mouse.png");
}

// Has its own shot name, so the touch run does not overwrite the mouse run's picture.
TEST_F(SaveProgressPicturesTest, ByTouchConnectLinksTheGamesAccount) {
  ConnectLinksTheGamesAccount([this](Engine::Vector2 p) { Touch(p); }, "save_progress_touch.png");
}

}  // namespace
}  // namespace Dwimbles
