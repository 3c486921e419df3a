#include "platform/sdl/SdlTextureCache.h"

#include <SDL.h>

namespace Engine::Sdl {
namespace {
constexpr size_t kMaxEntries = 4096;
}  // namespace

SdlTextureCache::~SdlTextureCache() { Clear(); }

const SdlTextureCache::Entry* SdlTextureCache::Find(const std::string& key) {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  ages_.splice(ages_.begin(), ages_, it->second.age);
  return &it->second.entry;
}

const SdlTextureCache::Entry* SdlTextureCache::Insert(const std::string& key, SDL_Texture* texture, int width,
                                                      int height) {
  if (const auto it = entries_.find(key); it != entries_.end()) {
    if (it->second.entry.texture != nullptr) SDL_DestroyTexture(it->second.entry.texture);
    pixels_ -= static_cast<int64_t>(it->second.entry.width) * it->second.entry.height;
    ages_.erase(it->second.age);
    entries_.erase(it);
  }
  ages_.push_front(key);
  Slot slot{{texture, texture != nullptr ? width : 0, texture != nullptr ? height : 0}, ages_.begin()};
  pixels_ += static_cast<int64_t>(slot.entry.width) * slot.entry.height;
  const Entry* entry = &entries_.emplace(key, slot).first->second.entry;
  Evict();
  return Find(key) != nullptr ? entry : nullptr;
}

void SdlTextureCache::MakeRoom(int64_t pixels) {
  while ((pixels_ + pixels > maxPixels_ || entries_.size() + 1 > kMaxEntries) && !ages_.empty()) DropOldest();
}

void SdlTextureCache::Evict() {
  // The newest entry stays even when it alone is over the budget.
  while ((pixels_ > maxPixels_ || entries_.size() > kMaxEntries) && ages_.size() > 1) DropOldest();
}

void SdlTextureCache::DropOldest() {
  const auto it = entries_.find(ages_.back());
  if (it->second.entry.texture != nullptr) SDL_DestroyTexture(it->second.entry.texture);
  pixels_ -= static_cast<int64_t>(it->second.entry.width) * it->second.entry.height;
  entries_.erase(it);
  ages_.pop_back();
}

void SdlTextureCache::Clear() {
  for (auto& [key, slot] : entries_) {
    if (slot.entry.texture != nullptr) SDL_DestroyTexture(slot.entry.texture);
  }
  entries_.clear();
  ages_.clear();
  pixels_ = 0;
}

}  // namespace Engine::Sdl
