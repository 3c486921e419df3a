#include "platform/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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

}  // namespace
}  // namespace Engine::Sdl
