#pragma once
// The view of one board block: it holds the block's current pooled tile view for the block's
// kind, feeds the view's animator the kind, colour and number, turns block animations into
// animator triggers, and fires the tile effects of a number change, a hit, a destruction or an
// execution. Views replaced while still playing their destroy animation stay under it until they
// are released, or until they are older than Timeout at the next check.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "matchthree/board/blocks/BlockEnums.h"
#include "matchthree/board/cells/BoardEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "tuning/sheets/TileData.h"
#include "tuning/sheets/TileEffects.h"

namespace Engine {
class SpriteRenderer;
struct Sprite;
}

namespace Harrowind::TQV::MatchThree {

class MatchThreeTile;
class PowerMoveEffect;
class TileController;
class WrapPuzzlePiece;

class BlockAnimationController : public Engine::Component {
 public:
  using TriggerEvent = std::function<PowerMoveEffect*(const TileEffects::Data*, BlockAnimationController*)>;

  static constexpr float Timeout = 5.0f;

  std::shared_ptr<MatchThreeTile> tileInfo;
  Engine::Ref<TileController> owner;
  bool IsEditOn = false;
  std::string currentDefaultMat;
  ELayerZ layer = ELayerZ::Block;
  TriggerEvent onTriggerEvent;
  EBlockType ownerBlockType = EBlockType::None;
  EColorType ownerColorType = EColorType::None;
  int32_t ownerNumber = 0;
  std::shared_ptr<const TileData::Data> ownerProperty;
  // The bounce of a landing, made once and replayed: landings allocate nothing.
  Tweening::Tween landingBounce;

  // The view's sprite, kept beside the view: every tile asks for it each frame, and the sprite
  // lives and dies with the view's object, so it is found without going through the view.
  Engine::SpriteRenderer* tile() const { return ownerTile_.get(); }
  // Shows or hides the view's sprite. Only the block that holds the view does, so the state is
  // kept here when the view is taken, and a tile at rest asks nothing of its sprite each frame.
  void SetTileShown(bool shown) {
    if (hasTile_ && tileShown_ != shown) ChangeTileShown(shown);
  }
  TileController* Owner() const { return owner.get(); }
  MatchThreeTile* tileSetting() const { return tileInfo.get(); }
  bool IsDestroying() const;
  bool IsBlank() const;
  bool IsRelease() const;
  float CurrAniNormalizedTime() const;

  bool UpdateBlockType(EBlockType blockType, bool force);
  void UpdatePuzzlePiece(const WrapPuzzlePiece& piece);
  void _UpdatePuzzlePiece(EBlockType blockType, EColorType colorType, int32_t number);
  PowerMoveEffect* UpdateNumber(int32_t number, bool isReset);
  PowerMoveEffect* UpdateNumber(EBlockType blockType, int32_t number, bool isForce);
  PowerMoveEffect* UpdateAnimation(BlockAniType state);
  PowerMoveEffect* UpdateDamageBlock(const WrapPuzzlePiece* piece);
  PowerMoveEffect* OnTriggerEvent(TileEffectTriggerType triggerType);
  void AddCustomEventTrigger(TileEffectTriggerType triggerType, std::shared_ptr<const TileEffects::Data> data);
  TileController* SpawnTile(EBlockType blockType);
  void OnReleaseAnimation(TileController* view);
  void Clear() { OnReleaseAnimation(owner.get()); }
  void CheckTerminatedObjects(bool isForce);
  void TerminateTiles();
  void SetMaterialValue(const std::string& key, float value);
  void UpdateSprite(std::shared_ptr<const Engine::Sprite> sprite);
  void UpdateMaterial(const std::string& material, const std::string& key, std::optional<float> value);

 private:
  bool IsOnTag(const char* tag) const;
  PowerMoveEffect* ApplyNumber(int32_t number);

  // Sets the view and the sprite kept with it.
  void SetOwner(TileController* view);
  void ChangeTileShown(bool shown);

  std::optional<std::map<TileEffectTriggerType, std::shared_ptr<const TileEffects::Data>>> customEffects;
  Engine::Ref<Engine::SpriteRenderer> ownerTile_;
  bool hasTile_ = false;
  bool tileShown_ = false;
};

}  // namespace Harrowind::TQV::MatchThree
