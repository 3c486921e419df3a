#include "platform/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/sdl/SdlLibraries.h"

namespace Engine::Sdl {
namespace {

// A mono 16-bit WAV of silence lasting `seconds`.
std::string WriteWav(const std::filesystem::path& path, float seconds) {
  const uint32_t rate = 22050;
  const uint32_t samples = static_cast<uint32_t>(static_cast<float>(rate) * seconds);
  const uint32_t dataBytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (uint32_t i = 0; i < samples; ++i) u16(0);
  return path.string();
}

TEST(SdlAudioDevice, PlaysStopsPausesAndMeasures) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed, unless the run chose one
  SdlLibraries libraries;
  SdlAudioDevice device;
  if (!device.ok()) GTEST_SKIP() << "no audio output here";
  const auto folder = std::filesystem::temp_directory_path() / "sdl_audio_test";
  std::filesystem::create_directories(folder);
  const std::string wav = WriteWav(folder / "tick.wav", 2.0f);

  ASSERT_TRUE(device.FileLength(wav).has_value());
  EXPECT_NEAR(*device.FileLength(wav), 2.0f, 0.05f);
  EXPECT_EQ(device.Play({(folder / "missing.wav").string()}), 0);

  const AudioVoice a = device.Play({wav, 0.5f});
  const AudioVoice b = device.Play({wav, 1.0f, 1.0f, true});
  ASSERT_NE(a, 0);
  ASSERT_NE(b, 0);
  EXPECT_NE(a, b);
  EXPECT_TRUE(device.IsPlaying(a));
  device.Pause(a);
  EXPECT_FALSE(device.IsPlaying(a));
  device.Resume(a);
  EXPECT_TRUE(device.IsPlaying(a));
  device.SetMasterPause(true);
  EXPECT_FALSE(device.IsPlaying(b));
  device.SetMasterPause(false);
  EXPECT_TRUE(device.IsPlaying(b));
  device.Stop(a);
  EXPECT_FALSE(device.IsPlaying(a));
  device.Stop(a);  // again: nothing
  device.SetVolume(a, 0.2f);
  EXPECT_TRUE(device.IsPlaying(b));
  EXPECT_FALSE(device.IsPlaying(12345));
  std::filesystem::remove_all(folder);
}

// Every clip the game's clip list names has its WAV file, its header gives the listed length, and
// it plays on the dummy driver: a run without a sound card keeps going, silent.
TEST(SdlAudioDevice, EveryClipOfTheGamePlaysFromItsFile) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SdlLibraries libraries;
  SdlAudioDevice device;
  if (!device.ok()) GTEST_SKIP() << "no audio output here";
  const std::filesystem::path list = std::filesystem::path(Application::dataPath()) / "Audio" / "clips.json";
  std::ifstream in(list);
  ASSERT_TRUE(in) << list;
  const nlohmann::json clips = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(clips.is_object());
  // The sounds a level plays must be among them.
  for (const char* name : {"Level/swipeGood", "Level/swipeBad", "Level/blockBreakSound", "Level/blockBreakSound_2",
                           "Level/blockBreakSound_5", "Sfx/rocketCreate", "Level/rocketSound",
                           "Level/powerSoundTNTExplode", "Level/clearRubbleSound", "Level/collectItem",
                           "Sfx/boosterRocket", "Level/gameWinSound", "Level/gameLostSound", "Sfx/ButtonSound",
                           "Music/MenuLoop", "Music/LevelLoop"}) {
    EXPECT_TRUE(clips.contains(name)) << name;
  }
  for (const auto& [name, seconds] : clips.items()) {
    const auto clip = AudioClip::Load(name);
    ASSERT_NE(clip, nullptr) << name;
    ASSERT_FALSE(clip->file().empty()) << name << " has no sound file";
    const auto length = AudioClip::WavLength(clip->file());
    ASSERT_TRUE(length.has_value()) << clip->file();
    EXPECT_NEAR(*length, seconds.get<float>(), 0.01f) << name;
    EXPECT_GT(*length, 0.03f) << name;
    const AudioVoice voice = device.Play({clip->file(), 0.5f});
    EXPECT_NE(voice, 0) << name << " does not play";
    device.Stop(voice);
  }
}

// A level's sounds as play goes: the level music looping and the effects of a move, its cascade,
// a power tile made and fired, an obstacle hit, a collected goal, a booster and the win, played
// through audio sources on the dummy driver without a warning or an error.
TEST(SdlAudioDevice, ALevelsSoundsPlayThroughAudioSourcesOnTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Debug::SetConsoleOutput(false);
  SdlLibraries libraries;
  SdlAudioDevice device;
  if (!device.ok()) GTEST_SKIP() << "no audio output here";
  HeadlessRuntime runtime;
  SetAudioDevice(&device);
  std::vector<std::string> problems;
  const auto listener = [&](const std::string& message, const std::string&, LogType type) {
    if (type != LogType::Log) problems.push_back(message);
  };
  const auto token = Application::logMessageReceived.Add(listener);

  auto* source = GameObject::Create("LevelSounds")->AddComponent<AudioSource>();
  source->clip = AudioClip::Load("Music/LevelLoop");
  ASSERT_NE(source->clip, nullptr);
  source->SetLoop(true);
  source->Play();
  const std::vector<std::string> move = {
      "Level/swipeBad",         "Level/swipeGood",           "Level/blockBreakSound", "Level/blockBreakSound_2",
      "Level/blockBreakSound_3", "Sfx/rocketCreate",          "Level/rocketSound",     "Sfx/bigBombCreate",
      "Level/powerSoundTNTExplode", "Level/clearRubbleSound", "Sfx/ObstacleFixedSound", "Level/collectItem",
      "Sfx/boosterRocket",      "Sfx/ButtonSound",           "Level/gameWinSound",    "Sfx/levelfailClip"};
  for (const std::string& name : move) {
    const auto clip = AudioClip::Load(name);
    ASSERT_NE(clip, nullptr) << name;
    source->PlayOneShot(clip);
    runtime.RunFrames(6);
  }
  EXPECT_TRUE(source->isPlaying()) << "the music loops on";
  source->Stop();
  runtime.RunFrames(2);
  SetAudioDevice(nullptr);
  Application::logMessageReceived.Remove(token);
  EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
}

}  // namespace
}  // namespace Engine::Sdl
