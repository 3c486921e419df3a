// An online start in the offscreen window over the local backend on 127.0.0.1: the loading screen
// drawn while the device logs in, then the menu it opens with the coins the server holds (its
// first deposit differs from the offline one) and the server's next level on the play button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/testing/GameOnMenu.h"
#include "app/testing/WindowPixels.h"
#include "backend/loader/SystemLoader.h"
#include "platform/engine/Object.h"
#include "rewards/CurrencyHeader.h"
#include "ui/legacy/LoadingSF.h"
#include "testing/backend/LocalBackendServer.h"

namespace Dwimbles {
namespace {

namespace fs = std::filesystem;

constexpr int kServerCoins = 4321;

class OnlineStartWindow : public Testing::GameOnMenu {
 protected:
  OnlineStartWindow() {
    // The built-in tables with a first coin deposit of the server's own.
    const fs::path tables = fs::path(dataDir).parent_path() / (fs::path(dataDir).filename().string() + "-tables");
    fs::create_directories(tables);
    for (const auto& entry : fs::directory_iterator(::Testing::LocalBackendServer::BuiltInTablesFolder()))
      if (entry.path().extension() == ".json") fs::copy_file(entry.path(), tables / entry.path().filename());
    std::ifstream in(tables / "VirtualCurrency.json");
    nlohmann::json currencies = nlohmann::json::parse(in);
    in.close();
    for (auto& c : currencies)
      if (c.value("CurrencyCode", "") == "CO") c["InitialDeposit"] = kServerCoins;
    std::ofstream(tables / "VirtualCurrency.json") << currencies.dump(2);
    tablesDir = tables.string();
    server = std::make_unique<::Testing::LocalBackendServer>(
        ::Testing::LocalBackendServer::Options{0, (tables.parent_path() / (tables.filename().string() + "-accounts")).string(), tablesDir, false});
  }
  ~OnlineStartWindow() override {
    server.reset();
    std::error_code ec;
    fs::remove_all(tablesDir, ec);
    fs::remove_all(tablesDir + "-accounts", ec);
  }
  void AdjustOptions(AppOptions& options) override {
    options.titleId = "LOCAL";
    options.backendAddress = server->BaseAddress();
  }

  std::string tablesDir;
  std::unique_ptr<::Testing::LocalBackendServer> server;
};

TEST_F(OnlineStartWindow, TheLoadingScreenShowsDuringTheLoginAndTheMenuOpensOnTheServersCoins) {
  ASSERT_TRUE(canvas.ok());
  Boot();
  // The loading screen up while the device's login is under way.
  const bool loggingIn = runtime.RunUntil(
      [this] {
        return !SystemLoader::IsCompleted() && server->Count("/Client/LoginWithAndroidDeviceID") >= 1;
      },
      2000);
  ASSERT_TRUE(loggingIn) << "no loading screen during the login";
  KeepShot(canvas, "online_login_loading.png");
  // Its status text in white and the green fill of its progress bar over the map behind.
  const LoadingSF* loading = Engine::Object::FindObjectOfType<LoadingSF>();
  ASSERT_TRUE(loading != nullptr && loading->loadingTmproTxt != nullptr && loading->loadingBarChild() != nullptr);
  EXPECT_TRUE(loading->gameObject()->activeInHierarchy());
  bool lettered = false;
  const Engine::Rect status = ScreenRectOf(loading->loadingTmproTxt);
  for (float x = status.xMin(); x < status.xMax() && !lettered; x += 1.0f) {
    const Engine::Color32 p = canvas.PixelAt({x, status.center().y});
    lettered = p.r > 200 && p.g > 200 && p.b > 200;
  }
  EXPECT_TRUE(lettered) << "no status text";
  const Engine::Color32 fill = canvas.PixelAt(LeftOf(loading->loadingBarChild()));
  EXPECT_GT(fill.g, fill.r + 40) << "no green progress";
  EXPECT_GT(fill.g, fill.b + 40) << "no green progress";

  Harrowind::TQV::MainMenuPopup* menu = ToMenu();
  ASSERT_NE(menu, nullptr);
  KeepShot(canvas, "online_login_menu.png");
  EXPECT_GE(server->Count("/Client/LoginWithAndroidDeviceID"), 1);
  Harrowind::TQV::CurrencyHeader* header = nullptr;
  for (auto* shown : Engine::Object::FindObjectsOfType<Harrowind::TQV::CurrencyHeader>())
    if (shown->gameObject()->activeInHierarchy() && shown->totalCoins) header = shown;
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->totalCoins->text, std::to_string(kServerCoins));
  // The coin counter's white digits are drawn on its pill.
  lettered = false;
  const Engine::Rect coins = ScreenRectOf(header->totalCoins.get());
  for (float x = coins.xMin(); x < coins.xMax() && !lettered; x += 1.0f) {
    const Engine::Color32 p = canvas.PixelAt({x, coins.center().y});
    lettered = p.r > 200 && p.g > 200 && p.b > 200;
  }
  EXPECT_TRUE(lettered);
  ASSERT_TRUE(menu->playButtonTxt);
  EXPECT_NE(menu->playButtonTxt->text.find('1'), std::string::npos) << menu->playButtonTxt->text;
}

}  // namespace
}  // namespace Dwimbles
