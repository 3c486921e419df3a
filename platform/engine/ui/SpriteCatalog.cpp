#include "platform/engine/ui/SpriteCatalog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/UiStyle.h"

namespace Engine {
namespace {

struct CatalogState {
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> unknown;
  bool dataLoaded = false;
};

CatalogState& State() {
  static CatalogState state;
  static const bool hooked = [] {
    Runtime::AddResetHandler([] { state = CatalogState{}; });
    return true;
  }();
  (void)hooked;
  return state;
}

std::optional<Color> ParseHex(std::string_view text) {
  if (!text.empty() && text[0] == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  uint32_t value = 0;
  for (const char c : text) {
    value <<= 4;
    if (c >= '0' && c <= '9') {
      value |= static_cast<uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      value |= static_cast<uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      value |= static_cast<uint32_t>(c - 'A' + 10);
    } else {
      return std::nullopt;
    }
  }
  if (text.size() == 6) value = (value << 8) | 0xFFu;
  return Color(Color32(static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                       static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)));
}

float Number(const nlohmann::json& j, size_t i, float fallback) {
  return j.is_array() && i < j.size() && j[i].is_number() ? j[i].get<float>() : fallback;
}

Sprite FromJson(const std::string& name, const nlohmann::json& entry) {
  Sprite s;
  s.name = name;
  s.color = UiStyle::standInColor;
  if (!entry.is_object()) return s;
  if (auto it = entry.find("file"); it != entry.end() && it->is_string()) s.texturePath = it->get<std::string>();
  if (auto it = entry.find("color"); it != entry.end() && it->is_string()) {
    if (auto c = ParseHex(it->get<std::string>())) s.color = *c;
  }
  if (auto it = entry.find("shape"); it != entry.end() && it->is_string()) {
    const std::string shape = it->get<std::string>();
    s.shape = shape == "rect" ? SpriteShape::Rect : shape == "circle" ? SpriteShape::Circle : SpriteShape::RoundedRect;
  }
  if (auto it = entry.find("size"); it != entry.end()) {
    s.rect = {0.0f, 0.0f, Number(*it, 0, 100.0f), Number(*it, 1, 100.0f)};
  }
  if (auto it = entry.find("rect"); it != entry.end()) {
    s.rect = {Number(*it, 0, 0.0f), Number(*it, 1, 0.0f), Number(*it, 2, s.rect.width), Number(*it, 3, s.rect.height)};
  }
  if (auto it = entry.find("border"); it != entry.end()) {
    s.border = {Number(*it, 0, 0.0f), Number(*it, 1, 0.0f), Number(*it, 2, 0.0f), Number(*it, 3, 0.0f)};
  }
  if (auto it = entry.find("pixelsPerUnit"); it != entry.end() && it->is_number() && it->get<float>() > 0.0f) {
    s.pixelsPerUnit = it->get<float>();
  }
  if (auto it = entry.find("pressed"); it != entry.end() && it->is_string()) s.pressed = it->get<std::string>();
  if (auto it = entry.find("pivot"); it != entry.end()) s.pivot = {Number(*it, 0, 0.5f), Number(*it, 1, 0.5f)};
  return s;
}

void EnsureDataLoaded() {
  auto& state = State();
  if (state.dataLoaded) return;
  state.dataLoaded = true;
  const std::filesystem::path folder = std::filesystem::path(Application::dataPath()) / "Sprites";
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) SpriteCatalog::LoadFolder(folder.string());
}

}  // namespace

std::shared_ptr<const Sprite> SpriteCatalog::Find(std::string_view name) {
  EnsureDataLoaded();
  auto& state = State();
  if (auto it = state.sprites.find(name); it != state.sprites.end()) return it->second;
  if (auto it = state.unknown.find(name); it != state.unknown.end()) return it->second;
  Debug::LogWarning("Sprite \"" + std::string(name) + "\" is in no sprite catalogue; drawing a stand-in");
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::string(name);
  sprite->color = UiStyle::unknownSpriteColor;
  sprite->known = false;
  state.unknown.emplace(std::string(name), sprite);
  return sprite;
}

bool SpriteCatalog::Contains(std::string_view name) {
  EnsureDataLoaded();
  return State().sprites.contains(name);
}

void SpriteCatalog::Register(Sprite sprite) {
  auto& state = State();
  const std::string name = sprite.name;
  state.unknown.erase(name);
  state.sprites[name] = std::make_shared<const Sprite>(std::move(sprite));
}

bool SpriteCatalog::LoadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    Debug::LogWarning("Sprite catalogue " + path + " cannot be read");
    return false;
  }
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Debug::LogWarning("Sprite catalogue " + path + " is not a JSON object of sprites");
    return false;
  }
  for (const auto& [name, entry] : doc.items()) Register(FromJson(name, entry));
  return true;
}

void SpriteCatalog::LoadFolder(const std::string& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());  // a fixed order, so later files override the same way each run
  for (const auto& f : files) LoadFile(f.string());
}

void SpriteCatalog::Clear() { State() = CatalogState{}; }

}  // namespace Engine
