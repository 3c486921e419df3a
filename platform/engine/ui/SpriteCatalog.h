#pragma once
// Sprites by name, from the JSON catalogues in the data folder's "Sprites" folder (read on first
// use). Each catalogue maps names to entries; every field is optional:
//   { "PlayButton": { "file": "Pictures/UI/play.png", "color": "#3FA34D", "shape": "rounded",
//                     "size": [320, 120], "rect": [0, 0, 320, 120], "border": [24, 24, 24, 24],
//                     "pixelsPerUnit": 100, "pivot": [0.5, 0.5], "pressed": "PlayButtonDown" } }
// "shape" is "rounded", "rect" or "circle". An unknown name gives a grey stand-in carrying the
// name, and logs one warning per name.
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/ui/Sprite.h"

namespace Engine {

class SpriteCatalog {
 public:
  // Never null.
  static std::shared_ptr<const Sprite> Find(std::string_view name);
  static bool Contains(std::string_view name);
  // Adds or replaces a sprite (made in code, or by tests).
  static void Register(Sprite sprite);
  // Reads one catalogue file / every *.json of a folder; bad files are logged and skipped.
  static bool LoadFile(const std::string& path);
  static void LoadFolder(const std::string& folder);
  // Forgets everything; the data folder's catalogues are read again on next use.
  static void Clear();
};

}  // namespace Engine
