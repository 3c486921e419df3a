/*
 * Checks play timing, device calls and clip lengths without a sound card. The source tests install
 * a recording device, advance a headless runtime frame by frame and compare the source's state,
 * its stop notices and what the device was asked to do. The clip tests write small sound files to
 * disk and run the header readers and the cached lookup over them. Device and data path are
 * process-wide, so a test that replaces one puts it back.
 */
#include "platform/engine/audio/AudioSource.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/audio/AudioListener.h"

namespace Engine {
namespace {

struct Speaker {
  // Declared first so that it is destroyed last: by then the destructor has restored the null
  // device, and teardown cannot reach the `device` member after its end.
  HeadlessRuntime runtime{0.1f};
  NullAudioDevice device;
  AudioSource* source = nullptr;
  int stops = 0;

  Speaker() {
    SetAudioDevice(&device);
    source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->stopped.Add([this](AudioSource*) { ++stops; });
  }
  ~Speaker() { SetAudioDevice(nullptr); }
};

TEST(AudioSource, StopNoticeWhenANonLoopingClipEnds) {
  Speaker s;
  s.source->clip = AudioClip::Create("Pop", 0.35f, "/sounds/pop.wav");
  s.source->Play();
  ASSERT_EQ(s.device.Voices().size(), 1u);
  EXPECT_EQ(s.device.Voices()[0].request.file, "/sounds/pop.wav");
  EXPECT_TRUE(s.source->isPlaying());
  // Frames are 0.1 s long: three make 0.3 s, short of 0.35 s, and the fourth reaches 0.4 s and
  // ends the clip.
  s.runtime.RunFrames(3);
  EXPECT_TRUE(s.source->isPlaying());
  EXPECT_NEAR(s.source->time(), 0.3f, 1e-4f);
  s.runtime.RunFrames(1);
  EXPECT_FALSE(s.source->isPlaying());
  EXPECT_EQ(s.stops, 1);
  // The null device never ends a voice by itself, so this shows that Update stopped it.
  EXPECT_FALSE(s.device.IsPlaying(s.device.Voices()[0].id));

  // Stop gives no notice; pause holds the time; a loop never ends.
  s.source->Play();
  s.source->Stop();
  s.runtime.RunFrames(5);
  EXPECT_EQ(s.stops, 1);
  s.source->Play();
  s.source->Pause();
  s.runtime.RunFrames(5);
  EXPECT_FALSE(s.source->isPlaying());
  EXPECT_EQ(s.source->time(), 0.0f);
  s.source->UnPause();
  s.runtime.RunFrames(4);
  EXPECT_EQ(s.stops, 2);
  s.source->SetLoop(true);
  s.source->Play();
  // Ten frames are 1.0 s, more than two rounds of the 0.35 s clip, so the time has to wrap.
  s.runtime.RunFrames(10);
  EXPECT_TRUE(s.source->isPlaying());
  EXPECT_EQ(s.stops, 2);
  // Disabling stops it quietly.
  s.source->SetEnabled(false);
  EXPECT_FALSE(s.source->isPlaying());
  EXPECT_EQ(s.stops, 2);
}

TEST(AudioSource, OneShotsListenerAndVolume) {
  Speaker s;
  s.source->SetVolume(0.5f);
  s.source->PlayOneShot(AudioClip::Create("Ding", 0.15f, "/sounds/ding.ogg"), 0.5f);
  EXPECT_TRUE(s.source->isPlaying());
  EXPECT_EQ(s.source->clip, nullptr);
  ASSERT_EQ(s.device.Voices().size(), 1u);
  EXPECT_FLOAT_EQ(s.device.Voices()[0].request.volume, 0.25f);
  // The shot's 0.15 s fall to 0.05 s and then below zero, which removes it on the second frame.
  s.runtime.RunFrames(2);
  EXPECT_FALSE(s.source->isPlaying());
  EXPECT_EQ(s.stops, 0);  // one-shots give no notice

  s.source->clip = AudioClip::Create("Quiet", 0.2f);  // no file: keeps time, sounds nothing
  s.source->Play();
  EXPECT_EQ(s.device.Voices().size(), 1u);
  AudioListener::SetPause(true);
  // 0.5 s pass for a 0.2 s clip, which still plays afterwards because the listener's pause makes
  // Update return before counting.
  s.runtime.RunFrames(5);
  EXPECT_TRUE(s.source->isPlaying());
  AudioListener::SetPause(false);
  s.runtime.RunFrames(2);
  EXPECT_EQ(s.stops, 1);

  AudioListener::SetVolume(3.0f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_FLOAT_EQ(s.device.MasterVolume(), 1.0f);
  s.source->SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(s.source->volume(), 0.0f);
}

// Numbers are copied in host order, which matches the reader on a little-endian machine. 11025
// stereo samples of 2 bytes make 44100 bytes, and 22050 Hz needs 88200 bytes a second: 0.5 s.
void WriteWav(const std::filesystem::path& path, uint32_t sampleRate, uint16_t channels, uint32_t samples) {
  std::ofstream out(path, std::ios::binary);
  const auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t data = samples * channels * 2;
  out.write("RIFF", 4);
  u32(36 + 8 + data + 12);
  out.write("WAVE", 4);
  out.write("LIST", 4);  // a chunk the reader must step over
  u32(4);
  out.write("INFO", 4);
  out.write("fmt ", 4);
  u32(16);
  u16(1);
  u16(channels);
  u32(sampleRate);
  u32(sampleRate * channels * 2);
  u16(static_cast<uint16_t>(channels * 2));
  u16(16);
  out.write("data", 4);
  u32(data);
  out.write(std::string(data, '\0').data(), data);
}

// The stand-in device answers for a voice by its number: each change reaches that voice only,
// and a number it never gave out finds none.
TEST(NullAudioDevice, EachVoiceAnswersForItself) {
  NullAudioDevice device;
  std::vector<AudioVoice> voices;
  for (int i = 0; i < 5; ++i) voices.push_back(device.Play(AudioPlayRequest{}));
  device.Stop(voices[1]);
  device.Pause(voices[3]);
  device.SetVolume(voices[4], 0.25f);
  // Index 1 was stopped and index 3 paused; a paused voice counts as not playing.
  const bool playing[] = {true, false, true, false, true};
  for (size_t i = 0; i < voices.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(device.IsPlaying(voices[i]), playing[i]);
    EXPECT_EQ(device.Voices()[i].id, voices[i]);
  }
  EXPECT_EQ(device.Voices()[4].request.volume, 0.25f);
  EXPECT_EQ(device.Voices()[0].request.volume, AudioPlayRequest{}.volume);
  // The five voices are numbered 1 to 5, so 0, -1 and 6 lie just outside both ends of the range.
  for (AudioVoice unknown : {AudioVoice{0}, AudioVoice{-1}, voices.back() + 1}) {
    EXPECT_FALSE(device.IsPlaying(unknown));
    device.Stop(unknown);  // nothing to stop, nothing breaks
  }
}

// A RIFF file of the given chunks (name and body; an odd body takes its padding byte).
std::string Riff(const std::vector<std::pair<std::string, std::string>>& chunks) {
  std::string body = "WAVE";
  const auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  for (const auto& [name, bytes] : chunks) {
    // The size field gives the body without its padding byte, so a reader that ignored the padding
    // would land one byte early on the next chunk.
    body += name + u32(static_cast<uint32_t>(bytes.size())) + bytes;
    if (bytes.size() % 2 == 1) body += '\0';
  }
  return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

TEST(AudioClip, WavLengthWalksTheChunksWhereverTheyLie) {
  const auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  // The explicit lengths keep the zero bytes; built from a plain literal, the string would end at
  // the first one.
  const std::string fmt = std::string("\x01\x00\x02\x00", 4) + u32(22050) + u32(88200) + std::string("\x04\x00\x10\x00", 4);
  const std::string samples(44100, '\0');  // half a second at 88200 bytes a second
  // In the second case "fmt " starts at 12 + 8 + 4999 + 1 = 5020, beyond the 4096 bytes read at
  // once, so it takes a separate read. The cut-off file keeps 10 of the 16 format bytes.
  const struct {
    const char* what;
    std::string file;
    std::optional<float> length;
  } cases[] = {
      {"plain", Riff({{"fmt ", fmt}, {"data", samples}}), 0.5f},
      {"odd chunk past the first kilobytes", Riff({{"LIST", std::string(4999, 'x')}, {"fmt ", fmt}, {"data", samples}}), 0.5f},
      {"longer format", Riff({{"fmt ", fmt + std::string(2, '\0')}, {"data", samples}}), 0.5f},
      {"samples before the format", Riff({{"data", samples}, {"fmt ", fmt}}), std::nullopt},
      {"format too short", Riff({{"fmt ", fmt.substr(0, 14)}, {"data", samples}}), std::nullopt},
      {"format cut off", Riff({{"fmt ", fmt}}).substr(0, 30), std::nullopt},
      {"no samples", Riff({{"fmt ", fmt}}), std::nullopt},
      {"no wave", "RIFF" + u32(4) + "AVI ", std::nullopt},
      {"empty", "", std::nullopt},
  };
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("dw-wav-" + std::to_string(getpid()) + ".wav");
  for (const auto& c : cases) {
    std::ofstream(file, std::ios::binary) << c.file;
    const auto length = AudioClip::WavLength(file.string());
    EXPECT_EQ(length.has_value(), c.length.has_value()) << c.what;
    if (length && c.length) {
      EXPECT_NEAR(*length, *c.length, 1e-6f) << c.what;
    }
  }
  std::filesystem::remove(file);
  EXPECT_FALSE(AudioClip::WavLength(file.string()));
}

TEST(AudioClip, LengthsFromHeadersAndTheCatalogue) {
  HeadlessRuntime runtime;
  const std::filesystem::path root = std::filesystem::path(Application::persistentDataPath()) / "content";
  std::filesystem::create_directories(root / "Audio" / "Sfx");
  WriteWav(root / "Audio" / "Sfx" / "Beep.wav", 22050, 2, 11025);
  std::ofstream(root / "Audio" / "Broken.ogg") << "not a sound";
  std::ofstream(root / "Audio" / "clips.json") << R"({"Music/Theme": 92.5, "Broken": 1.25})";
  const std::string previous = Application::dataPath();
  // Must come before the first Load, as the catalogue is read once and then kept for the run.
  Application::SetDataPath(root.string());

  const auto beep = AudioClip::Load("Sfx/Beep");
  ASSERT_NE(beep, nullptr);
  EXPECT_NEAR(beep->length(), 0.5f, 1e-6f);
  EXPECT_EQ(std::filesystem::path(beep->file()).filename(), "Beep.wav");
  EXPECT_EQ(AudioClip::Load("Sfx/Beep"), beep);
  const auto theme = AudioClip::Load("Music/Theme");
  ASSERT_NE(theme, nullptr);
  EXPECT_FLOAT_EQ(theme->length(), 92.5f);
  EXPECT_TRUE(theme->file().empty());
  const auto broken = AudioClip::Load("Broken");  // a file the header reader cannot read
  ASSERT_NE(broken, nullptr);
  // Eleven bytes are too few for an Ogg header and the null device knows no length, so the
  // catalogue's value is used.
  EXPECT_FLOAT_EQ(broken->length(), 1.25f);
  EXPECT_EQ(AudioClip::Load("Missing"), nullptr);
  // The path leads to a file that exists, so null comes from the refusal of "..", not from a
  // failed search.
  EXPECT_EQ(AudioClip::Load("../Audio/Sfx/Beep"), nullptr);
  EXPECT_FALSE(AudioClip::WavLength((root / "Audio" / "Broken.ogg").string()));
  EXPECT_FALSE(AudioClip::OggLength((root / "Audio" / "Sfx" / "Beep.wav").string()));

  Application::SetDataPath(previous);
}

}  // namespace
}  // namespace Engine
