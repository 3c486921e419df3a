#pragma once
// The look of the cloud-face cover: which face it turns to the way it moves, and the mask over
// the tile below, faded out while it moves and back in where it settles on a plain cell.
#include <cstdint>
#include <memory>

#include "matchthree/board/cells/TileCoordinate.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineFwd.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBoard;

enum class CloudFaceDirection : int32_t { None = 0, Left = 1, Right = 2, Top = 3, Down = 4 };

class CloudFace : public Engine::Component {
 public:
  static constexpr float FadeTime = 0.5f;

  Engine::Ref<Engine::SpriteRenderer> cloudFaceRender;
  Engine::Ref<Engine::GameObject> CloudFrontFace;
  Engine::Ref<Engine::GameObject> CludSideFace;
  Engine::Ref<Engine::SpriteRenderer> bluetileMask;
  Engine::Color fadeInColor = Engine::Color::white();
  Engine::Color fadeOutColor{1.0f, 1.0f, 1.0f, 0.0f};
  // The board the target cells are on.
  Engine::Ref<MatchThreeBoard> board;

  void SetCloudFaceDirection(CloudFaceDirection direction, const TileCoordinate& target);

 private:
  void ShowFace(bool side, bool mirrored);
  void FadeIn(const TileCoordinate& target);
};

}  // namespace Harrowind::TQV::MatchThree
