#pragma once
// The few material values the board's small effects animate: a tint, a named strength and the
// main texture's cell on a sheet. Apply shows the cell by handing the renderer the sheet's sprite
// cut to that cell; the cut sprites are made once per cell and kept.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/Sprite.h"

namespace Harrowind::TQV::MatchThree {

class SheetMaterial {
 public:
  Engine::Color color = Engine::Color::white();
  // "_MainTex" scale and offset, 0..1 of the sheet, offset from the lower-left corner.
  Engine::Vector2 mainTextureScale{1.0f, 1.0f};
  Engine::Vector2 mainTextureOffset{0.0f, 0.0f};

  void SetFloat(const std::string& name, float value);
  // 0 for a name never set.
  float GetFloat(const std::string& name) const;

  // The whole sheet the cells are cut from; the renderer's sprite when none is set.
  std::shared_ptr<const Engine::Sprite> sheet;
  // Gives the renderer the current cell of the sheet and the tint.
  void Apply(Engine::SpriteRenderer& renderer);

 private:
  std::vector<std::pair<std::string, float>> floats_;
  struct Cut {
    Engine::Vector2 offset, scale;
    std::shared_ptr<const Engine::Sprite> sprite;
  };
  std::vector<Cut> cuts_;
};

// A sheet effect's start: the owner's renderer when none is set, hidden until the first frame,
// and the cell size of a tieX by tieY sheet. Null, with the owner switched off, without one.
Engine::SpriteRenderer* StartSheet(Engine::Component& owner, Engine::Ref<Engine::SpriteRenderer>& renderer,
                                   SheetMaterial& material, int32_t tieX, int32_t tieY, Engine::Vector2& size);
// The tint on the material and on the renderer shown now.
void TintSheet(SheetMaterial& material, Engine::SpriteRenderer* renderer, Engine::Color color);

}  // namespace Harrowind::TQV::MatchThree
