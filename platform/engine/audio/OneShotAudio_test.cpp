#include "platform/engine/audio/OneShotAudio.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioSource.h"

namespace Engine {
namespace {

struct Shots {
  HeadlessRuntime runtime{0.1f};
  NullAudioDevice device;
  std::shared_ptr<const AudioClip> clip = AudioClip::Create("Pop", 0.25f, "/sounds/pop.wav");

  Shots() { SetAudioDevice(&device); }
  ~Shots() { SetAudioDevice(nullptr); }

  GameObject* Play(const Vector3& at = {}) {
    PlayClipAtPoint(clip, at);
    return GameObject::Find("One shot audio");
  }
};

// A shot is made in a finished one's storage: the new one must not be told from a fresh object,
// and what still points at the old one must keep reading it as gone.
TEST(OneShotAudio, AShotMadeAfterAFinishedOneIsANewObject) {
  Shots s;
  GameObject* first = s.Play({1.0f, 2.0f, 0.0f});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform()->position(), (Vector3{1.0f, 2.0f, 0.0f}));
  const Ref<GameObject> oldObject(first);
  const Ref<AudioSource> oldSource(first->GetComponent<AudioSource>());
  const int32_t oldId = first->GetInstanceID();
  int destroyed = 0;
  first->AddDestroyCallback([&] { ++destroyed; });
  s.runtime.RunFrames(3);
  EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(oldObject);

  // Built after the old object's last frame; a later object is listed after it.
  GameObject* marker = GameObject::Create("Marker");
  GameObject* second = s.Play();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(oldObject) << "a reference to the finished shot stays dead";
  EXPECT_FALSE(oldSource);
  EXPECT_GT(second->GetInstanceID(), marker->GetInstanceID());
  EXPECT_NE(second->GetInstanceID(), oldId);
  EXPECT_EQ(second->transform()->position(), (Vector3{}));
  auto* source = second->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(second->components().size(), 2u);
  const auto roots = marker->scene().GetRootGameObjects();
  ASSERT_GE(roots.size(), 2u);
  EXPECT_EQ(roots[roots.size() - 2], marker);
  EXPECT_EQ(roots.back(), second);
  EXPECT_EQ(Object::FindObjectOfType<AudioSource>(), source);

  // Its own end comes at its own clip's length, and the next one is whole again.
  const Ref<GameObject> secondRef(second);
  s.runtime.RunFrames(3);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(Object::FindObjectOfType<AudioSource>(), nullptr);
  for (int i = 0; i < 3; ++i) PlayClipAtPoint(s.clip, {});
  EXPECT_EQ(Object::FindObjectsOfType<AudioSource>().size(), 3u);
  EXPECT_EQ(s.device.Voices().size(), 5u);
  s.runtime.RunFrames(3);
  EXPECT_EQ(Object::FindObjectsOfType<AudioSource>().size(), 0u);
}

}  // namespace
}  // namespace Engine
