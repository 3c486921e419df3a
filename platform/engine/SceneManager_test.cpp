/*
 * Follows scenes, templates and cloned objects through their life by comparing a shared list of
 * event lines. Marker components add a line when they wake and when they are destroyed, and the
 * fixture's scene listeners add one for each load and unload, so a single comparison checks both
 * what happened and in which order. Scene requests only take effect in a frame, so the tests queue
 * them, run frames and then look.
 */
#include "platform/engine/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Templates.h"
#include "platform/system/Exceptions.h"

namespace Engine {
namespace {

// At namespace scope because Markers still alive at the end of a test write to it while the
// fixture's runtime is being destroyed.
std::vector<std::string> events;

class Marker : public Component {
 public:
  int value = 0;
  // Stays -1 until Awake runs, which tells "not woken yet" apart from a captured value.
  int valueAtAwake = -1;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Marker>(*this); }

 protected:
  void Awake() override {
    valueAtAwake = value;
    events.push_back("awake " + name());
  }
  void OnDestroy() override { events.push_back("destroy " + name()); }
};

class Scenes : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleOutput(false);
    events.clear();
    for (const char* n : {"Menu", "Level", "Overlay"}) {
      // Capturing the pointer is enough, since it refers to a string literal that outlives the
      // loop.
      SceneManager::Register(n, [n](Scene&) {
        auto* go = GameObject::Create(std::string(n) + "Root");
        // Set after AddComponent on purpose: Awake sees 7 only if waking waits for the builder to
        // return.
        go->AddComponent<Marker>()->value = 7;
      });
    }
    SceneManager::sceneLoaded += [](Scene s, LoadSceneMode) { events.push_back("loaded " + s.name()); };
    SceneManager::sceneUnloaded += [](Scene s) { events.push_back("unloaded " + s.name()); };
  }
  // Constructed before SetUp runs, so the registrations and listeners added there come after the
  // reset and don't pile up from test to test.
  HeadlessRuntime runtime;
};

using Lines = std::vector<std::string>;

TEST_F(Scenes, SingleLoadReplacesScenesButKeepsKeptObjects) {
  auto* kept = GameObject::Create("Kept");
  Object::DontDestroyOnLoad(kept);
  Ref<GameObject> loose = GameObject::Create("Loose");
  SceneManager::LoadScene("Menu");
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");  // at the end of the frame
  runtime.RunFrames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_FALSE(loose);
  EXPECT_TRUE(Ref<GameObject>(kept));
  EXPECT_EQ(kept->scene().name(), "DontDestroyOnLoad");
  auto* marker = Object::FindObjectOfType<Marker>();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->valueAtAwake, 7);  // fields set by the builder are in place before Awake
  // Loose and Kept carry no Marker, so the first unload leaves no destroy line.
  EXPECT_EQ(events, (Lines{"unloaded Untitled", "awake MenuRoot", "loaded Menu"}));

  events.clear();
  SceneManager::LoadScene("Level");
  runtime.RunFrames(1);
  // The old scene is fully torn down, objects first and then its event, before the new one is
  // built.
  EXPECT_EQ(events, (Lines{"destroy MenuRoot", "unloaded Menu", "awake LevelRoot", "loaded Level"}));
  EXPECT_TRUE(Ref<GameObject>(kept));
}

TEST_F(Scenes, AdditiveLoadAndUnload) {
  // Both requests run in the same frame in call order. The Single load replaces the starting scene
  // and makes Level active; the Additive one adds Overlay at index 1 and leaves Level active.
  SceneManager::LoadScene("Level");
  SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
  runtime.RunFrames(1);
  ASSERT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetSceneAt(1).name(), "Overlay");
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
  EXPECT_EQ(SceneManager::GetSceneByName("Overlay").GetRootGameObjects().size(), 1u);
  auto op = SceneManager::UnloadSceneAsync("Overlay");
  ASSERT_NE(op, nullptr);
  runtime.RunFrames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::UnloadSceneAsync("Level"), nullptr);  // the last scene stays
}

