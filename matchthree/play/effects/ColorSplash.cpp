/*
 * Matches a colour to its entries by comparing labels with the enum's name text, so a label must
 * equal that name exactly, case included. A colour without an entry changes nothing.
 */
#include "matchthree/play/effects/ColorSplash.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::MatchThree {

Engine::GameObject* ColorSplash::SplashOf(EColorType colour) const {
  const std::string name = System::Enum::ToString(colour);
  const auto found = std::find_if(palletColors.begin(), palletColors.end(),
                                  [&](const PalletColor& entry) { return entry.label == name; });
  // The first entry with the label decides, even if its object is unset and a later duplicate has
  // one.
  return found != palletColors.end() ? found->Color.get() : nullptr;
}

void ColorSplash::PlayColorSplash(EColorType colour) {
  if (Engine::GameObject* splash = SplashOf(colour)) splash->SetActive(true);
}

void ColorSplash::StopColorSplash(EColorType colour) {
  if (Engine::GameObject* splash = SplashOf(colour)) splash->SetActive(false);
}

void ColorSplash::ShowColorTile(EColorType colour) {
  Engine::SpriteRenderer* renderer = spr.get();
  if (renderer == nullptr) return;
  const std::string name = System::Enum::ToString(colour);
  // An entry with an empty sprite is passed over, so a later one with the same label can still
  // supply the picture.
  for (const TileSprite& entry : tileSprites)
    if (entry.label == name && !entry.sprite.empty()) {
      renderer->SetSprite(entry.sprite);
      return;
    }
}

}  // namespace Harrowind::TQV::MatchThree
