/*
 * Checks the sound and music components against a null audio device that records the voices it is
 * asked to play. Tests name a clip, trigger a component and read back the last file requested, or
 * count voices to prove silence. Where a session hub is started, its preferences act as the sound
 * and music switches. Frames are run after objects are built so that their Start methods take
 * effect.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/audio/AudioDevice.h"
#include "session/hub/SessionTestSupport.h"
#include "session/player/Preferences.h"
#include "platform/engine/Templates.h"
#include "ui/framework/presentation/BackgroundAudioTrack.h"
#include "ui/framework/presentation/SimpleMusicManager.h"
#include "ui/framework/presentation/SoundController.h"

namespace {

class AudioComponentsTest : public SessionTest {
 protected:
  // The engine is given a pointer to the fixture's own device, so the destructor detaches it
  // before that member is destroyed.
  AudioComponentsTest() { Engine::SetAudioDevice(&device); }
  ~AudioComponentsTest() override { Engine::SetAudioDevice(nullptr); }

  // The file is the name plus ".wav", which lets a test recognise a clip by its recorded request.
  static SoundController::Clip Clip(const std::string& name) {
    return Engine::AudioClip::Create(name, 0.1f, name + ".wav");
  }
  // An empty string means that nothing has been played yet.
  std::string LastPlayed() const { return device.Voices().empty() ? "" : device.Voices().back().request.file; }

  Engine::NullAudioDevice device;
};

TEST_F(AudioComponentsTest, SoundKindsPlayTheirClipsOnTheGivenOrOwnSource) {
  GameData* hub = StartHub();
  ASSERT_NE(hub, nullptr);
  Engine::GameObject* owner = Engine::GameObject::Create("Sounds");
  auto* own = owner->AddComponent<Engine::AudioSource>();
  auto* sounds = owner->AddComponent<SoundController>();
  sounds->coinAddClip = Clip("coinAdd");
  sounds->mordquillHitClip = Clip("hit");
  runtime.RunFrames(1);
  ASSERT_EQ(sounds->audioSource.get(), own) << "taken from its object at start";

  auto* other = Engine::GameObject::Create("Other")->AddComponent<Engine::AudioSource>();
  // The sound is heard on the source passed in; the controller's own source receives the clip but
  // stays silent.
  sounds->PlaySoundFX(SoundController::AudioType::CoinAdd, other);
  EXPECT_EQ(LastPlayed(), "coinAdd.wav");
  EXPECT_EQ(own->clip, sounds->coinAddClip) << "its own source takes the clip too";
  EXPECT_FALSE(own->isPlaying());
  // None plays whatever the source holds; a kind without a clip plays silence.
  sounds->PlaySoundFX(SoundController::AudioType::None);
  EXPECT_TRUE(own->isPlaying());
  sounds->PlaySoundFX(SoundController::AudioType::Firework);
  EXPECT_EQ(own->clip, nullptr);

  hub->preferences->SetIsSFXEnabled(false);
  // With sound effects off, neither way of playing may add a voice, so the count must stay the
  // same.
  const size_t before = device.Voices().size();
  sounds->PlaySoundFX(SoundController::AudioType::MordquillHit);
  sounds->CreateTimedAudioClip(Clip("shot"), 0.5f);
  EXPECT_EQ(device.Voices().size(), before);
}

// With no hub there are no preferences to ask, and the shot still plays at the volume given.
TEST_F(AudioComponentsTest, AOneShotWithoutASessionHubPlaysAtItsVolume) {
  auto* sounds = Engine::GameObject::Create("Sounds")->AddComponent<SoundController>();
  sounds->CreateTimedAudioClip(Clip("shot"), 0.5f);
  ASSERT_EQ(LastPlayed(), "shot.wav");
  EXPECT_FLOAT_EQ(device.Voices().back().request.volume, 0.5f);
}

TEST_F(AudioComponentsTest, AMusicTrackFollowsTheMusicSwitchAtOnce) {
  GameData* hub = StartHub();
  ASSERT_NE(hub, nullptr);
  Engine::GameObject* object = Engine::GameObject::Create("Music");
  auto* source = object->AddComponent<Engine::AudioSource>();
  source->clip = Clip("menu");
  source->SetLoop(true);
  object->AddComponent<BackgroundAudioTrack>();
  runtime.RunFrames(1);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip->name(), "menu") << "no candidates: the source keeps its clip";
  // No frame is run between the switch and the checks: the track must react inside the setter's
  // notification, not in a later update.
  hub->preferences->SetIsMusicEnabled(false);
  EXPECT_FALSE(source->enabled());
  EXPECT_FALSE(source->isPlaying());
  // Sound effects do not govern a music track.
  hub->preferences->SetIsSFXEnabled(false);
  hub->preferences->SetIsMusicEnabled(true);
  EXPECT_TRUE(source->enabled());
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioComponentsTest, TracksPickByLevelKind) {
  // A plain local object is enough, because choosing a clip by level type reads only the track's
  // own fields.
  BackgroundAudioTrack track;
  const auto calm = Clip("calm");
  const auto boss = Clip("boss");
  // One clip per entry makes the random pick predictable.
  track.clips = {GameAudioClips{ELevelType::Collect, {calm}}, GameAudioClips{ELevelType::Mud, {Clip("mud")}}};
  EXPECT_EQ(track.AssaignAudioClip(ELevelType::BossAttack), nullptr) << "no boss entry, no clip";
  // Only the first non-boss entry is used, whatever the level's own type.
  EXPECT_EQ(track.AssaignAudioClip(ELevelType::Mud), calm);
  // Placed at the front to show that a non-boss level passes over the boss entry and still reaches
  // "calm".
  track.clips.insert(track.clips.begin(), GameAudioClips{ELevelType::BossAttack, {boss}});
  EXPECT_EQ(track.AssaignAudioClip(ELevelType::BossAttack), boss);
  EXPECT_EQ(track.AssaignAudioClip(ELevelType::Collect), calm);
  // The mini-game clip wins even though a boss entry matches.
  track.isMiniGame = true;
  track.mingameClip = Clip("mini");
  EXPECT_EQ(track.AssaignAudioClip(ELevelType::BossAttack), track.mingameClip);
}

TEST_F(AudioComponentsTest, SimpleMusicManagerTakesTheMusicSwitchOnceAndFeedsTheFader) {
  GameData* hub = StartHub();
  ASSERT_NE(hub, nullptr);
  // Registered under a name, because the managers find their track by the musicTrack string.
  Engine::Templates::Register("TestMusicTrack", [] {
    auto* go = Engine::GameObject::Create("Track");
    go->AddComponent<Engine::AudioSource>();
    return go;
  });
  // Must come before the frame below, in which the managers start and read the switch.
  hub->preferences->SetIsMusicEnabled(false);
  Engine::GameObject* owner = Engine::GameObject::Create("Music");
  auto* fader = owner->AddComponent<MusicContainer>();
  owner->AddComponent<SimpleMusicManager>()->musicTrack = "TestMusicTrack";
  // A manager without a MusicContainer beside it has to get through its start as well.
  Engine::GameObject* bare = Engine::GameObject::Create("NoFader");
  bare->AddComponent<SimpleMusicManager>()->musicTrack = "TestMusicTrack";
  runtime.RunFrames(1);
  ASSERT_NE(fader->source.get(), nullptr);
  EXPECT_FALSE(fader->source->enabled());
  // Not followed later.
  hub->preferences->SetIsMusicEnabled(true);
  runtime.RunFrames(1);
  EXPECT_FALSE(fader->source->enabled());
}

}  // namespace
