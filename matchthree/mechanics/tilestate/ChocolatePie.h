#pragma once
// On a chocolate pie's tile view: the pie's first layer breaks only under a few power tiles; once
// its number has dropped every hit counts.
#include <cstdint>
#include <vector>

#include "matchthree/board/blocks/ITileViewBlockers.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBlock;

class ChocolatePie final : public Engine::Component, public IChocolatePie {
 public:
  Engine::Ref<MatchThreeBlock> block;
  // The block's number when the pie started.
  int32_t initialLevel = 0;
  std::vector<EBlockType> powerUps{EBlockType::PowerTileBigBomb, EBlockType::PowerTileHomingBomb,
                                   EBlockType::PowerTileVertical, EBlockType::PowerTileSmallBomb,
                                   EBlockType::PowerTileHorizontal};

  bool CheckDamage(EBlockType damageType) const override;
  // Takes the block the view now shows; the same block shown again keeps its first number.
  void Bind();
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ChocolatePie>(*this); }

 protected:
  void Start() override;
};

}  // namespace Harrowind::TQV::MatchThree
