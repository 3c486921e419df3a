/*
 * Checks two component singletons side by side in a headless runtime: the Core one, which can be
 * made anew after its object is destroyed, and the util one, which cannot. Both are driven through
 * small subclasses defined here, and the logged messages are compared word for word.
 */
#include "foundation/core/CoreSingleton.h"

#include <gtest/gtest.h>

#include "foundation/core/TestLogCapture.h"
#include "foundation/core/UtilSingleton.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/SceneManager.h"

namespace Harrowind::Utilities::Testing {
namespace {

class Tester : public Core::Singleton<Tester> {
 public:
  int inits = 0;
  // Counts the runs, then calls the base so that the initialised flag is set; without that call
  // every access would raise the count.
  void Init() override {
    ++inits;
    Core::Singleton<Tester>::Init();
  }
};

class Keeper : public module::util::Singleton<Keeper> {};

class ComponentSingletons : public ::testing::Test {
 protected:
  Engine::HeadlessRuntime runtime;
  TestLogCapture log;
};

TEST_F(ComponentSingletons, CoreCreatesInitialisesOnceAndDropsDuplicates) {
  Tester* made = Tester::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name, "Harrowind.Utilities.Testing.Tester (Singleton)");
  EXPECT_TRUE(log.Has("[Singleton] An instance of Harrowind.Utilities.Testing.Tester is needed in the scene, so "
                      "'Harrowind.Utilities.Testing.Tester (Singleton) (GameObject)' was created.",
                      Engine::LogType::Log));
  EXPECT_EQ(Tester::Instance(), made);
  EXPECT_EQ(made->inits, 1);
  EXPECT_TRUE(Tester::Initialized());

  // Held as a Ref, which turns false when the object is destroyed; a raw pointer would dangle.
  const Engine::Ref<Engine::GameObject> duplicate = Engine::GameObject::Create("Duplicate");
  duplicate->AddComponent<Tester>();
  runtime.RunFrames(1);
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(Tester::Instance(), made);

  // This time the held instance itself goes, which clears the flag, so the next access builds and
  // initialises a new one.
  Engine::Object::Destroy(made->gameObject());
  runtime.RunFrames(1);
  EXPECT_FALSE(Tester::Initialized());
  Tester* fresh = Tester::Instance();
  ASSERT_NE(fresh, nullptr);
  // The counter belongs to the instance, so the new one starts from 0 and reaches 1.
  EXPECT_EQ(fresh->inits, 1);
}

TEST_F(ComponentSingletons, CoreGivesNothingAfterQuit) {
  Tester::Instance();
  runtime.Quit();
  // After quit the accessor still returns an instance that is alive; it gives null only once that
  // instance is gone.
  Engine::Object::DestroyImmediate(Tester::Instance()->gameObject());
  EXPECT_EQ(Tester::Instance(), nullptr);
  EXPECT_TRUE(log.Has("[Singleton] Instance 'Harrowind.Utilities.Testing.Tester' already destroyed on application "
                      "quit. Won't create again - returning null.",
                      Engine::LogType::Warning));
}

TEST_F(ComponentSingletons, UtilIsKeptAndEndsForGoodWithAnyDestroy) {
  // The scene is built empty, so a Keeper found after the load can only be the one carried over.
  Engine::SceneManager::Register("Next", [](Engine::Scene&) {});
  Keeper* made = Keeper::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name, "Harrowind.Utilities.Testing.Keeper (Singleton)");
  Engine::SceneManager::LoadScene("Next");
  runtime.RunFrames(1);
  EXPECT_EQ(Keeper::Instance(), made);

  made->DestroySelf();
  runtime.RunFrames(1);
  // No quit took place: the destruction alone ends this singleton, unlike Tester above.
  EXPECT_EQ(Keeper::Instance(), nullptr);
  EXPECT_TRUE(log.Has("[Singleton] Instance 'Harrowind.Utilities.Testing.Keeper' already destroyed. Returning null.",
                      Engine::LogType::Warning));
}

}  // namespace
}  // namespace Harrowind::Utilities::Testing
