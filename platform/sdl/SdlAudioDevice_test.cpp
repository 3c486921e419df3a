#include "platform/sdl/SdlAudioDevice.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/sdl/MixLimiter.h"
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

// The limiter over summed samples: what would pass full scale comes out under the ceiling at
// once, quiet frames keep their level, and the gain comes back after a loud burst.
TEST(MixLimiter, KeepsTheSumUnderFullScaleAndQuietPassagesAsTheyAre) {
  MixLimiter limiter(1000, 0.05f);
  struct Case {
    float left, right;
  };
  for (const Case c : {Case{0.2f, -0.3f}, Case{0.5f, 0.5f}, Case{-0.9f, 0.1f}}) {
    float frame[2] = {c.left, c.right};
    limiter.Process(frame, 1, 2);
    EXPECT_FLOAT_EQ(frame[0], c.left);
    EXPECT_FLOAT_EQ(frame[1], c.right);
  }
  // A burst of sums up to three times full scale, on either channel and either sign.
  std::vector<float> burst;
  for (int i = 0; i < 200; ++i) {
    burst.push_back(std::sin(static_cast<float>(i) * 0.3f) * 3.0f);
    burst.push_back(i % 2 == 0 ? 1.4f : -2.2f);
  }
  limiter.Process(burst.data(), burst.size() / 2, 2);
  for (const float sample : burst) EXPECT_LE(std::fabs(sample), MixLimiter::kCeiling + 1e-6f);
  EXPECT_LT(limiter.gain(), 0.5f);
  // A second of quiet afterwards: the gain back to (nearly) 1, the quiet level kept.
  std::vector<float> quiet(2000, 0.25f);
  limiter.Process(quiet.data(), 1000, 2);
  EXPECT_NEAR(quiet.back(), 0.25f, 0.001f);
  float broken[2] = {std::nanf(""), 0.5f};
  limiter.Process(broken, 1, 2);
  EXPECT_EQ(broken[0], 0.0f);
  EXPECT_EQ(broken[1], 0.0f);
}

// The win as it sounds: the level music with the win's jingles, its stars and two fireworks on
// top, all at full volume, mixed by the device into SDL's file output; no sample of the mix
// reaches full scale, and the mix is still loud.
TEST(SdlAudioDevice, TheWinsSoundsMixWithoutClipping) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string driver = before != nullptr ? before : "";
  const auto folder = std::filesystem::temp_directory_path() / "sdl_audio_mix_test";
  std::filesystem::create_directories(folder);
  const std::string output = (folder / "mix.raw").string();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  {
    SdlLibraries libraries;
    SdlAudioDevice device;
    if (device.ok()) {
      Mix_QuerySpec(&frequency, &format, &channels);
      const std::filesystem::path audio = std::filesystem::path(Application::dataPath()) / "Audio";
      for (const char* clip : {"Music/LevelLoop", "Level/gameWinSound", "Level/youWinSound", "Level/partyTimeSound",
                               "Level/earnedStar1Snd", "Level/uiFlyStarSnd", "Sfx/fireWorkclip", "Sfx/fireWorkclip",
                               "Level/powerSoundTNTExplode"})
        EXPECT_NE(device.Play({(audio / (std::string(clip) + ".wav")).string(), 1.0f}), 0) << clip;
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    }
  }
  if (driver.empty()) unsetenv("SDL_AUDIODRIVER");
  else setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
  unsetenv("SDL_DISKAUDIOFILE");
  if (frequency == 0) {
    std::filesystem::remove_all(folder);
    GTEST_SKIP() << "no file output for sound here";
  }
  ASSERT_EQ(format, AUDIO_F32SYS) << "the mix is not summed in float";
  std::ifstream in(output, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  std::filesystem::remove_all(folder);
  ASSERT_GT(samples.size(), static_cast<size_t>(frequency * channels / 2)) << "half a second of the mix at least";
  size_t full = 0;
  float loudest = 0.0f;
  for (const float sample : samples) {
    full += std::fabs(sample) >= 1.0f ? 1 : 0;
    loudest = std::max(loudest, std::fabs(sample));
  }
  EXPECT_EQ(full, 0u) << "samples at full scale: the mix clips";
  EXPECT_GT(loudest, 0.8f) << "the win's sounds are missing from the mix";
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

// The mix runs at the rate and in the channels of every sound the game has, so a decoded sound is
// held at twice its file (float for 16 bits), neither resampled nor spread over more channels: a
// mix of 44.1 kHz stereo held each at eight times, some 25 MB for the two music loops alone. A
// sound added at another rate or in stereo would be cut down to the mix's.
TEST(SdlAudioDevice, TheMixRunsInTheFormatOfTheGamesSounds) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SdlLibraries libraries;
  SdlAudioDevice device;
  if (!device.ok()) GTEST_SKIP() << "no audio output here";
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
  EXPECT_EQ(format, AUDIO_F32SYS);
  const std::filesystem::path audio = std::filesystem::path(Application::dataPath()) / "Audio";
  size_t sounds = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(audio)) {
    if (entry.path().extension() != ".wav") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t fmt = bytes.find("fmt ");
    ASSERT_TRUE(fmt != std::string::npos && fmt + 16 <= bytes.size()) << entry.path();
    uint16_t fileChannels = 0;
    uint32_t fileRate = 0;
    std::memcpy(&fileChannels, bytes.data() + fmt + 10, sizeof fileChannels);
    std::memcpy(&fileRate, bytes.data() + fmt + 12, sizeof fileRate);
    EXPECT_EQ(static_cast<int>(fileRate), frequency) << entry.path();
    EXPECT_EQ(static_cast<int>(fileChannels), channels) << entry.path();
    ++sounds;
  }
  EXPECT_GT(sounds, 50u) << "the game's sounds were not found under " << audio;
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
