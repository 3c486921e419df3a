/*
 * Finds a clip by name and works out how long it plays. Load tries the per-run cache, then a .wav
 * or .ogg file on disk, and takes the length from the file's header, else from the current audio
 * device, else from the JSON catalogue. The header readers report failure as an empty optional,
 * which lets Load fall through to the next source. Clips and catalogue sit in one static object
 * that a runtime reset empties; clips already handed out stay valid through their shared pointers.
 */
#include "platform/engine/audio/AudioClip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Builds the number byte by byte, lowest first, so the host's byte order and alignment do not
// matter: 22 56 00 00 in hex gives 0x5622, which is 22050.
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
  // The initialiser of a static runs once, so the reset handler is registered a single time
  // however often the cache is used.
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
    // Set before the file is read, so a missing or malformed catalogue is tried, and warned about,
    // once per run and not at every lookup.
    cache.catalogue = nlohmann::json::object();
    const std::filesystem::path path = std::filesystem::path(Application::dataPath()) / "Audio" / "clips.json";
    std::ifstream in(path);
    if (in) {
      // With exceptions off, bad JSON comes back as a discarded value, which fails the is_object
      // test below.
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
  if (name.front() == '/' || name.find("..") != std::string::npos) {
    Debug::LogWarning("Audio clip name refused: " + name);
    return nullptr;
  }

  // A start looks up a hundred clips: their paths are joined as texts, not as filesystem paths.
  const std::string& data = Application::dataPath();
  std::string base = data;
  if (!base.empty() && base.back() != '/') base += '/';
  base += "Audio/";
  base += name;
  std::string file;
  std::optional<float> length;
  for (const char* extension : {".wav", ".ogg"}) {
    std::string candidate = base + extension;
    struct stat status {};
    if (stat(candidate.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    file = std::move(candidate);
    length = std::strcmp(extension, ".wav") == 0 ? WavLength(file) : OggLength(file);
    if (!length) length = CurrentAudioDevice().FileLength(file);
    // The first file found settles the choice: .wav wins over .ogg even when its header gives no
    // length.
    break;
  }
  if (!length) {
    const auto& catalogue = Catalogue();
    if (const auto it = catalogue.find(name); it != catalogue.end() && it->is_number()) length = it->get<float>();
  }
  // A file of unknown length still makes a clip, with length 0. A name with neither file nor entry
  // is not cached, so the next call looks again.
  if (!length && file.empty()) return nullptr;
  auto clip = std::make_shared<const AudioClip>(name, length.value_or(0.0f), file);
  cache.clips.emplace(name, clip);
  return clip;
}

std::optional<float> AudioClip::WavLength(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  // The headers mostly lie in the file's first kilobytes, read at once; a chunk further on is
  // read where it lies. A read the file does not hold to its end is no header.
  unsigned char head[4096];
  const auto readFile = [&](uint64_t offset, unsigned char* into, size_t count) {
    size_t got = 0;
    while (got < count) {
      const ssize_t n = pread(fd, into + got, count - got, static_cast<off_t>(offset + got));
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    return got;
  };
  const size_t headSize = readFile(0, head, sizeof head);
  // A short first read means the file ends inside the buffer, so nothing beyond it needs another
  // read.
  const bool wholeFileRead = headSize < sizeof head;
  const auto readAt = [&](uint64_t offset, unsigned char* into, size_t count) {
    if (offset + count <= headSize) {
      std::memcpy(into, head + offset, count);
      return true;
    }
    return !wholeFileRead && readFile(offset, into, count) == count;
  };
  unsigned char header[12];
  if (!readAt(0, header, 12)) return std::nullopt;
  if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) return std::nullopt;
  uint64_t offset = 12;
  uint32_t byteRate = 0;
  // Walk the chunks: "fmt " gives the byte rate, "data" the size of the samples.
  for (int guard = 0; guard < 64; ++guard) {
    unsigned char chunk[8];
    if (!readAt(offset, chunk, 8)) return std::nullopt;
    offset += 8;
    const uint32_t size = ReadU32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16) return std::nullopt;
      unsigned char fmt[16];
      unsigned char last = 0;
      // Probing the chunk's last byte shows that the file holds all of it, also when it is longer
      // than the 16 bytes used here.
      if (!readAt(offset, fmt, sizeof fmt) || !readAt(offset + size - 1, &last, 1)) return std::nullopt;
      byteRate = ReadU32(fmt + 8);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (byteRate == 0) return std::nullopt;
      return static_cast<float>(static_cast<double>(size) / byteRate);
    }
    // Chunk bodies are padded to an even size: one of 4999 bytes moves the offset by 5000. The sum
    // is 64-bit, so a size near the 32-bit limit cannot wrap.
    offset += static_cast<uint64_t>(size) + (size % 2);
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
  // 27 bytes of page header, at least one segment entry and the 30-byte identification packet make
  // 58.
  if (got < 58 || std::memcmp(head.data(), "OggS", 4) != 0) return std::nullopt;
  const size_t segments = head[26];
  const size_t packet = 27 + segments;
  if (packet + 16 > got || head[packet] != 1 || std::memcmp(head.data() + packet + 1, "vorbis", 6) != 0)
    return std::nullopt;
  const uint32_t rate = ReadU32(head.data() + packet + 12);
  if (rate == 0) return std::nullopt;

  // The last page's granule position is the number of samples.
  in.clear();
  // The clear above matters for files under 128 bytes: their first read left the stream failed,
  // and this seek would fail too.
  in.seekg(0, std::ios::end);
  const std::streamoff total = in.tellg();
  // An Ogg page is at most 65307 bytes long, so this window has room for the whole last page.
  const std::streamoff tail = std::min<std::streamoff>(total, 65536);
  in.seekg(total - tail);
  std::vector<unsigned char> end(static_cast<size_t>(tail));
  if (!in.read(reinterpret_cast<char*>(end.data()), tail)) return std::nullopt;
  // Searches backwards from the last place where the 14 bytes up to the granule's end still fit,
  // so the match nearest the end wins. A granule of 66150 at 44100 Hz gives 1.5 s.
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
