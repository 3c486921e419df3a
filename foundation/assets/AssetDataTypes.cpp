/*
 * Registers how each asset container type is filled from its JSON. ReadSprites also reads the
 * files listed under aliases and nests the resulting tables; the other readers here are short
 * lambdas or calls to ReadContainer. The readers written here append without clearing, so they
 * expect a fresh container. A sprite, clip or placement item with a missing field still gets an
 * entry, which keeps positions equal to those in the JSON.
 */
#include "foundation/assets/AssetDataTypes.h"

#include <filesystem>

#include "foundation/assets/AddressablesKeyContainer.h"
#include "foundation/assets/AssetCatalogInfo.h"
#include "foundation/assets/AssetPrefabContainer.h"
#include "foundation/assets/AssetReferenceContainer.h"
#include "foundation/assets/AssetSpriteContainer.h"
#include "foundation/assets/AudioClipContainer.h"
#include "foundation/assets/AvatarSpriteContainer.h"
#include "foundation/assets/BuildIconPlacements.h"
#include "foundation/assets/ContainerJson.h"
#include "foundation/assets/SpritesContainer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/assets/DataAssets.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/ui/SpriteCatalog.h"

namespace Harrowind::TQV {

namespace {

using System::Json;

// A missing field, a non-string value or an item that is no object gives an empty string, so a
// label of 7 reads as empty instead of throwing.
std::string Text(const Json& item, const char* field) {
  return item.is_object() && item.contains(field) && item.at(field).is_string() ? item.at(field).get<std::string>()
                                                                                : std::string();
}

// An empty name skips the catalogue lookup; the entry then keeps its label and description beside
// a null sprite.
std::shared_ptr<const Engine::Sprite> SpriteNamed(const std::string& name) {
  return name.empty() ? nullptr : Engine::SpriteCatalog::Find(name);
}

// Alias tables one level below this one are all a lookup reads, so a short depth is plenty and
// keeps a table that names itself from recursing.
constexpr int kMaxAliasDepth = 3;

// Calls itself for alias files. With the limit at 3, a root read at depth 0 can nest tables at
// depths 1, 2 and 3; the one at depth 3 gets its sprites, but its own aliases stay unread.
void ReadSprites(const Json& json, SpritesContainer& table, int depth) {
  if (json.contains("sprites") && json.at("sprites").is_array()) {
    for (const auto& item : json.at("sprites")) {
      table.sprites.push_back({Text(item, "label"), SpriteNamed(Text(item, "sprite")), Text(item, "desc")});
    }
  }
  if (depth >= kMaxAliasDepth || !json.contains("aliases") || !json.at("aliases").is_array()) return;
  for (const auto& alias : json.at("aliases")) {
    if (!alias.is_string()) continue;
    const auto path = alias.get<std::string>();
    const auto text = Engine::Resources::ReadFile(path);
    // An unreadable file costs a warning and that one alias; the loop goes on with the rest.
    if (!text) {
      Engine::Debug::LogWarning("SpritesContainer " + table.name + ": no alias table at " + path);
      continue;
    }
    auto aliasTable = std::make_shared<SpritesContainer>();
    // A path ending in icons.json gives the name icons. It is set before the nested read, which
    // compares it with its own aliases and uses it in warnings.
    aliasTable->name = std::filesystem::path(path).stem().string();
    if (aliasTable->name == table.name) continue;  // a table among its own aliases is skipped anyway
    ReadSprites(Json::parse(*text), *aliasTable, depth + 1);
    table.aliases.push_back(std::move(aliasTable));
  }
}

}  // namespace

void AssetDataTypes::Register() {
  Engine::DataAssets::Register<AssetPrefabContainer>("AssetPrefabContainer",
                                                     [](const Json& j, AssetPrefabContainer& c) { ReadContainer(j, c); });
  Engine::DataAssets::Register<AssetSpriteContainer>("AssetSpriteContainer",
                                                     [](const Json& j, AssetSpriteContainer& c) { ReadContainer(j, c); });
  Engine::DataAssets::Register<AssetReferenceContainer>(
      "AssetReferenceContainer", [](const Json& j, AssetReferenceContainer& c) { ReadContainer(j, c); });
  Engine::DataAssets::Register<SpritesContainer>("SpritesContainer",
                                                 [](const Json& j, SpritesContainer& c) { ReadSprites(j, c, 0); });
  Engine::DataAssets::Register<AvatarSpriteContainer>("AvatarSpriteContainer", [](const Json& j, AvatarSpriteContainer& c) {
    if (!j.contains("sprites") || !j.at("sprites").is_array()) return;
    for (const auto& item : j.at("sprites")) {
      c.sprites.push_back({Text(item, "label"), SpriteNamed(Text(item, "sprite")), Text(item, "desc"),
                           item.value("isFree", false)});
    }
  });
  Engine::DataAssets::Register<AddressablesKeyContainer>("AddressablesKeyContainer");
  Engine::DataAssets::Register<HW::Core::AssetCatalogInfo_Serialize>("AssetCatalogInfo_Serialize");
  Engine::DataAssets::Register<AudioClipContainer>("AudioClipContainer", [](const Json& j, AudioClipContainer& c) {
    c.tag = Text(j, "tag");
    if (!j.contains("clips") || !j.at("clips").is_array()) return;
    for (const auto& clip : j.at("clips")) {
      // A non-string item becomes a null clip instead of being skipped, so clip indexes follow the
      // JSON order.
      c.clips.push_back(clip.is_string() ? Engine::AudioClip::Load(clip.get<std::string>()) : nullptr);
    }
  });
  Engine::DataAssets::Register<BuildIconPlacements>("BuildIconPlacements", [](const Json& j, BuildIconPlacements& c) {
    if (!j.contains("placements") || !j.at("placements").is_array()) return;
    for (const auto& item : j.at("placements")) {
      BuildIconPlacements::Data data;
      if (item.contains("placement")) {
        System::FromJson(item.at("placement"), data.placement);
      }
      // An array such as [1.5, 2] fills the vector; one or three numbers leave it at its default,
      // and the placement is still added.
      if (item.contains("vector") && item.at("vector").is_array() && item.at("vector").size() == 2) {
        data.vector = {item.at("vector")[0].get<float>(), item.at("vector")[1].get<float>()};
      }
      c.placements.push_back(data);
    }
  });
}

}  // namespace Harrowind::TQV
