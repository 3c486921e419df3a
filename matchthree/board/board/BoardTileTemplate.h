#pragma once
// The board's mid-layer tile as its template makes it: the tile component with its mid and front
// views over the catalogue's tile asset. A level scene registers the template; the board makes one
// tile from it per cell.
#include <memory>
#include <string>

#include "platform/engine/EngineFwd.h"

namespace Harrowind::TQV::Levels {
class PuzzleBlockSettings;
}

namespace Harrowind::TQV::MatchThree {

class MatchThreeBlock;

inline constexpr const char* BoardTileTemplateName = "MatchThreeBlock";

MatchThreeBlock* MakeBoardTile(const std::shared_ptr<Levels::PuzzleBlockSettings>& catalogue,
                               Engine::Transform* parent = nullptr);
// Registers the template under the name once; a name already registered is left as it is.
void RegisterBoardTileTemplate(const std::string& name, std::shared_ptr<Levels::PuzzleBlockSettings> catalogue);

}  // namespace Harrowind::TQV::MatchThree
