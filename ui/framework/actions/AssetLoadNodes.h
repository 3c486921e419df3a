#pragma once
// Action nodes that load from the addressable assets: a labelled template of a template container
// (handed to the node's target or object variable) and a sprite into an image or a sprite
// renderer. Each answers Running until its load has ended; a finished load is not repeated until
// the node is reset. A load that fails is logged and answered with Fail.
#include <memory>
#include <string>

#include "foundation/actions/VarTargetNodes.h"
#include "foundation/assets/AssetPrefabContainer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/assets/AsyncOperationHandle.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"

namespace Harrowind::TQV {

// The loaded template is held as one inactive copy, which the nodes after it clone.
class AssetBundlePrefabSpawnAction : public ActionBehaviour::ActionNodeVarTarget {
 public:
  std::shared_ptr<AssetPrefabContainer> assetPrefabContainer;
  std::string label;
  std::shared_ptr<Engine::AssetReferenceGameObject> assetReference;
  bool isDone = false;
  double lastPercent = 0.0;

  std::unique_ptr<Engine::Component> Clone() const override;

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
  void OnReset() override;

 private:
  void Completed(bool success, const std::shared_ptr<Engine::Template>& loaded);
  bool waiting_ = false;
};

// What the sprite nodes hold of their load.
class SpriteLoadAction : public ActionBehaviour::ActionNode {
 public:
  std::shared_ptr<Engine::AssetReferenceSprite> assetRefSprite;
  Engine::AsyncOperationHandle<Engine::Sprite> asyncOperator;
  bool isDone = false;
  double lastPercent = 0.0;
};

class AssetBundleRefSpriteImageAction : public SpriteLoadAction {
 public:
  Engine::Ref<Engine::Image> target;
  bool isReleaseOnDestroy = false;

  std::unique_ptr<Engine::Component> Clone() const override;
  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(target); }

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
  void OnReset() override;
  void OnDestroy() override;

 private:
  void Release();
  void Completed(const Engine::AsyncOperationHandle<Engine::Sprite>& handle);
};

class AssetBundleRefSpriteRendererAction : public SpriteLoadAction {
 public:
  Engine::Ref<Engine::SpriteRenderer> target;

  std::unique_ptr<Engine::Component> Clone() const override;
  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(target); }

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
  void OnReset() override;

 private:
  void Completed(const Engine::AsyncOperationHandle<Engine::Sprite>& handle);
};

}  // namespace Harrowind::TQV
