#pragma once
// A sound by name: the file it plays from (data/Audio/<name>.wav or .ogg) and its length. The
// length comes from the file's header; clips without a file (or with a header we cannot read) take
// it from the catalogue data/Audio/clips.json ({"name": seconds, ...}), so sounds keep their time
// in runs without audio files.
#include <memory>
#include <optional>
#include <string>

namespace Engine {

class AudioClip {
 public:
  AudioClip(std::string name, float length, std::string file = {});

  const std::string& name() const { return name_; }
  // Seconds.
  float length() const { return length_; }
  // Full path of the sound file; empty when the clip has none.
  const std::string& file() const { return file_; }

  // The clip of that name (cached per run); null when there is neither a file nor a catalogue
  // entry. Names are paths below data/Audio without extension ("Sfx/Match3").
  static std::shared_ptr<const AudioClip> Load(const std::string& name);
  // A clip that only keeps time, for sounds made in code and for tests.
  static std::shared_ptr<const AudioClip> Create(const std::string& name, float length, const std::string& file = {});

  // Header readers; nothing when the file is missing or not of that kind.
  static std::optional<float> WavLength(const std::string& path);
  static std::optional<float> OggLength(const std::string& path);

 private:
  std::string name_;
  float length_;
  std::string file_;
};

}  // namespace Engine
