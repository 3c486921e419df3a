#pragma once
// One sticker on a book page: its picture, a silhouette while it is not collected (or while it is
// new and not yet revealed), the "#n" number, the premium look from tier 1, and the new banner
// with its reveal animation.
#include <memory>
#include <optional>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/Text.h"

namespace Harrowind::TQV {

class CollectibleNode : public Engine::Cloneable<CollectibleNode, Engine::MonoBehaviour> {
 public:
  // Every sticker node runs its reveal.
  struct PlayNewAnimation {};

  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::CanvasGroup> newBanner;
  Engine::Ref<Engine::Mask> mask;
  Engine::Ref<Engine::GameObject> maskObject;
  std::optional<Engine::Color> premiumMaterial;
  bool ShowAnimation = false;
  Engine::Ref<Engine::GameObject> effect;
  Engine::Ref<Engine::Text> stickerNum;
  Engine::Ref<Engine::Animator> animator;
  bool isCollect = false;
  bool isNew = false;

  bool IsNew() const { return isNew; }
  void SetIsNew(bool value);
  bool IsCollected() const { return isCollect; }
  void SetIsCollected(bool value);
  void SetTier(int32_t tier);
  void ChangeStickerNum(int32_t number);
  void PlayNewStickerAnimation();
  Engine::Routine ShowNewAnimation(float delay);
  // Whether the picture is drawn masked into its silhouette.
  bool IsMasked() const { return mask && mask->enabled(); }

  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void SetMasked(bool masked);
  std::optional<Engine::Color> defaultColor_;
};

}  // namespace Harrowind::TQV
