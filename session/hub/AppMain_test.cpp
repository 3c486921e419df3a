/*
 * Runs the application singleton on a headless engine and checks what its waking does to the
 * shared logger and to the bound setting call. Scenes are registered as builder callbacks, loaded,
 * and then given one frame before the results are read.
 */
#include "session/hub/AppMain.h"

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/SceneManager.h"

namespace Harrowind::TQV {
namespace {

// Each runtime starts with the logger as it was; the tests change it freely.
class AppMainTest : public ::testing::Test {
 protected:
  Engine::HeadlessRuntime runtime;
};

TEST_F(AppMainTest, WakesLoggingOffAndPublishesTheSetting) {
  int published = 0;
  Engine::SceneManager::Register("AppMain", [&](Engine::Scene&) {
    auto* app = Engine::GameObject::Create("AppMain")->AddComponent<AppMain>();
    app->m_SingletonType = Utilities::SingletonType::DontDestroyOnLoad;
    // Counting the calls, rather than setting a flag, also catches a setting published twice.
    app->Setting = [&] { ++published; };
  });
  Engine::SceneManager::LoadScene("AppMain");
  runtime.RunFrames(1);

  ASSERT_NE(AppMain::Instance(), nullptr);
  EXPECT_EQ(published, 1);
  EXPECT_FALSE(Engine::Debug::unityLogger.logEnabled);
  // The filter alone would let exceptions through; with logEnabled false even they are refused.
  EXPECT_FALSE(Engine::Debug::unityLogger.IsLogTypeAllowed(Engine::LogType::Exception));
}

// The first instance is made the singleton by hand, so the one built by the later scene must find
// the place taken.
TEST_F(AppMainTest, ASecondAppMainChangesNothing) {
  int firstPublished = 0;
  int secondPublished = 0;
  AppMain* second = nullptr;
  auto* first = Engine::GameObject::Create("AppMain")->AddComponent<AppMain>();
  first->Setting = [&] { ++firstPublished; };
  first->Initialize(Utilities::SingletonType::DontDestroyOnLoad);
  // A fresh logger discards whatever the first instance did to it, so any change seen below comes
  // from loading the later scene.
  Engine::Debug::unityLogger = Engine::Logger{};

  Engine::SceneManager::Register("Later", [&](Engine::Scene&) {
    second = Engine::GameObject::Create("AppMain")->AddComponent<AppMain>();
    second->Setting = [&] { ++secondPublished; };
  });
  Engine::SceneManager::LoadScene("Later");
  runtime.RunFrames(1);

  EXPECT_EQ(AppMain::Instance(), first);
  EXPECT_EQ(firstPublished, 0);
  EXPECT_EQ(secondPublished, 0);
  // Enabled, with the filter at Log, is the state of the fresh logger assigned above.
  EXPECT_TRUE(Engine::Debug::unityLogger.logEnabled);
  EXPECT_EQ(Engine::Debug::unityLogger.filterLogType, Engine::LogType::Log);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->enabled());
}

}  // namespace
}  // namespace Harrowind::TQV
