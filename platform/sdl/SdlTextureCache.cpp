/*
 * Holds rasters in a map by key, next to a list of the same keys ordered by use; each slot stores
 * its list iterator, so a lookup can move its key to the front without a search. Removal frees the
 * raster, subtracts its pixels from the running total and erases both the slot and its list node,
 * so map, list and total must change together. Age is counted in frames, so the budget gives way
 * while the oldest entry is still too recent to drop.
 */
#include "platform/sdl/SdlTextureCache.h"

#include <SDL.h>

namespace Engine::Sdl {
namespace {
// Failed rasters count as zero pixels, so only this limit bounds how many of them are kept.
constexpr size_t kMaxEntries = 4096;
}  // namespace

// Destroying a renderer also frees its textures, so the cache must be cleared or destroyed before
// the renderer.
SdlTextureCache::~SdlTextureCache() { Clear(); }

void SdlTextureCache::NewFrame() {
  ++frame_;
  while (OverBudget(0, 0) && !ages_.empty() && DropOldest()) {
  }
}

bool SdlTextureCache::OverBudget(int64_t morePixels, size_t moreEntries) const {
  return pixels_ + morePixels > maxPixels_ || entries_.size() + moreEntries > kMaxEntries;
}

const SdlTextureCache::Entry* SdlTextureCache::Find(const std::string& key) {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  ages_.splice(ages_.begin(), ages_, it->second.age);
  it->second.frame = frame_;
  return &it->second.entry;
}

void SdlTextureCache::Free(Entry& entry) {
  if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  if (entry.pixels != nullptr) SDL_FreeSurface(entry.pixels);
}

const SdlTextureCache::Entry* SdlTextureCache::Insert(const std::string& key, SDL_Texture* texture, int width,
                                                      int height) {
  return Insert(key, Entry{texture, nullptr, texture != nullptr ? width : 0, texture != nullptr ? height : 0});
}

const SdlTextureCache::Entry* SdlTextureCache::Insert(const std::string& key, SDL_Surface* pixels) {
  return Insert(key, Entry{nullptr, pixels, pixels != nullptr ? pixels->w : 0, pixels != nullptr ? pixels->h : 0});
}

const SdlTextureCache::Entry* SdlTextureCache::Insert(const std::string& key, const Entry& entry) {
  if (const auto it = entries_.find(key); it != entries_.end()) {
    // Replacing a key frees its old raster, so an Entry pointer returned earlier for that key is
    // no longer valid.
    Free(it->second.entry);
    pixels_ -= static_cast<int64_t>(it->second.entry.width) * it->second.entry.height;
    ages_.erase(it->second.age);
    entries_.erase(it);
  }
  ages_.push_front(key);
  const Slot slot{entry, ages_.begin(), frame_};
  pixels_ += static_cast<int64_t>(slot.entry.width) * slot.entry.height;
  // References into an unordered_map survive a rehash and the erasing of other elements, so this
  // pointer still holds after the loop below.
  const Entry* kept = &entries_.emplace(key, slot).first->second.entry;
  // The newest entry stays even when it alone is over the budget.
  while (OverBudget(0, 0) && ages_.size() > 1 && DropOldest()) {
  }
  return kept;
}

void SdlTextureCache::MakeRoom(int64_t pixels) {
  while (OverBudget(pixels, 1) && !ages_.empty() && DropOldest()) {
  }
}

bool SdlTextureCache::DropOldest() {
  const auto it = entries_.find(ages_.back());
  // In frame 5 an entry last used in frame 4 or 5 stays, and one from frame 3 goes.
  if (it->second.frame + 1 >= frame_) return false;
  Free(it->second.entry);
  pixels_ -= static_cast<int64_t>(it->second.entry.width) * it->second.entry.height;
  entries_.erase(it);
  ages_.pop_back();
  return true;
}

void SdlTextureCache::Clear() {
  for (auto& [key, slot] : entries_) Free(slot.entry);
  entries_.clear();
  ages_.clear();
  pixels_ = 0;
}

}  // namespace Engine::Sdl
