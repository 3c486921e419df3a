#include "matchthree/board/board/BoardTileTemplate.h"

#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"

namespace Harrowind::TQV::MatchThree {

MatchThreeBlock* MakeBoardTile(const std::shared_ptr<Levels::PuzzleBlockSettings>& catalogue,
                               Engine::Transform* parent) {
  auto* go = Engine::GameObject::Create("Tile", parent);
  auto* mid = Engine::GameObject::Create("Mid", go->transform())->AddComponent<BlockAnimationController>();
  auto* top = Engine::GameObject::Create("Top", go->transform())->AddComponent<BlockAnimationController>();
  mid->tileInfo = catalogue->tileSetting;
  top->tileInfo = catalogue->tileSetting;
  auto* block = go->AddComponent<MatchThreeBlock>();
  block->puzzleSetting = catalogue;
  // A tile's own tasks: a power tile's fade-out and fade-in, a delayed damage or two.
  block->timedTasks.Reserve(4);
  // The cells of a fall, a column's worth and a slide or two, refilled at every fall.
  block->targetBlockPositions.reserve(16);
  block->blockController = mid;
  block->topController = top;
  return block;
}

void RegisterBoardTileTemplate(const std::string& name, std::shared_ptr<Levels::PuzzleBlockSettings> catalogue) {
  if (Engine::Templates::Has(name)) return;
  Engine::Templates::Register(name, [catalogue] { return MakeBoardTile(catalogue)->gameObject(); });
}

}  // namespace Harrowind::TQV::MatchThree
