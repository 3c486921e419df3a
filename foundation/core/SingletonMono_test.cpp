/*
 * Exercises the life of a scene-component singleton: registration, duplicates, creation on demand,
 * scene loads, destruction and quitting. A small Manager class records each wake-up, and the
 * fixture gives every test that uses it a fresh headless runtime and a log capture. The instance
 * and its lock are static, so they outlive a single test; the reset handler that SingletonMono
 * registers is what gives each run a clean start.
 */
#include "foundation/core/SingletonMono.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/SceneManager.h"

namespace Harrowind::Utilities::Testing {
namespace {

using Engine::GameObject;
using Engine::LogType;
using Engine::SceneManager;

// Records every creation step that reached the derived class, duplicates included.
class Manager : public SingletonMono<Manager> {
 public:
  static inline std::vector<const Manager*> awoken;

 protected:
  // The base runs first and returns normally even for a duplicate, so the push below happens for
  // both kinds.
  void Awake() override {
    SingletonMono<Manager>::Awake();
    awoken.push_back(this);
  }
};

class SingletonMonoTest : public ::testing::Test {
 protected:
  // The list is static and would otherwise carry pointers from the previous test.
  void SetUp() override { Manager::awoken.clear(); }

  // "First" holds the scene's manager; "Second" is an empty scene.
  void RegisterScenes(SingletonType type) {
    // Inside a scene builder the component wakes only after the builder returns, so the type set
    // here is in place when Awake reads it.
    SceneManager::Register("First", [type](Engine::Scene&) {
      GameObject::Create("ManagerHost")->AddComponent<Manager>()->m_SingletonType = type;
    });
    SceneManager::Register("Second", [](Engine::Scene&) { GameObject::Create("Other"); });
  }
  void Load(const std::string& scene) {
    SceneManager::LoadScene(scene);
    runtime.RunFrames(1);
  }

  // Declared before the log, so the capture is attached after the runtime is built and detached
  // before it ends.
  Engine::HeadlessRuntime runtime;
  TestLogCapture log;
};

TEST_F(SingletonMonoTest, SecondComponentIsDisabledAndStays) {
  auto* host = GameObject::Create("Host");
  Manager* first = host->AddComponent<Manager>();
  Manager* second = GameObject::Create("Other")->AddComponent<Manager>();

  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_TRUE(first->enabled());
  EXPECT_FALSE(second->enabled());
  EXPECT_EQ(Manager::awoken, (std::vector<const Manager*>{first, second}));

  runtime.RunFrames(1);
  // A Ref turns false once its object is destroyed, so this shows that the duplicate was disabled
  // but not removed.
  EXPECT_TRUE(Engine::Ref<Manager>(second));
  EXPECT_EQ(Manager::SafeInstance(), first);
}

TEST_F(SingletonMonoTest, SafeInstanceCreatesOnDemandOnce) {
  Manager* made = Manager::SafeInstance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name, "Harrowind.Utilities.Testing.Manager");
  EXPECT_EQ(made->m_SingletonType, SingletonType::DestroyOnLoad);
  EXPECT_EQ(Manager::SafeInstance(), made);
  // Instantiate logs an error when it finds an existing component or cannot create one; plain
  // creation logs none.
  EXPECT_EQ(log.Count(LogType::Error), 0u);
}

TEST_F(SingletonMonoTest, InstantiateUsesAnUnregisteredComponentAndSaysSo) {
  GameObject::Create("A")->AddComponent<Manager>();
  Manager* kept = GameObject::Create("B")->AddComponent<Manager>();  // disabled duplicate
  GameObject::Create("C");
  // Destroying the registered component clears the instance but does not promote the duplicate on
  // B; that happens only when SafeInstance next searches the scene.
  Engine::Object::DestroyImmediate(Manager::Instance()->gameObject());
  EXPECT_EQ(Manager::Instance(), nullptr);

  EXPECT_EQ(Manager::SafeInstance(), kept);
  EXPECT_TRUE(log.Has("Aleady Instance of Harrowind.Utilities.Testing.Manager exists in the scene.", LogType::Error));
}

TEST_F(SingletonMonoTest, DestroyOnLoadEndsWithItsSceneAndComesBackOnDemand) {
  RegisterScenes(SingletonType::DestroyOnLoad);
  Load("First");
  const Engine::Ref<Manager> first = Manager::Instance();
  ASSERT_TRUE(first);

  Load("Second");
  EXPECT_FALSE(first);
  EXPECT_EQ(Manager::Instance(), nullptr);
  Manager* again = Manager::SafeInstance();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, first.get());
}

