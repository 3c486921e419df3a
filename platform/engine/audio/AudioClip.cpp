#include "platform/engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/audio/AudioDevice.h"

namespace Engine {

namespace {

uint32_t ReadU32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

struct ClipCache {
  std::map<std::string, std::shared_ptr<const AudioClip>> clips;
  std::optional<nlohmann::json> catalogue;
};

ClipCache& Cache() {
  static ClipCache cache;
  static const bool hooked = [] {
    Runtime::AddResetHandler([] { cache = ClipCache{}; });
    return true;
  }();
  (void)hooked;
  return cache;
}

const nlohmann::json& Catalogue() {
  ClipCache& cache = Cache();
  if (!cache.catalogue) {
    cache.catalogue = nlohmann::json::object();
    const std::filesystem::path path = std::filesystem::path(Application::dataPath()) / "Audio" / "clips.json";
    std::ifstream in(path);
    if (in) {
      auto parsed = nlohmann::json::parse(in, nullptr, false);
      if (parsed.is_object()) {
        cache.catalogue = std::move(parsed);
      } else {
        Debug::LogWarning("Audio catalogue is not a JSON object: " + path.string());
      }
    }
  }
  return *cache.catalogue;
}

}  // namespace

AudioClip::AudioClip(std::string name, float length, std::string file)
    : name_(std::move(name)), length_(length > 0.0f ? length : 0.0f), file_(std::move(file)) {}

std::shared_ptr<const AudioClip> AudioClip::Create(const std::string& name, float length, const std::string& file) {
  return std::make_shared<const AudioClip>(name, length, file);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& name) {
  if (name.empty()) return nullptr;
  ClipCache& cache = Cache();
  if (const auto it = cache.clips.find(name); it != cache.clips.end()) return it->second;

  // Names never climb out of the audio folder.
  const std::filesystem::path relative(name);
  if (relative.is_absolute() || name.find("..") != std::string::npos) {
    Debug::LogWarning("Audio clip name refused: " + name);
    return nullptr;
  }

  const std::filesystem::path base = std::filesystem::path(Application::dataPath()) / "Audio";
  std::string file;
  std::optional<float> length;
  for (const char* extension : {".wav", ".ogg"}) {
    const std::filesystem::path candidate = base / (name + extension);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(candidate, ec)) continue;
    file = candidate.string();
    length = std::strcmp(extension, ".wav") == 0 ? WavLength(file) : OggLength(file);
    if (!length) length = CurrentAudioDevice().FileLength(file);
    break;
  }
  if (!length) {
    const auto& catalogue = Catalogue();
    if (const auto it = catalogue.find(name); it != catalogue.end() && it->is_number()) length = it->get<float>();
  }
  if (!length && file.empty()) return nullptr;
  auto clip = std::make_shared<const AudioClip>(name, length.value_or(0.0f), file);
  cache.clips.emplace(name, clip);
  return clip;
}

std::optional<float> AudioClip::WavLength(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  unsigned char header[12];
  if (!in.read(reinterpret_cast<char*>(header), 12)) return std::nullopt;
  if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) return std::nullopt;
  uint32_t byteRate = 0;
  // Walk the chunks: "fmt " gives the byte rate, "data" the size of the samples.
  for (int guard = 0; guard < 64; ++guard) {
    unsigned char chunk[8];
    if (!in.read(reinterpret_cast<char*>(chunk), 8)) return std::nullopt;
    const uint32_t size = ReadU32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16) return std::nullopt;
      std::vector<unsigned char> fmt(size);
      if (!in.read(reinterpret_cast<char*>(fmt.data()), static_cast<std::streamsize>(size))) return std::nullopt;
      byteRate = ReadU32(fmt.data() + 8);
      if (size % 2 == 1) in.ignore(1);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (byteRate == 0) return std::nullopt;
      return static_cast<float>(static_cast<double>(size) / byteRate);
    } else {
      in.ignore(static_cast<std::streamsize>(size) + (size % 2));
    }
  }
  return std::nullopt;
}

std::optional<float> AudioClip::OggLength(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The first page carries the Vorbis identification header with the sample rate.
  std::vector<unsigned char> head(128);
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  const auto got = static_cast<size_t>(in.gcount());
  if (got < 58 || std::memcmp(head.data(), "OggS", 4) != 0) return std::nullopt;
  const size_t segments = head[26];
  const size_t packet = 27 + segments;
  if (packet + 16 > got || head[packet] != 1 || std::memcmp(head.data() + packet + 1, "vorbis", 6) != 0)
    return std::nullopt;
  const uint32_t rate = ReadU32(head.data() + packet + 12);
  if (rate == 0) return std::nullopt;

  // The last page's granule position is the number of samples.
  in.clear();
  in.seekg(0, std::ios::end);
  const std::streamoff total = in.tellg();
  const std::streamoff tail = std::min<std::streamoff>(total, 65536);
  in.seekg(total - tail);
  std::vector<unsigned char> end(static_cast<size_t>(tail));
  if (!in.read(reinterpret_cast<char*>(end.data()), tail)) return std::nullopt;
  for (size_t i = end.size() >= 14 ? end.size() - 14 : 0;; --i) {
    if (std::memcmp(end.data() + i, "OggS", 4) == 0) {
      uint64_t granule = 0;
      for (int b = 7; b >= 0; --b) granule = (granule << 8) | end[i + 6 + static_cast<size_t>(b)];
      return static_cast<float>(static_cast<double>(granule) / rate);
    }
    if (i == 0) break;
  }
  return std::nullopt;
}

}  // namespace Engine
