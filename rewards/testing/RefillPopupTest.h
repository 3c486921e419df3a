#pragma once
// Test support for the refill popups (out of lives, out of digs): a headless world with the hub,
// the app, the reward panel and fly-in templates, a popup manager, a fake adverts port, the test's
// offline account and kid-safe mode off.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "rewards/CoinsHolderTemplates.h"
#include "session/account/testing/OfflineTestAccount.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/ports/testing/FakeAdverts.h"
#include "session/ports/testing/ScopedPort.h"
#include "tuning/titledata/TuningData.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"

namespace Harrowind::TQV::Testing {

template <typename Account>
class RefillPopupTest : public ::testing::Test {
 protected:
  RefillPopupTest() : runtime(0.02) {
    UseOfflineTestAccount<Account>(account);
    hub = Engine::GameObject::Create("GameData")->AddComponent<GameData>();
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    app->boosterSprites = RewardPanelTemplates::RewardSprites();
    RewardPanelTemplates::Register();
    CoinsHolderTemplates::Register();
    manager = UISystem::PopupTemplates::CreatePopupManager();
    Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 0);
  }
  ~RefillPopupTest() override {
    Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");
    TuningData::Destroy();
    ReleaseOfflineTestAccount();
  }
  void CloseAll() {
    for (auto* popup : Engine::Object::FindObjectsOfType<UISystem::UIBasePopup>(true)) Engine::Object::Destroy(popup->gameObject());
    runtime.RunFrames(2);
  }

  Engine::HeadlessRuntime runtime;
  Account* account = nullptr;
  GameData* hub = nullptr;
  GameManager* app = nullptr;
  UISystem::UIPopupManager* manager = nullptr;
  std::shared_ptr<Ports::Testing::FakeAdverts> adverts = std::make_shared<Ports::Testing::FakeAdverts>();
  Ports::Testing::ScopedPort<Ports::IAdverts> advertsPort{adverts};
};

}  // namespace Harrowind::TQV::Testing