TEST_F(SingletonMonoTest, DontDestroyOnLoadIsKeptAcrossScenes) {
  RegisterScenes(SingletonType::DontDestroyOnLoad);
  Load("First");
  const Engine::Ref<Manager> kept = Manager::Instance();
  ASSERT_TRUE(kept);

  Load("Second");
  ASSERT_TRUE(kept);
  EXPECT_EQ(Manager::Instance(), kept.get());
  EXPECT_EQ(kept->gameObject()->scene().name(), "DontDestroyOnLoad");
}

// Initialize acts on DontDestroyOnLoad alone, so the second call changes neither the type nor the
// object's survival.
TEST_F(SingletonMonoTest, InitializeKeepsButNeverUnkeeps) {
  RegisterScenes(SingletonType::DestroyOnLoad);
  Load("First");
  Manager* m = Manager::Instance();
  m->Initialize(SingletonType::DontDestroyOnLoad);
  m->Initialize(SingletonType::DestroyOnLoad);
  EXPECT_EQ(m->m_SingletonType, SingletonType::DontDestroyOnLoad);

  const Engine::Ref<Manager> kept = m;
  Load("Second");
  EXPECT_TRUE(kept);
}

TEST_F(SingletonMonoTest, SelfDestroyCallsTheListenerOnce) {
  int destroyed = 0;
  Manager* m = Manager::SafeInstance();
  m->OnDestroyListener = [&] { ++destroyed; };
  const Engine::Ref<Manager> ref = m;

  // SelfDestroy moves the listener out before calling it, so the OnDestroy that follows finds none
  // and the count stays at 1. The instance is cleared at once, while the object itself is checked
  // after a frame.
  Manager::SelfDestroy();
  EXPECT_EQ(Manager::Instance(), nullptr);
  runtime.RunFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(SingletonMonoTest, InstantiateListenerRunsOnRegistration) {
  auto* host = GameObject::Create("Host");
  // An inactive host holds back Awake, which leaves time to attach the listener before activation
  // triggers registration.
  host->SetActive(false);
  Manager* m = host->AddComponent<Manager>();
  int called = 0;
  m->OnInstantiateListener = [&] { ++called; };
  host->SetActive(true);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(Manager::Instance(), m);
}

TEST_F(SingletonMonoTest, AfterQuitNothingIsCreated) {
  Manager* m = Manager::SafeInstance();
  int destroyed = 0;
  m->OnDestroyListener = [&] { ++destroyed; };
  // Quitting drops both the instance and the lock. Without the lock SafeInstance returns the null
  // instance instead of creating one, and OnDestroy returns before it reaches the listener, hence
  // the count of 0 below.
  runtime.Quit();

  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_FALSE(Manager::IsRunning());
  EXPECT_EQ(Manager::SafeInstance(), nullptr);
  Engine::Object::DestroyImmediate(m->gameObject());
  EXPECT_EQ(destroyed, 0);
}

// Uses no fixture because it needs two runtimes in turn; the inner block ends the first before the
// second is built.
TEST(SingletonMonoRuns, ANewRunStartsClean) {
  {
    Engine::HeadlessRuntime first;
    Manager::SafeInstance();
    first.Quit();
    EXPECT_EQ(Manager::SafeInstance(), nullptr);
  }
  Engine::HeadlessRuntime second;
  EXPECT_TRUE(Manager::IsRunning());
  EXPECT_NE(Manager::SafeInstance(), nullptr);
}

}  // namespace
}  // namespace Harrowind::Utilities::Testing
