#pragma once
// One pooled tile view: a sprite renderer showing a block kind in its colour and number, driven by
// an animator whose triggers play the block animations. A view told "Destroy" releases itself
// back to its pool when its animator reaches the state tagged "release".
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/CellVectors.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/scene2d/SpriteRenderer.h"

class ObjectPool;

namespace Harrowind::TQV::Levels {
class PuzzleBlockSettings;
}

namespace Harrowind::TQV::MatchThree {

class TileController : public Engine::Component {
 public:
  using ReleaseListener = std::function<void(TileController*)>;

  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<Engine::SpriteRenderer> tile;
  std::vector<Engine::Ref<Engine::SpriteRenderer>> children;
  std::optional<float> TerminatedTime;
  bool IsDestroying = false;
  bool IsReleased = false;
  // What the view shows; the sprite follows these.
  EBlockType blockType = EBlockType::None;
  EColorType colorType = EColorType::None;
  std::string material;
  std::map<std::string, float> materialValues;

  int32_t Number() const { return number_; }
  bool IsReleasing() const;

  // Where the view goes back to, and the catalogue its sprites come from; set by the pool.
  void SetPool(std::weak_ptr<ObjectPool> pool, Engine::GameObject* home,
               std::weak_ptr<const Levels::PuzzleBlockSettings> catalogue);

  void Initilize(Engine::Transform* parent, EBlockType type);
  void AddReleaseListener(ReleaseListener listener);
  // Back to the pool at once (a view outside a pool is destroyed); listeners hear it once.
  void ReleaseForce();
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int32_t value);
  void UpdateMaterial(const std::string& materialName, const std::string& key, std::optional<float> value);
  void UpdateSortOrder(int32_t order);
  void UpdateLayerSortOrder(int32_t objectLayer, int32_t order);
  void MatchupChidrenMaterialColor();
  void UpdateCenterPosition(Vector2Int size);
  void UpdateRotation(float degrees);
  void UpdateReverse(bool reverse) { (void)reverse; }
  void RefreshSprite();

 protected:
  void Update() override;

 private:
  int32_t number_ = 0;
  std::vector<ReleaseListener> releaseListeners_;
  std::weak_ptr<ObjectPool> pool_;
  Engine::Ref<Engine::GameObject> home_;
  std::weak_ptr<const Levels::PuzzleBlockSettings> catalogue_;
};

}  // namespace Harrowind::TQV::MatchThree
