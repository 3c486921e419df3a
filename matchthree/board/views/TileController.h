#pragma once
// One pooled tile view: a sprite renderer showing a block kind in its colour and number, driven by
// an animator whose triggers play the block animations. A view told "Destroy" releases itself
// back to its pool when its animator reaches the state tagged "release".
#include <array>
#include <cstdint>
#include <functional>
#include <list>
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
#include "platform/system/InlineFunction.h"

namespace Harrowind::Core {
template <typename T>
class ObjectPool;
}

namespace Harrowind::TQV::Levels {
class PuzzleBlockSettings;
}

namespace Harrowind::TQV::MatchThree {

class TileController final : public Engine::Component {
 public:
  // Held in place: a listener is added each time the view is handed out.
  using ReleaseListener = System::InlineFunction<void(TileController*)>;
  // The tile animator's parameters the block views set on every refill and hit, found by slot.
  enum class Parameter : uint8_t {
    BlockType,
    ColorType,
    Number,
    Idle,
    Destroy,
    DestroyBig,
    DamageMega,
    Execute,
    Reset,
    ResetBlock,
    Disabled,
  };
  static constexpr size_t ParameterCount = static_cast<size_t>(Parameter::Disabled) + 1;
  static const std::string& ParameterName(Parameter parameter);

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
  // Release unparents and cleans the view instead of pooling it.
  bool isNotPoolObject = false;
  // The pool the view came from; none while it is free or when it is not pooled.
  std::weak_ptr<Core::ObjectPool<Engine::Ref<TileController>>> objectPool;
  // The pool's node that holds the view while it is out: it goes back without a search.
  std::optional<std::list<Engine::Ref<TileController>>::const_iterator> poolNode;
  // Where the view's sprites come from; set when the pool makes it.
  std::weak_ptr<const Levels::PuzzleBlockSettings> catalogue;

  int32_t Number() const { return number_; }
  bool IsReleasing() const;

  void Initilize(Engine::Transform* parent, EBlockType type);
  void AddReleaseListener(ReleaseListener listener);
  // Back to the view's pool at once; a view marked not pooled is unparented and cleaned instead.
  // A view already back in its pool is left alone.
  void ReleaseForce() { OnRelease(this); }
  void OnRelease(TileController* view);
  // Ready for reuse: the release listeners run once, the flags clear, the view goes inactive.
  void Cleanup();
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int32_t value);
  void SetTrigger(Parameter parameter);
  void ResetTrigger(Parameter parameter);
  void SetInteger(Parameter parameter, int32_t value);
  // The three of "BlockType", "ColorType" and "Number" at once, the sprite looked up once.
  void SetPiece(EBlockType type, EColorType colour, int32_t number);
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
  void RunReleaseListeners();
  // Sets the animator's integer where its controller declares one of the name.
  void SetAnimatorInteger(Parameter parameter, int32_t value);
  // The parameter's slot in the animator's controller, -1 where it declares none.
  int32_t Slot(const Engine::Animator& animator, Parameter parameter);
  // Reset as the animator's named form does: an undeclared one is warned of.
  void ResetAnimatorTrigger(Engine::Animator& animator, Parameter parameter);

  // The slots of slotsOf_, the controller they were found in (held, so no other takes its place).
  std::shared_ptr<const Engine::AnimatorController> slotsOf_;
  std::array<int32_t, ParameterCount> slots_{};

  std::vector<ReleaseListener> releaseListeners_;
};

}  // namespace Harrowind::TQV::MatchThree
