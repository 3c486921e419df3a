#pragma once
// Finished rasters kept as textures until they change: a picture at its drawn size and turn, a
// sliced frame, a rounded shape's mask. Keyed by everything that decides their pixels; the least
// recently used go first once the cache holds too many pixels.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Texture;

namespace Engine::Sdl {

class SdlTextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };

  explicit SdlTextureCache(int64_t maxPixels = 1024 * 1024) : maxPixels_(maxPixels) {}
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // The entry, now the most recently used; null when it is not kept.
  const Entry* Find(const std::string& key);
  // Lets the least recently used go until a raster of `pixels` fits within the budget beside the
  // rest: called before the raster is made, so that it and all that it would push out are never
  // held at once. The entries kept are those Insert would keep.
  void MakeRoom(int64_t pixels);
  // Takes the texture over (null is kept as a failed raster, so it is not tried again each frame).
  const Entry* Insert(const std::string& key, SDL_Texture* texture, int width, int height);
  void Clear();
  size_t size() const { return entries_.size(); }

 private:
  struct Slot {
    Entry entry;
    std::list<std::string>::iterator age;
  };
  void Evict();
  void DropOldest();

  int64_t maxPixels_;
  int64_t pixels_ = 0;
  std::unordered_map<std::string, Slot> entries_;
  std::list<std::string> ages_;  // most recently used first
};

}  // namespace Engine::Sdl