TEST_F(Scenes, AsyncLoadReportsProgressAndWaitsForActivation) {
  auto op = SceneManager::LoadSceneAsync("Level");
  ASSERT_NE(op, nullptr);
  // Without this the scene would be built in the second frame. The first frame brings progress to
  // 0.9, the next five change nothing, and one more after the release finishes the load.
  op->allowSceneActivation = false;
  int completed = 0;
  op->completed += [&](AsyncOperation&) { ++completed; };
  EXPECT_FLOAT_EQ(op->progress, 0.0f);
  runtime.RunFrames(1);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  runtime.RunFrames(5);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
  op->allowSceneActivation = true;
  runtime.RunFrames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
}

TEST_F(Scenes, UnknownSceneLogsAndLoadsNothing) {
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  SceneManager::LoadScene("Nowhere");
  // Two frames would be enough for an async load to complete, so a wrongly queued request would
  // show.
  runtime.RunFrames(2);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Untitled");
}

TEST_F(Scenes, TemplatesBuildFreshCopiesAwakeAfterBuilder) {
  Templates::Register("Gem", [] {
    auto* go = GameObject::Create("Gem");
    go->AddComponent<Marker>()->value = 3;
    GameObject::Create("Shine", go->transform());
    return go;
  });
  auto* parent = GameObject::Create("Board");
  GameObject* a = Object::Instantiate("Gem", parent->transform());
  GameObject* b = Object::Instantiate("Gem", parent->transform());
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->transform()->parent(), parent->transform());
  // The template sets 3 after adding the component, so waking must have waited for the template
  // function to return.
  EXPECT_EQ(a->GetComponent<Marker>()->valueAtAwake, 3);
  // Counts the two Gems only; each Shine is a child of its own Gem.
  EXPECT_EQ(parent->transform()->childCount(), 2);
  EXPECT_THROW(Object::Instantiate("Missing"), System::ArgumentException);
}

TEST_F(Scenes, InstantiateCopiesLiveObjectThroughClone) {
  struct Pointer : Component {
    Ref<Marker> target;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Pointer>(*this); }
    // The copied component still refers to the original Marker; the map redirects it to the Marker
    // made in the same cloning.
    void RemapReferences(const CloneMap& map) override { map.Remap(target); }
  };
  auto* original = GameObject::Create("Piece");
  auto* child = GameObject::Create("Face", original->transform());
  auto* marker = child->AddComponent<Marker>();
  marker->value = 9;
  original->AddComponent<Pointer>()->target = marker;
  original->transform()->SetLocalPosition({1, 2, 0});
  // Drops the line the original Face wrote on waking, so the one expected below comes from the
  // copy.
  events.clear();
  GameObject* copy = Object::Instantiate(original);
  // Only the root's name gets the suffix; the child is still found as Face.
  EXPECT_EQ(copy->name, "Piece(Clone)");
  EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 0));
  auto* copiedMarker = copy->transform()->Find("Face")->GetComponent<Marker>();
  ASSERT_NE(copiedMarker, nullptr);
  EXPECT_NE(copiedMarker, marker);
  EXPECT_EQ(copiedMarker->value, 9);
  EXPECT_EQ(copy->GetComponent<Pointer>()->target.get(), copiedMarker);
  EXPECT_EQ(events, (Lines{"awake Face"}));

  // Has no Clone of its own, so copying an object that carries it must throw.
  struct Fixed : Component {};
  original->AddComponent<Fixed>();
  // Two Markers exist by now, the original's and the first copy's. An unchanged count after the
  // throw shows that the half-made copy was removed.
  const size_t before = Object::FindObjectsOfType<Marker>(true).size();
  EXPECT_THROW(Object::Instantiate(original), System::InvalidOperationException);
  EXPECT_EQ(Object::FindObjectsOfType<Marker>(true).size(), before);  // nothing left behind
}

}  // namespace
}  // namespace Engine
