#pragma once
// The colour splash of the paint effects: one object per colour to switch on and off, and one
// tile picture per colour to show. Entries are found by the colour's name ("Blue", "Green", ...).
#include <memory>
#include <string>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineFwd.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class ColorSplash : public Engine::Component {
 public:
  struct PalletColor {
    std::string label;
    Engine::Ref<Engine::GameObject> Color;
  };
  struct TileSprite {
    std::string label;
    std::string sprite;
  };
  std::vector<PalletColor> palletColors;
  std::vector<TileSprite> tileSprites;
  Engine::Ref<Engine::SpriteRenderer> spr;

  void PlayColorSplash(EColorType colour);
  void StopColorSplash(EColorType colour);
  // Puts the colour's tile picture on spr; a colour without one leaves it as it is.
  void ShowColorTile(EColorType colour);

 private:
  Engine::GameObject* SplashOf(EColorType colour) const;
};

}  // namespace Harrowind::TQV::MatchThree
