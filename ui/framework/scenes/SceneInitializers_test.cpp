/*
 * Checks how scene initialisers join and leave the popup manager, when the world map publishes its
 * ready message and which groups a popup name is searched in. The fixture gives a game manager the
 * inherited popup manager, because the initialisers reach it only through GameManager::Instance().
 * Frames are run by hand, so destruction and waits take effect at known points.
 */
#include "ui/framework/scenes/SceneInitializers.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"

namespace {

using Harrowind::Utilities::Testing::TestLogCapture;

class SceneInitializers : public UISystem::Testing::PopupTest {
 protected:
  SceneInitializers() {
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    app->popupManager = manager;
    runtime.RunFrames(1);
  }

  template <typename T>
  T* Place(const std::string& name) {
    return Engine::GameObject::Create(name)->AddComponent<T>();
  }
  std::vector<Engine::Component*> Registered() const {
    std::vector<Engine::Component*> out;
    for (const auto& entry : manager->sceneInitializerBases) out.push_back(entry.get());
    return out;
  }

  GameManager* app = nullptr;
};

TEST_F(SceneInitializers, RegisterNewestFirstAndLeaveOnDestroy) {
  auto* game = Place<SceneInitializeGame>("Game");
  auto* map = Place<SceneInitializerWorldMap>("WorldMap");
  auto* play = Place<SceneInitializerScenePlay>("ScenePlay");
  // No frame has run since the three were placed: registration happens in Awake, within
  // AddComponent.
  EXPECT_EQ(Registered(), (std::vector<Engine::Component*>{play, map, game}));

  Engine::Object::Destroy(map->gameObject());
  runtime.RunFrames(1);
  EXPECT_EQ(Registered(), (std::vector<Engine::Component*>{play, game}));
}

TEST_F(SceneInitializers, DestroyedAfterTheGameManagerLeavesQuietly) {
  TestLogCapture log;
  auto* play = Place<SceneInitializerScenePlay>("ScenePlay");
  ASSERT_EQ(Registered().size(), 1u);
  // The game manager has to go first, so that the initialiser's OnDestroy finds no instance. The
  // fixture's own pointer keeps the popup manager readable, and its list still holds the one
  // entry.
  Engine::Object::Destroy(app->gameObject());
  runtime.RunFrames(1);
  Engine::Object::Destroy(play->gameObject());
  runtime.RunFrames(1);
  EXPECT_EQ(manager->sceneInitializerBases.size(), 1u) << "nothing left to unregister from";
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
  EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

TEST_F(SceneInitializers, WorldMapReportsReadyOnceATenthOfASecondAfterItIsActive) {
  std::vector<float> published;
  // Subscribed before the component is placed, so that no message can be missed.
  auto subscription = Rx::MessageBroker::Default()
                          .Receive<SceneInitializerWorldMap::SceneInitializerWorldMapComplete>()
                          .Subscribe([&](const auto&) { published.push_back(Engine::Time::time()); });
  Place<SceneInitializerWorldMap>("WorldMap");
  runtime.RunFrames(1);  // started
  const float activeAt = Engine::Time::time();
  ASSERT_TRUE(runtime.RunUntil([&] { return !published.empty(); }, 60));
  // Thirty more frames give a second message time to show up in the count.
  runtime.RunFrames(30);
  subscription.Dispose();
  ASSERT_EQ(published.size(), 1u);
  // The wait can end only on a frame, so the upper bound leaves two frames of slack and the lower
  // one a little for float rounding. With frames of 0.02 s, the accepted span would be 0.0999 to
  // 0.14 s.
  EXPECT_GE(published[0] - activeAt, SceneInitializerDelay - 1e-4f);
  EXPECT_LE(published[0] - activeAt, SceneInitializerDelay + 2.0f * Engine::Time::deltaTime());
}

TEST_F(SceneInitializers, GetUIPrefabSearchesOnlyGroupsWithAParent) {
  TestLogCapture log;
  auto* map = Place<SceneInitializerWorldMap>("WorldMap");
  Engine::Transform* parent = Engine::GameObject::Create("Canvas")->transform();
  // The empty name stands before Settings, so the search must log it and carry on to reach the
  // match.
  map->uiPopups = {{"Orphans", {}, "Popups/", {"Orphan"}}, {"Main", parent, "Popups/", {"", "Settings"}}};
  int called = 0;
  // Starts as true, so the false below shows that the search itself resets it.
  bool found = true;
  map->GetUIPrefab("Orphan", [&](UISystem::UIBasePopup*) { ++called; }, found);
  EXPECT_FALSE(found);
  // The missing log line shows that the search never reached the lookup of the group without a
  // parent.
  EXPECT_FALSE(log.Has("GetUIPrefab_Async is deprecated.  Please add to UIPopupManager prefab group",
                       Engine::LogType::Error));

  map->GetUIPrefab("Settings", [&](UISystem::UIBasePopup*) { ++called; }, found);
  EXPECT_TRUE(found);
  EXPECT_TRUE(log.Has("[SceneInitializerWorldMap] GetUIPrefab - Null at index : ", Engine::LogType::Error));
  EXPECT_TRUE(log.Has("GetUIPrefab_Async is deprecated.  Please add to UIPopupManager prefab group",
                      Engine::LogType::Error));
  EXPECT_EQ(called, 0) << "the retired lookup never answers";
}

}  // namespace
