#include "platform/sdl/SdlPictureStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Engine::Sdl {
namespace {

constexpr int kMaxRaster = 4096;

SDL_Texture* ToTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

// The width and height an SVG's opening tag gives in plain pixels, as the SVG reader takes them;
// nothing when the tag gives them otherwise (units, percentages) or not at all.
std::optional<std::pair<int, int>> DeclaredSvgSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string head(2048, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  const size_t open = head.find("<svg");
  if (open == std::string::npos) return std::nullopt;
  const size_t close = head.find('>', open);
  if (close == std::string::npos) return std::nullopt;
  const std::string_view tag = std::string_view(head).substr(open, close - open);
  const auto attribute = [&tag](std::string_view name) -> std::optional<int> {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
      // A whole attribute name: not the end of another one ("stroke-width").
      const char before = tag[at - 1];
      if (before != ' ' && before != '\n' && before != '\t' && before != '\r') continue;
      std::string_view rest = tag.substr(at + name.size());
      if (!rest.starts_with("=\"")) return std::nullopt;
      rest.remove_prefix(2);
      const size_t end = rest.find('"');
      if (end == std::string_view::npos) return std::nullopt;
      std::string_view number = rest.substr(0, end);
      if (number.ends_with("px")) number.remove_suffix(2);
      int value = 0;
      const auto [last, error] = std::from_chars(number.data(), number.data() + number.size(), value);
      if (error != std::errc() || last != number.data() + number.size() || value <= 0) return std::nullopt;
      return value;
    }
    return std::nullopt;
  };
  const std::optional<int> width = attribute("width");
  const std::optional<int> height = attribute("height");
  if (!width || !height) return std::nullopt;
  return std::make_pair(*width, *height);
}

std::string SizeKey(const std::string& file, int w, int h) {
  return file + '@' + std::to_string(w) + 'x' + std::to_string(h);
}

}  // namespace

bool SdlPictureStore::IsSvg(const std::string& file) {
  if (file.size() < 4) return false;
  std::string ext = file.substr(file.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".svg";
}

int SdlPictureStore::RasterSize(float pixels) {
  const int n = std::clamp(static_cast<int>(std::ceil(pixels)), 1, kMaxRaster);
  if (n <= 16) return n;
  // Steps of an eighth of the next lower power of two: at most 12.5% more pixels than shown.
  int power = 1;
  while (power * 2 <= n) power *= 2;
  const int step = std::max(power / 8, 1);
  return std::min((n + step - 1) / step * step, kMaxRaster);
}

const SdlPictureStore::Info& SdlPictureStore::Load(const std::string& file) {
  if (const auto it = infos_.find(file); it != infos_.end()) return it->second;
  Info info;
  std::filesystem::path path(file);
  std::error_code error;
  if (!std::filesystem::exists(path, error) && path.is_relative()) path = std::filesystem::path(Application::dataPath()) / path;
  info.path = path.string();
  info.svg = IsSvg(file);
  // An SVG is drawn at the size it is shown at: its declared size is all that is read here. A
  // texture of it at that size would be megabytes for a full-screen picture, never drawn.
  if (info.svg) {
    if (const auto size = DeclaredSvgSize(info.path)) {
      info.width = size->first;
      info.height = size->second;
      info.ok = true;
      return infos_.emplace(file, std::move(info)).first->second;
    }
  }
  // Read at its own size: that gives a bitmap's texture, and the size of an SVG whose header
  // does not say it plainly.
  if (SDL_Surface* surface = IMG_Load(info.path.c_str()); surface != nullptr) {
    info.width = surface->w;
    info.height = surface->h;
    if (info.svg) {
      info.ok = true;
    } else if (SDL_Texture* texture = ToTexture(renderer_, surface); texture != nullptr) {
      info.ok = true;
      textures_.Insert(SizeKey(file, info.width, info.height), texture, info.width, info.height);
    }
    SDL_FreeSurface(surface);
  }
  if (!info.ok) Debug::LogWarning("picture " + file + " could not be loaded: " + IMG_GetError());
  return infos_.emplace(file, std::move(info)).first->second;
}

std::optional<Vector2> SdlPictureStore::Size(const std::string& file) {
  const Info& info = Load(file);
  if (!info.ok) return std::nullopt;
  return Vector2(static_cast<float>(info.width), static_cast<float>(info.height));
}

std::pair<int, int> SdlPictureStore::DrawnSize(const Info& info, int width, int height) {
  if (!info.svg || info.width <= 0 || info.height <= 0) return {info.width, info.height};
  // One scale for both sides (the SVG reader keeps the aspect), rounded up on the longer side.
  const float scale = std::max(static_cast<float>(width) / static_cast<float>(info.width),
                               static_cast<float>(height) / static_cast<float>(info.height));
  const int longer = std::max(info.width, info.height);
  const float rounded = static_cast<float>(RasterSize(scale * static_cast<float>(longer))) / static_cast<float>(longer);
  return {std::clamp(static_cast<int>(std::ceil(static_cast<float>(info.width) * rounded - 0.01f)), 1, kMaxRaster),
          std::clamp(static_cast<int>(std::ceil(static_cast<float>(info.height) * rounded - 0.01f)), 1, kMaxRaster)};
}

SDL_Surface* SdlPictureStore::PixelsAt(const std::string& file, int width, int height, int drawnWidth,
                                       int drawnHeight) {
  const Info& info = Load(file);
  if (!info.ok || !info.svg) return nullptr;
  const auto [w, h] = DrawnSize(info, width, height);
  if (w != drawnWidth || h != drawnHeight || textures_.Find(SizeKey(file, w, h)) != nullptr) return nullptr;
  SDL_RWops* rw = SDL_RWFromFile(info.path.c_str(), "rb");
  if (rw == nullptr) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (surface == nullptr) return nullptr;
  // The texture At makes and the copy into a raster move each channel as it is: so does this.
  SDL_Surface* pixels =
      surface->w == w && surface->h == h ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_FreeSurface(surface);
  return pixels;
}

SDL_Texture* SdlPictureStore::At(const std::string& file, int width, int height, int* textureWidth,
                                 int* textureHeight) {
  const Info& info = Load(file);
  if (!info.ok) return nullptr;
  const auto [w, h] = DrawnSize(info, width, height);
  const std::string key = SizeKey(file, w, h);
  const SdlTextureCache::Entry* entry = textures_.Find(key);
  if (entry == nullptr) {
    textures_.MakeRoom(static_cast<int64_t>(w) * h);
    SDL_Texture* texture = nullptr;
    SDL_Surface* surface = nullptr;
    if (!info.svg) {
      surface = IMG_Load(info.path.c_str());
    } else if (SDL_RWops* rw = SDL_RWFromFile(info.path.c_str(), "rb"); rw != nullptr) {
      surface = IMG_LoadSizedSVG_RW(rw, w, h);
      SDL_RWclose(rw);
    }
    int drawnW = 0;
    int drawnH = 0;
    if (surface != nullptr) {
      drawnW = surface->w;
      drawnH = surface->h;
      texture = ToTexture(renderer_, surface);
      SDL_FreeSurface(surface);
    }
    if (texture == nullptr) Debug::LogWarning("picture " + file + " could not be drawn at " + key + ": " + IMG_GetError());
    entry = textures_.Insert(key, texture, drawnW, drawnH);
  }
  if (entry == nullptr || entry->texture == nullptr) return nullptr;
  if (textureWidth != nullptr) *textureWidth = entry->width;
  if (textureHeight != nullptr) *textureHeight = entry->height;
  return entry->texture;
}

}  // namespace Engine::Sdl
