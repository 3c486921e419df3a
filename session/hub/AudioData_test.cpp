/*
 * Runs the hub's sound table against a null audio device that records each voice, so a test can
 * tell what sounded from the recorded file names. The fixture installs the device for the length
 * of one test, and the tests move the runtime's clock by hand to reach the ends of delays. Clips
 * are set on the hub's own table, since StartHub supplies the AudioData under test.
 */
#include "session/hub/AudioData.h"

#include <gtest/gtest.h>

#include "platform/engine/audio/AudioDevice.h"
#include "session/hub/SessionTestSupport.h"

namespace {

class AudioDataTest : public SessionTest {
 protected:
  AudioDataTest() { Engine::SetAudioDevice(&device); }
  // The engine must let go of the device here, because the member is destroyed right after this
  // body and before the base fixture's teardown.
  ~AudioDataTest() override { Engine::SetAudioDevice(nullptr); }

  // A clip whose plays the device records by its file name.
  static AudioData::Clip Clip(const std::string& name) { return Engine::AudioClip::Create(name, 0.1f, name + ".wav"); }
  size_t Plays(const std::string& name) const {
    size_t n = 0;
    // Voices are matched by file, so Plays("hit") counts the records for "hit.wav".
    for (const auto& voice : device.Voices()) n += voice.request.file == name + ".wav" ? 1 : 0;
    return n;
  }

  Engine::NullAudioDevice device;
};

TEST_F(AudioDataTest, KindsPlayTheirClips) {
  GameData* hub = StartHub();
  ASSERT_NE(hub, nullptr);
  AudioData& clips = *hub->AudioClips;
  clips.ConfirmSound = Clip("confirm");
  clips.Flower3Sound = Clip("flower3");
  clips.coinAddClip = Clip("coinAdd");
  clips.coinsAppearClip = Clip("coinsAppear");
  clips.habitatItemUnlock = Clip("habitat");
  clips.homingbombRotateClip = Clip("homing");
  clips.messageClose = Clip("close");
  clips.spellBookThrow = Clip("throw");
  clips.cardCreate = Clip("card");

  struct Case {
    EAudioClips kind;
    int32_t index;
    const char* clip;  // what plays; nothing for an empty name
  };
  // Besides plain hits, the table covers a flower index past the end, two kinds that borrow
  // another kind's clip, two silent kinds, a value past the last kind and a field left empty.
  const Case cases[] = {
      {EAudioClips::Audio_Confirm, 0, "confirm"},    {EAudioClips::Audio_FlowerSound, 2, "flower3"},
      {EAudioClips::Audio_FlowerSound, 3, ""},       {EAudioClips::CoinAppear, 0, "coinAdd"},
      {EAudioClips::HomingBombRoate, 0, "habitat"},  {EAudioClips::Messageclose, 0, ""},
      {EAudioClips::SpellbookThrow, 0, ""},          {EAudioClips::CardCreate, 0, "card"},
      {static_cast<EAudioClips>(40), 0, ""},         {EAudioClips::Audio_Cancel, 0, ""},  // an empty field
  };
  for (const Case& c : cases) {
    // The device keeps its records across cases, so each case is judged by the growth in their
    // number.
    const size_t before = device.Voices().size();
    clips.PlaySound(c.kind, c.index);
    const size_t played = device.Voices().size() - before;
    if (*c.clip) {
      ASSERT_EQ(played, 1u) << static_cast<int32_t>(c.kind);
      EXPECT_EQ(device.Voices().back().request.file, std::string(c.clip) + ".wav");
    } else {
      EXPECT_EQ(played, 0u) << static_cast<int32_t>(c.kind);
    }
  }
  // These four clips were set on the table, so their silence shows that no kind in the cases
  // reaches them.
  EXPECT_EQ(Plays("coinsAppear") + Plays("homing") + Plays("close") + Plays("throw"), 0u);
}

TEST_F(AudioDataTest, TheVillainHitPlaysAtMostOncePerHalfSecond) {
  AudioData& clips = *StartHub()->AudioClips;
  clips.mordquillHitClip = Clip("hit");
  clips.PlaySound(EAudioClips::MordquillHit);
  // Only 0.2 of the 0.5 seconds have gone by, so the second request is dropped and the count stays
  // at 1.
  runtime.AdvanceTime(0.2);
  clips.PlaySound(EAudioClips::MordquillHit);
  EXPECT_EQ(Plays("hit"), 1u);
  EXPECT_TRUE(Logged("Mordquill Hit"));

  // The clock now stands at 0.8 seconds, past the first hold. The hit after it starts a new hold,
  // which the next 0.6 seconds outlast, giving three plays in all.
  runtime.AdvanceTime(0.6);
  clips.PlaySound(EAudioClips::MordquillHit);
  runtime.AdvanceTime(0.6);
  clips.PlaySound(EAudioClips::MordquillHit);
  EXPECT_EQ(Plays("hit"), 3u);
}

TEST_F(AudioDataTest, WithSoundEffectsOffNothingPlaysNotEvenDelayedClips) {
  GameData* hub = StartHub();
  AudioData& clips = *hub->AudioClips;
  clips.ButtonSound = Clip("button");
  clips.PlaySoundWithDelay(Clip("late"), 0.5f);
  clips.PlaySoundWithDelay(Clip("early"), 0.1f);
  runtime.AdvanceTime(0.2);
  EXPECT_EQ(Plays("early"), 1u);

  // At 0.2 seconds "early" has sounded and "late" is still waiting. Its delay ends at 0.5 with
  // effects already off, so it must stay silent.
  hub->preferences->SetIsSFXEnabled(false);
  runtime.AdvanceTime(0.5);
  clips.PlaySound(EAudioClips::Audio_Button);
  clips.PlaySound(Clip("direct"));
  EXPECT_EQ(Plays("late") + Plays("button") + Plays("direct"), 0u);
}

TEST_F(AudioDataTest, AOneShotSourceIsDiscardedOnceItsClipHasPlayed) {
  AudioData& clips = *StartHub()->AudioClips;
  clips.PlaySound(Clip("shot"));
  EXPECT_NE(Engine::GameObject::Find("One shot audio"), nullptr);
  // The clip lasts 0.1 seconds, so 0.3 leaves time for it to end and for its object to be removed.
  runtime.AdvanceTime(0.3);
  EXPECT_EQ(Engine::GameObject::Find("One shot audio"), nullptr);
}

}  // namespace
