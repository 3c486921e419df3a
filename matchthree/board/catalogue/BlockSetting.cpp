/*
 * Looks up sprites from the most specific source to the loosest: a chunk of the exact size, the
 * sprite of the level, the sprite of the colour, then the first sprite for a piece without colour.
 * The custom-shape lookup is separate and reads only the extra list.
 */
#include "matchthree/board/catalogue/BlockSetting.h"

#include "platform/engine/Debug.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::Levels {
namespace {
// A range test, so it relies on the order of the enumerators from Blue to Gem.
bool IsRealColor(EColorType c) { return c >= EColorType::Blue && c <= EColorType::Gem; }
bool Present(const SpritePtr& s) { return s != nullptr; }
}  // namespace

SpritePtr BlockSetting::GetSprite(EBlockType eBlockType, MatchThree::Vector2Int size, EColorType eColorType,
                                  ETagType eTag, int32_t level, bool ignoreError) const {
  if (size.x >= 1 && size.y >= 1) {
    for (const Chunk& c : chunk) {
      if (!(c.size == size) || c.number != level || c.tagType != eTag) continue;
      // Without a real colour the first chunk with the right size, level and tag wins, whatever
      // its colour.
      if (IsRealColor(eColorType) && c.color != eColorType) continue;
      return c.sprite;
    }
  }
  // Levels start at 1 and the list at 0, so level 3 reads sprites[2]; a null or absent entry falls
  // through to the colour lookup.
  if (colorType != ESpriteColorType::ColorArray && level >= 1) {
    const auto index = static_cast<size_t>(level - 1);
    if (index < sprites.size() && Present(sprites[index])) return sprites[index];
  }
  if (eColorType != EColorType::Count) {
    if (colorType == ESpriteColorType::ColorArray) {
      // A filled colour list replaces indexing by colour number: a colour it lacks is not looked
      // up in sprites, though None can still reach the first sprite below.
      if (!colors.empty()) {
        for (const ColorSprite& cs : colors)
          if (cs.type == eColorType) return cs.sprite;
      } else {
        const auto index = static_cast<size_t>(eColorType);
        if (index < sprites.size() && Present(sprites[index])) return sprites[index];
      }
    }
    if (eColorType == EColorType::None && !sprites.empty() && Present(sprites[0])) return sprites[0];
  }
  if (!ignoreError) {
    Engine::Debug::LogError(System::Format(
        "Sprite not found for {0}, {1}, level:{2}, Size{3}", System::Enum::ToString(eBlockType),
        System::Enum::ToString(eColorType), level, System::Format("({0}, {1})", size.x, size.y)));
  }
  return nullptr;
}

SpritePtr BlockSetting::GetSprite(EExtraType eExtraType, int32_t eTypeVal, EExtraValue extraValue,
                                  int32_t eValueVal) const {
  (void)eTypeVal;
  // Other combinations return null without logging; only an index outside the list is reported.
  if (eExtraType != EExtraType::PathId || extraValue != EExtraValue::CustomShape) return nullptr;
  if (eValueVal >= 0 && static_cast<size_t>(eValueVal) < extra.size()) return extra[static_cast<size_t>(eValueVal)];
  Engine::Debug::LogError(System::Format("Not enough items in the Extra Sprite list ({0}, {1})",
                                                System::Enum::ToString(EExtraType::PathId), eValueVal));
  return nullptr;
}

}  // namespace Harrowind::TQV::Levels
