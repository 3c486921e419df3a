#pragma once
// One cell of a tile chunk: a connected region of one obstacle kind (shelves and the like) that
// acts as one container whose head is destroyed as a whole; then the chunk's cells leave the
// board's tile map.
#include <cstdint>

#include "matchthree/mechanics/groups/ContainerBlockObject.h"

namespace Harrowind::TQV::MatchThree {

class TileBlockObject : public ContainerBlockObject {
 public:
  TileBlockObject(int32_t x, int32_t y, const PuzzlePiece& piece);
  TileBlockObject(const TileBlockObject& other) = default;

  bool DamageOnOwner(DamageType type, const std::shared_ptr<KeyId>& key, float delayTime,
                     EBlockType damageType) override;
  void OnDetatach(MatchBaseBlock* block) override;
  // Clears the recorded cells on the board's tile map.
  void ClearTiles();
};

}  // namespace Harrowind::TQV::MatchThree
