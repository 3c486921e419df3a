#pragma once
// Finished rasters kept until they change: a picture at its drawn size and turn, a sliced frame, a
// rounded shape's mask. Each is a texture for the renderer, or a surface of pixels where the device
// blends its copies itself. Keyed by everything that decides their pixels; the least recently used
// go first once the cache holds too many pixels, but never one the current frame or the one before
// it has drawn. A screen that needs more than the budget would otherwise make its rasters again
// every frame: each miss pushed out the oldest, the ones the frame was still to draw, and so on
// through the screen. What no frame drew for two frames goes at the next frame's start while the
// cache is over its budget.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Surface;
struct SDL_Texture;

namespace Engine::Sdl {

class SdlTextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;
    int width = 0;
    int height = 0;
  };

  explicit SdlTextureCache(int64_t maxPixels = 1024 * 1024) : maxPixels_(maxPixels) {}
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // A new frame begins: what the two frames before it did not draw goes while over the budget.
  void NewFrame();
  // The entry, now the most recently used; null when it is not kept.
  const Entry* Find(const std::string& key);
  // Lets the least recently used go until a raster of `pixels` fits within the budget beside the
  // rest: called before the raster is made, so that it and all that it would push out are never
  // held at once. The entries kept are those Insert would keep.
  void MakeRoom(int64_t pixels);
  // Takes the texture over (null is kept as a failed raster, so it is not tried again each frame).
  const Entry* Insert(const std::string& key, SDL_Texture* texture, int width, int height);
  // The same for a surface of pixels.
  const Entry* Insert(const std::string& key, SDL_Surface* pixels);
  void Clear();
  size_t size() const { return entries_.size(); }

 private:
  struct Slot {
    Entry entry;
    std::list<std::string>::iterator age;
    uint64_t frame = 0;  // the last frame that used it
  };
  const Entry* Insert(const std::string& key, const Entry& entry);
  // Drops the least recently used entry unless this frame or the one before used it (then every
  // entry was).
  bool DropOldest();
  bool OverBudget(int64_t morePixels, size_t moreEntries) const;
  static void Free(Entry& entry);

  int64_t maxPixels_;
  int64_t pixels_ = 0;
  uint64_t frame_ = 0;
  std::unordered_map<std::string, Slot> entries_;
  std::list<std::string> ages_;  // most recently used first
};

}  // namespace Engine::Sdl
