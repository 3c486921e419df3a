/*
 * Exercises the service registry, the parenting helper and the scene-name wrapper on a headless
 * engine. Tests that touch engine objects build their HeadlessRuntime first: the registry is
 * static, and a new engine run is what empties it, so bindings of one test do not reach the next.
 * Binding errors and failed lookups are logged rather than thrown, so a TestLogCapture stands
 * beside the runtime and the tests read the exact messages from it. The small component classes at
 * the top differ just in which id they declare or inherit.
 */
#include "foundation/diagnostics/ServiceLocator.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/core/TestLogCapture.h"
#include "foundation/diagnostics/CorvaneObjectUtility.h"
#include "foundation/diagnostics/SceneField.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/SceneManager.h"

namespace Harrowind::Core {
namespace {

using Utilities::Testing::TestLogCapture;

class AudioService : public Engine::MonoBehaviour {
 public:
  static constexpr ServiceAttribute Service{"audio"};
  int volume = 3;
  // Copies the whole component, volume included; the template test sees the copied volume on its
  // clone.
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<AudioService>(*this); }
};
// Declares nothing: it has its base's id.
class LoudAudioService : public AudioService {};
// Another class under the same id.
class MusicService : public Engine::MonoBehaviour {
 public:
  static constexpr ServiceAttribute Service{"audio"};
};
class Unmarked : public Engine::MonoBehaviour {};

// Gives each component an object of its own. The name matters where ToString is checked, since its
// output lists the object's name next to the class.
template <typename T>
T* Make(const std::string& name) {
  return Engine::GameObject::Create(name)->AddComponent<T>();
}

TEST(ServiceLocator, BindsOnceUnderTheDeclaredId) {
  Engine::HeadlessRuntime runtime;
  TestLogCapture log;
  EXPECT_EQ(ServiceLocator::GetServiceID<AudioService>(), "audio");
  // T::Service is found by ordinary static member lookup, so a derived class resolves to the
  // declaration in its base.
  EXPECT_EQ(ServiceLocator::GetServiceID<LoudAudioService>(), "audio");
  // With no Service member the DeclaresService concept fails, and GetServiceID takes its other
  // branch and returns an empty string.
  EXPECT_EQ(ServiceLocator::GetServiceID<Unmarked>(), "");

  auto* audio = Make<AudioService>("Audio");
  ServiceLocator::Bind(audio);
  // The id is taken by now: the second bind is logged as an error and the first service stays, as
  // the Get below confirms.
  ServiceLocator::Bind(Make<MusicService>("Music"));
  EXPECT_TRUE(log.Has("ServiceLocator already contains Harrowind.Core.MusicService", Engine::LogType::Error));
  EXPECT_EQ(ServiceLocator::Get<AudioService>(), audio);
  EXPECT_TRUE(ServiceLocator::Has<AudioService>());
  // The count of 1 shows that the refused bind left no entry behind.
  EXPECT_EQ(ServiceLocator::ToString(), "ServiceLocator: 1 Services\naudio - Audio (Harrowind.Core.AudioService)\n");

  // The type is spelled out because nullptr alone gives the compiler nothing to deduce T from.
  ServiceLocator::Bind<AudioService>(nullptr);
  EXPECT_TRUE(log.Has("Cannot bind an empty service object.", Engine::LogType::Error));
  ServiceLocator::Bind(Make<Unmarked>("Plain"));
  EXPECT_TRUE(log.Has("Harrowind.Core.Unmarked is not a valid Service object. Did you add the ServiceAttribute to it?",
                      Engine::LogType::Error));
}

TEST(ServiceLocator, LookupsThatFindNothingLogAndAnswerNothing) {
  Engine::HeadlessRuntime runtime;
  TestLogCapture log;
  EXPECT_EQ(ServiceLocator::Get<Unmarked>(), nullptr);  // the empty id
  EXPECT_TRUE(log.Has("ServiceLocator does not contain a service with the type of: Harrowind.Core.Unmarked",
                      Engine::LogType::Error));
  // Has asks only whether the id is present, not which class is stored. Once the MusicService
  // below is bound, Has would be true for AudioService too, although Get returns null for it.
  EXPECT_FALSE(ServiceLocator::Has<AudioService>());

  // Another class stored under the id is no cast: nothing comes back, and the log names both.
  ServiceLocator::Bind(Make<MusicService>("Music"));
  EXPECT_EQ(ServiceLocator::Get<AudioService>(), nullptr);
  EXPECT_TRUE(log.Has("ServiceLocator holds a Harrowind.Core.MusicService under \"audio\", not a Harrowind.Core.AudioService",
                      Engine::LogType::Error));
  // The failed Get left the entry in place, and the same stored component is returned when the
  // class asked for matches.
  EXPECT_NE(ServiceLocator::Get<MusicService>(), nullptr);
}

TEST(ServiceLocator, TemplatesAreClonedUnderTheOneLocator) {
  Engine::HeadlessRuntime runtime;
  TestLogCapture log;
  // BindPrefab needs a locator to put the clone under; without one it logs an error and binds
  // nothing.
  auto* locator = Make<ServiceLocator>("Locator");
  ASSERT_EQ(ServiceLocator::instance(), locator);

  auto* prefab = Make<AudioService>("AudioPrefab");
  // Both values differ from their defaults so that the checks can tell what is copied: the volume
  // of 9 must reach the clone, while the local position must not.
  prefab->volume = 9;
  prefab->transform()->SetLocalPosition({4, 5, 0});
  ServiceLocator::BindPrefab(prefab);
  AudioService* bound = ServiceLocator::Get<AudioService>();
  ASSERT_NE(bound, nullptr);
  EXPECT_NE(bound, prefab);
  EXPECT_EQ(bound->volume, 9);
  EXPECT_EQ(bound->transform()->parent(), locator->transform());
  // The clone sits at the locator's origin, not at the template's x of 4.
  EXPECT_EQ(bound->transform()->localPosition().x, 0.0f);

  // A later scene's locator goes; the first and its services stay.
  Engine::SceneManager::Register("Later", [](Engine::Scene&) { Make<ServiceLocator>("Second Locator"); });
  Engine::SceneManager::LoadScene("Later");
  // The scene load and the removal of the second locator get these frames to take effect before
  // the checks.
  runtime.RunFrames(2);
  EXPECT_EQ(ServiceLocator::instance(), locator);
  EXPECT_EQ(Engine::Object::FindObjectsOfType<ServiceLocator>().size(), 1u);
  EXPECT_EQ(ServiceLocator::Get<AudioService>(), bound);
}

// The parent is moved, turned and scaled so that world and local values differ. With the parent
// turned by 30 degrees, a world rotation of 0 means a local one of -30.
TEST(CorvaneObjectUtility, ParentingFallsBackToOriginIdentityAndUnitScale) {
  Engine::HeadlessRuntime runtime;
  auto* parent = Engine::GameObject::Create("Parent")->transform();
  parent->SetPosition({10, 20, 0});
  parent->SetLocalRotation(30.0f);
  parent->SetLocalScale({2, 2, 1});
  auto* child = Engine::GameObject::Create("Child")->transform();
  child->SetPosition({-3, 7, 0});
  child->SetLocalScale({5, 5, 5});

  CorvaneObjectUtility::SetParent(child, parent);
  EXPECT_EQ(child->parent(), parent);
  // Local origin under a parent at (10, 20) gives that same point in the world; the child's former
  // (-3, 7) is dropped.
  EXPECT_EQ(child->position().x, 10.0f);
  EXPECT_EQ(child->position().y, 20.0f);
  EXPECT_NEAR(child->rotation(), 0.0f, 1e-4f);  // identity in the world, not under the parent's turn
  EXPECT_EQ(child->localScale().x, 1.0f);

  CorvaneObjectUtility::SetParent(child->gameObject(), parent, Engine::Vector3{1, 2, 0}, Engine::Vector3{0, 0, 45},
                                  Engine::Vector3{3, 3, 1});
  EXPECT_EQ(child->localPosition().x, 1.0f);
  // The angle given is a world angle: 45, not 30 + 45 = 75. The position and scale beside it are
  // local.
  EXPECT_NEAR(child->rotation(), 45.0f, 1e-3f);
  EXPECT_EQ(child->localScale().y, 3.0f);

  // Without a parent the optional values are not applied.
  Engine::GameObject* loose = CorvaneObjectUtility::Instantiate(child->gameObject(), nullptr, Engine::Vector3{9, 9, 0},
                                                                Engine::Vector3{0, 0, 90}, Engine::Vector3{7, 7, 7});
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->transform()->parent(), nullptr);
  // The source has a local x of 1 and a scale of 3, so 9 and 7 could only come from the arguments.
  EXPECT_NE(loose->transform()->localPosition().x, 9.0f);
  EXPECT_NE(loose->transform()->localScale().x, 7.0f);
}

TEST(SceneField, ConvertsToItsName) {
  const Utilities::SceneField field("WorldMap");
  // Binding to a string reference goes through the implicit conversion, which SceneName must agree
  // with.
  const std::string& name = field;
  EXPECT_EQ(name, "WorldMap");
  EXPECT_EQ(field.SceneName(), "WorldMap");
  EXPECT_EQ(Utilities::SceneField().SceneName(), "");
}

}  // namespace
}  // namespace Harrowind::Core
