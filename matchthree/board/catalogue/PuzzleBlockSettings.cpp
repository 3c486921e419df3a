/*
 * Turns the block catalogue's JSON into sprites per block type and sorts the rows of the tile-kind
 * table into lists that answer what kind a block is. The two halves live apart: a catalogue is an
 * object with its own sprites, while the lists sit in one ConfigData shared by all catalogues and
 * built on the first question. Tag sprites need both, since GetTagSprite asks the shared tag list
 * before it looks in the catalogue. That list, like the victory and sub-block lists, is filled by
 * LevelDesignerSetting::Initial and not by Build.
 */
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "matchthree/board/cells/BoardResources.h"
#include "matchthree/board/views/MatchThreeBlockConfig.h"
#include "matchthree/board/views/MatchThreeTile.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "tuning/sheets/TileData.h"

namespace Harrowind::TQV::Levels {
namespace {

// Holds the one shared configuration. It is handed out as a reference to the pointer so that
// Config can fill it and RebuildConfig can replace it.
std::unique_ptr<ConfigData>& ConfigSlot() {
  static std::unique_ptr<ConfigData> config;
  return config;
}

bool Listed(const std::vector<EBlockType>& list, EBlockType t) {
  return std::find(list.begin(), list.end(), t) != list.end();
}
// None is refused even when a list holds it.
bool Has(const std::vector<EBlockType>& list, EBlockType t) { return t != EBlockType::None && Listed(list, t); }

template <typename E>
E EnumOr(const nlohmann::json& j, const char* key, E fallback) {
  if (!j.contains(key) || !j[key].is_string()) return fallback;
  E value = fallback;
  return System::Enum::TryParse(j[key].get<std::string>(), value, true) ? value : fallback;
}

SpritePtr SpriteOf(const nlohmann::json& j) {
  if (!j.is_string() || j.get<std::string>().empty()) return nullptr;
  return Engine::SpriteCatalog::Find(j.get<std::string>());
}

// An entry without a usable sprite stays in the list as null, because callers pick sprites by
// position. Dropping it would shift each later grid, tag or level sprite by one.
std::vector<SpritePtr> SpriteList(const nlohmann::json& j, const char* key) {
  std::vector<SpritePtr> out;
  if (j.contains(key) && j[key].is_array())
    for (const auto& e : j[key]) out.push_back(SpriteOf(e));
  return out;
}

MatchThree::Vector2Int IntPair(const nlohmann::json& j, const char* key) {
  if (!j.contains(key) || !j[key].is_array() || j[key].size() < 2) return {};
  return {j[key][0].get<int32_t>(), j[key][1].get<int32_t>()};
}

// Missing or unreadable fields take defaults, and a blockType that does not parse becomes None, so
// FromJson files that entry under None's slot.
std::shared_ptr<BlockSetting> SettingFromJson(const nlohmann::json& j) {
  auto s = std::make_shared<BlockSetting>();
  s->blockType = EnumOr(j, "blockType", EBlockType::None);
  s->alias = j.value("alias", std::string());
  s->colorType = EnumOr(j, "colorType", ESpriteColorType::None);
  s->isTemplate = j.value("isTemplate", false);
  s->isUseAddressable = j.value("isUseAddressable", true);
  s->assetRef = j.value("assetRef", std::string());
  s->sprites = SpriteList(j, "sprites");
  s->extra = SpriteList(j, "extra");
  if (j.contains("colors") && j["colors"].is_array()) {
    // A colour without a sprite is still recorded, because a matching colour entry ends the
    // look-up in BlockSetting even when its sprite is null.
    for (const auto& c : j["colors"])
      s->colors.push_back({EnumOr(c, "type", EColorType::None), c.contains("sprite") ? SpriteOf(c["sprite"]) : nullptr});
  }
  if (j.contains("chunk") && j["chunk"].is_array()) {
    for (const auto& c : j["chunk"]) {
      Chunk chunk;
      chunk.color = EnumOr(c, "color", EColorType::None);
      chunk.number = c.value("number", 0);
      chunk.size = IntPair(c, "size");
      if (c.contains("centerOffset") && c["centerOffset"].is_array() && c["centerOffset"].size() >= 2)
        chunk.centerOffset = {c["centerOffset"][0].get<float>(), c["centerOffset"][1].get<float>()};
      chunk.tagType = EnumOr(c, "tagType", ETagType::None);
      chunk.sprite = c.contains("sprite") ? SpriteOf(c["sprite"]) : nullptr;
      s->chunk.push_back(std::move(chunk));
    }
  }
  return s;
}

}  // namespace

// Sorts each table row into the lists first and derives the bits from the finished lists
// afterwards. The victory, tag and sub-block lists start empty here.
std::unique_ptr<ConfigData> ConfigData::Build() {
  auto c = std::make_unique<ConfigData>();
  TileData::loadEx();
  c->colorTypes = {EColorType::None,  EColorType::Blue,   EColorType::Green, EColorType::Purple,
                   EColorType::Red,   EColorType::White,  EColorType::Yellow, EColorType::Gem};
  c->powerupTypes = {EBlockType::PowerTileHorizontal, EBlockType::PowerTileVertical,
                     EBlockType::PowerTileHomingBomb, EBlockType::PowerTileSmallBomb,
                     EBlockType::PowerTileBigBomb,    EBlockType::PowerTileRainbowBomb};
  for (int32_t i = 0; i < TileData::getDataCount(); ++i) {
    const TileData::Data* row = TileData::getData(i);
    if (row == nullptr) continue;
    const EBlockType t = row->BlockType;
    const int16_t kind = row->Type;
    if (row->IsGroupType()) c->groupTypes.push_back(t);
    if (row->IsTileType()) c->tileTypes.push_back(t);
    // Type 1 to 6 puts a block in one layer list, and Type 0 puts it in all six. A row of Type 6
    // is only a cover type; with Type 0 it is also back, middle, fore, hidden and child. Another
    // value gives it no layer.
    if (kind == 0 || kind == 1) c->backTypes.push_back(t);
    if (kind == 0 || kind == 2) c->middleTypes.push_back(t);
    if (kind == 0 || kind == 3) c->foreTypes.push_back(t);
    if (kind == 0 || kind == 4) c->hiddenTypes.push_back(t);
    if (kind == 0 || kind == 5) c->childTypes.push_back(t);
    if (kind == 0 || kind == 6) c->coverTypes.push_back(t);
    if (row->IsWellPatternType()) c->wellTypes.push_back(t);
    if (row->Colored > 0) c->coloredTypes.push_back(t);
    if (row->Numbered > 0) c->numberedTypes.push_back(t);
    if (row->Exit > 0) c->exitTypes.push_back(t);
    if (row->canFlying != 0) c->canFlyingTypes.push_back(t);
    if (row->hittable != 0) c->hittableTypes.push_back(t);
  }
  // Pairs each list with the bit its predicate tests. A new KindBit needs a line here, or its
  // predicate answers false for every type. The well, numbered and power-up lists have no bit.
  const std::pair<const std::vector<EBlockType>*, ConfigData::KindBit> kinds[] = {
      {&c->groupTypes, ConfigData::GroupKind},     {&c->hiddenTypes, ConfigData::HiddenKind},
      {&c->middleTypes, ConfigData::MidKind},      {&c->childTypes, ConfigData::ChildKind},
      {&c->coverTypes, ConfigData::CoverKind},     {&c->foreTypes, ConfigData::ForeKind},
      {&c->backTypes, ConfigData::BackKind},       {&c->coloredTypes, ConfigData::ColoredKind},
      {&c->exitTypes, ConfigData::ExitKind},       {&c->tileTypes, ConfigData::TileKind},
      {&c->canFlyingTypes, ConfigData::FlyingKind}, {&c->hittableTypes, ConfigData::HittableKind}};
  // Bits add up over the lists. A Type 0 row gets 2, 4, 8, 16, 32 and 64 from the six layers, 126
  // in all, plus whatever its other columns give. The cast to uint8_t keeps the index inside the
  // 256 entries.
  for (const auto& [list, bit] : kinds)
    for (const EBlockType t : *list) c->kindBits[static_cast<uint8_t>(t)] |= bit;
  // Must follow the loop, since the table may hold a row for None that sets bits. The lists
  // themselves keep None, which is why IsWellType, reading its list, can answer true for it.
  c->kindBits[static_cast<uint8_t>(EBlockType::None)] = 0;
  return c;
}

ConfigData& PuzzleBlockSettings::Config() {
  auto& slot = ConfigSlot();
  if (!slot) slot = ConfigData::Build();
  return *slot;
}

// Destroys the former ConfigData, so a reference taken from Config() before this call must not be
// used after it. The lists filled by LevelDesignerSetting::Initial are lost as well.
void PuzzleBlockSettings::RebuildConfig() { ConfigSlot() = ConfigData::Build(); }

bool PuzzleBlockSettings::IsGroupType(EBlockType t) { return Config().Is(t, ConfigData::GroupKind); }
bool PuzzleBlockSettings::IsHiddenType(EBlockType t) { return Config().Is(t, ConfigData::HiddenKind); }
bool PuzzleBlockSettings::IsMidType(EBlockType t) { return Config().Is(t, ConfigData::MidKind); }
bool PuzzleBlockSettings::IsChildType(EBlockType t) { return Config().Is(t, ConfigData::ChildKind); }
bool PuzzleBlockSettings::IsCoverType(EBlockType t) { return Config().Is(t, ConfigData::CoverKind); }
bool PuzzleBlockSettings::IsFrontType(EBlockType t) { return Config().Is(t, ConfigData::ForeKind); }
bool PuzzleBlockSettings::IsBackType(EBlockType t) { return Config().Is(t, ConfigData::BackKind); }
bool PuzzleBlockSettings::IsColorType(EBlockType t) { return Config().Is(t, ConfigData::ColoredKind); }
// Searches the list instead of testing a bit, as victory types are added after Build has set the
// bits. IsSubblockType does the same for the same reason.
bool PuzzleBlockSettings::IsVictoryType(EBlockType t) { return Has(Config().victoryTypes, t); }
bool PuzzleBlockSettings::IsExitType(EBlockType t) { return Config().Is(t, ConfigData::ExitKind); }
bool PuzzleBlockSettings::IsTileType(EBlockType t) { return Config().Is(t, ConfigData::TileKind); }
bool PuzzleBlockSettings::IsFlyingType(EBlockType t) { return Config().Is(t, ConfigData::FlyingKind); }
bool PuzzleBlockSettings::IsHittableType(EBlockType t) { return Config().Is(t, ConfigData::HittableKind); }
bool PuzzleBlockSettings::IsSubblockType(EBlockType t) { return Has(Config().subblockTypes, t); }
bool PuzzleBlockSettings::IsWellType(EBlockType t) { return Listed(Config().wellTypes, t); }

// Null both for a type past the end of the vector and for a slot that no catalogue entry filled.
const BlockSetting* PuzzleBlockSettings::GetBlockSetting(EBlockType t) const {
  const auto index = static_cast<size_t>(t);
  return index < BlockSettings.size() ? BlockSettings[index].get() : nullptr;
}

// A type without a setting gives null with nothing logged here, even when ignoreError is false,
// because the flag is only passed on to BlockSetting.
SpritePtr PuzzleBlockSettings::GetSprite(EBlockType t, MatchThree::Vector2Int size, EColorType color, ETagType tag,
                                         int32_t level, bool ignoreError) const {
  const BlockSetting* s = GetBlockSetting(t);
  return s ? s->GetSprite(t, size, color, tag, level, ignoreError) : nullptr;
}

// The piece's extra bytes come first, so a custom shape wins over size, colour and level. The
// piece's number serves as the level in the ordinary look-up.
SpritePtr PuzzleBlockSettings::GetSprite(const MatchThree::PuzzlePiece& piece, bool ignoreError) const {
  if (SpritePtr custom = GetSprite(piece.blockType, piece.extra)) return custom;
  return GetSprite(piece.blockType, piece.size, piece.colorType, piece.tagType, piece.number, ignoreError);
}

// The four bytes are an extra type with its value, then an extra value with its own. For PathId,
// 9, CustomShape, 2 the setting picks extra sprite 2.
SpritePtr PuzzleBlockSettings::GetSprite(EBlockType t, const std::optional<MatchThree::ExtraBytes>& extra) const {
  if (!extra) return nullptr;
  const auto& e = *extra;
  return GetSprite(t, static_cast<EExtraType>(e[0]), e[1], static_cast<EExtraValue>(e[2]), e[3]);
}

SpritePtr PuzzleBlockSettings::GetSprite(EBlockType t, EExtraType eExtraType, int32_t eTypeVal,
                                         EExtraValue extraValue, int32_t eValueVal) const {
  const BlockSetting* s = GetBlockSetting(t);
  return s ? s->GetSprite(eExtraType, eTypeVal, extraValue, eValueVal) : nullptr;
}

// Gives null until the type is in the shared tag list, even if the catalogue has a sprite for the
// tag.
SpritePtr PuzzleBlockSettings::GetTagSprite(EBlockType t, ETagType tag) const {
  const auto index = static_cast<size_t>(tag);
  if (!Listed(Config().tagTypes, t) || index >= TagSprites.size()) return nullptr;
  return TagSprites[index];
}

// None is refused first because its slot may hold a setting, as for an entry whose blockType did
// not parse.
SpritePtr PuzzleBlockSettings::GetSubSprite(EBlockType t) const {
  if (t == EBlockType::None) return nullptr;
  const BlockSetting* s = GetBlockSetting(t);
  return s && !s->sprites.empty() ? s->sprites.front() : nullptr;
}

// Rejects a size only when both sides are below 1, so {1, 0} is searched for and {0, 0} is not.
// The first chunk of exactly that size wins, whatever its colour.
const Chunk* PuzzleBlockSettings::FindBySize(EBlockType t, MatchThree::Vector2Int size) const {
  const BlockSetting* s = GetBlockSetting(t);
  if (s == nullptr || (size.x < 1 && size.y < 1)) return nullptr;
  for (const Chunk& c : s->chunk)
    if (c.size == size) return &c;
  return nullptr;
}

std::shared_ptr<PuzzleBlockSettings> PuzzleBlockSettings::FromJson(const std::string& text) {
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return nullptr;
  auto asset = std::make_shared<PuzzleBlockSettings>();
  asset->GridPrefab = j.value("GridPrefab", std::string());
  const auto grid = SpriteList(j, "GridSprites");
  // The vector already has GridSpritesRoom empty slots and grows only past them. Two sprites fill
  // slots 0 and 1 and leave 2 and 3 null; a fifth makes the vector five long. TagSprites works
  // alike.
  for (size_t i = 0; i < grid.size(); ++i) {
    if (i >= asset->GridSprites.size()) asset->GridSprites.resize(i + 1);
    asset->GridSprites[i] = grid[i];
  }
  const auto tags = SpriteList(j, "TagSprites");
  for (size_t i = 0; i < tags.size(); ++i) {
    if (i >= asset->TagSprites.size()) asset->TagSprites.resize(i + 1);
    asset->TagSprites[i] = tags[i];
  }
  if (j.contains("BlockSettings") && j["BlockSettings"].is_array()) {
    for (const auto& e : j["BlockSettings"]) {
      auto s = SettingFromJson(e);
      // Settings are stored by the number of their block type, not by their place in the JSON, so
      // GetBlockSetting can index directly. A second entry for the same type replaces the first.
      // The index is taken before the move empties s.
      const auto index = static_cast<size_t>(s->blockType);
      if (index >= asset->BlockSettings.size()) asset->BlockSettings.resize(index + 1);
      asset->BlockSettings[index] = std::move(s);
    }
  }
  asset->BlockConfig = std::make_shared<MatchThree::MatchThreeBlockConfig>();
  asset->tileSetting = std::make_shared<MatchThree::MatchThreeTile>();
  if (j.contains("tileSetting") && j["tileSetting"].is_object()) asset->tileSetting->Load(j["tileSetting"]);
  // Gives the tile set its way back to the catalogue that holds it.
  asset->tileSetting->catalogue = asset;
  return asset;
}

// Only a parsed catalogue is kept. After a failure the pointer stays null, so the next call reads
// the resource and logs again.
std::shared_ptr<PuzzleBlockSettings> PuzzleBlockSettings::Default() {
  static std::shared_ptr<PuzzleBlockSettings> asset;
  if (asset) return asset;
  std::string text;
  if (!MatchThree::BoardResources::Read("Blocks/BlockCatalogue", text)) {
    Engine::Debug::LogError("the block catalogue Blocks/BlockCatalogue.json is missing");
    return nullptr;
  }
  asset = FromJson(text);
  if (!asset) Engine::Debug::LogError("the block catalogue Blocks/BlockCatalogue.json does not parse");
  return asset;
}

}  // namespace Harrowind::TQV::Levels
