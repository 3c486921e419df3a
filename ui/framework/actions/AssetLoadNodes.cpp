/*
 * Starts asset loads from node updates and turns their completion into node states. An update that
 * passes the guards starts the load, and Completed later stores the result, sets isDone and calls
 * SetState, which the following updates report. The callbacks hold an Engine::Ref to the node and
 * test it, so a load that ends after its node has gone does nothing to it. The two sprite nodes
 * share their guards and the handling of the result. OnReset clears isDone and releases what was
 * loaded, which lets the next run load again.
 */
#include "ui/framework/actions/AssetLoadNodes.h"

#include <cmath>
#include <optional>

#include "foundation/assets/AssetSpriteContainer.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV {

using ActionBehaviour::ActionState;

namespace {

// Logs the completed fraction when its value to three decimals changed.
void LogProgress(const Engine::AsyncOperationHandle<>& handle, double& lastPercent) {
  if (!handle.IsValid()) return;
  // A fraction of 0.12345 becomes 123.45, rounds to 123 and is kept as 0.123, which is logged as
  // 12.3 %. Updates that round to the same value log nothing.
  const double rounded = std::nearbyint(static_cast<double>(handle.PercentComplete()) * 1000.0) / 1000.0;
  if (rounded == lastPercent) return;
  lastPercent = rounded;
  ActionBehaviour::ActionNode::Log(Engine::LogType::Log, System::Format("Loading: {0:0.0} %", rounded * 100.0));
}

// What a sprite node answers without starting a load: Running with its progress while one runs,
// the state as it is once one ran or when the node does not act, Fail with no sprite to load.
// Nothing when the node is to start its load now.
std::optional<ActionState> BeforeSpriteLoad(ActionState result, const Engine::AsyncOperationHandle<Engine::Sprite>& load,
                                            bool isDone, const std::shared_ptr<Engine::AssetReferenceSprite>& sprite,
                                            double& lastPercent) {
  if (result == ActionState::Running) {
    LogProgress(load, lastPercent);
    return ActionState::Running;
  }
  if (result != ActionState::Success) return result;
  // A valid handle or isDone means the load was already started, so Success stands and no second
  // load begins.
  if (load.IsValid() || isDone) return result;
  // Tested last, so an empty answer also promises the caller a non-null sprite reference to load
  // from.
  if (!sprite) return ActionState::Fail;
  return std::nullopt;
}

// Puts the loaded sprite on an image or a sprite renderer; a failed load clears it.
template <typename Shown>
ActionState ShowLoadedSprite(const Engine::AsyncOperationHandle<Engine::Sprite>& handle,
                             const std::shared_ptr<Engine::AssetReferenceSprite>& assetRefSprite,
                             const Engine::Ref<Shown>& target) {
  // The returned state goes straight into the caller's SetState. A missing target is no failure:
  // the load still counts as done and there is just nothing to show it on.
  if (handle.Status() != Engine::AsyncOperationStatus::Succeeded) {
    Engine::Debug::LogError("Loading: failed sprite " + (assetRefSprite ? assetRefSprite->AssetGUID() : ""));
    if (target) target->sprite = nullptr;
    return ActionState::Fail;
  }
  ActionBehaviour::ActionNode::Log(Engine::LogType::Log, "Loading: done");
  if (target) target->sprite = handle.Result();
  return ActionState::Success;
}

}  // namespace

std::unique_ptr<Engine::Component> AssetBundlePrefabSpawnAction::Clone() const {
  return std::make_unique<AssetBundlePrefabSpawnAction>(*this);
}

ActionState AssetBundlePrefabSpawnAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (result == ActionState::Running) {
    if (assetReference) LogProgress(assetReference->OperationHandle(), lastPercent);
    return ActionState::Running;
  }
  if (result != ActionState::Success || isDone) return result;
  if (!assetPrefabContainer) return ActionState::Fail;
  // Set before LoadAsync, because the callback may run inside that call and clear it. Set
  // afterwards, it would hide the finished load and the node would answer Running.
  waiting_ = true;
  Engine::Ref<AssetBundlePrefabSpawnAction> self(this);
  assetReference = assetPrefabContainer->LoadAsync(
      label,
      [self](bool success, std::shared_ptr<Engine::Template> loaded) {
        if (self) self->Completed(success, loaded);
      },
      AssetPrefabContainer::Response::None);
  // No reference means no load was started for this label, so no callback is to be waited for.
  if (!assetReference) {
    waiting_ = false;
    Engine::Debug::LogError("Loading: no template labelled " + label);
    return ActionState::Fail;
  }
  // Loaded before the request returned: the callback has answered already.
  if (!waiting_) return state() == ActionState::Fail ? ActionState::Fail : ActionState::Success;
  return ActionState::Running;
}

// Ends the wait for both outcomes. isDone is set on failure too, and the state set here is what
// OnUpdate or later updates report.
void AssetBundlePrefabSpawnAction::Completed(bool success, const std::shared_ptr<Engine::Template>& loaded) {
  waiting_ = false;
  isDone = true;
  if (!success || !loaded) {
    // A failed load leaves nothing to hand on; the nodes after it must not go on as if it had.
    Engine::Debug::LogError("Loading: failed " + label);
    SetState(ActionState::Fail);
    return;
  }
  Log(Engine::LogType::Log, "Loading: done");
  Engine::GameObject* held = Engine::Object::Instantiate(*loaded, nullptr);
  // The copy serves as a pattern for later nodes, so it must not be active in the scene itself.
  if (held != nullptr) held->SetActive(false);
  // useObjectVar chooses where later nodes find the copy: in the shared object variable or in this
  // node's own targetObject.
  if (useObjectVar) {
    if (gameObjectVar) gameObjectVar->Value = held;
  } else {
    targetObject = held;
  }
  SetState(ActionState::Success);
}

void AssetBundlePrefabSpawnAction::OnReset() {
  isDone = false;
  waiting_ = false;
  if (assetReference) {
    // The copy is destroyed before the asset it was made from is released, and dropping the
    // reference last makes a repeated reset skip this whole block.
    if (Engine::GameObject* held = target()) Engine::Object::Destroy(held);
    if (assetReference->IsValid()) assetReference->ReleaseAsset();
    assetReference.reset();
  }
}

std::unique_ptr<Engine::Component> AssetBundleRefSpriteImageAction::Clone() const {
  return std::make_unique<AssetBundleRefSpriteImageAction>(*this);
}

ActionState AssetBundleRefSpriteImageAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  // An answer from the guards ends the update here. Past this line assetRefSprite is known to be
  // non-null.
  if (const auto answer = BeforeSpriteLoad(result, asyncOperator, isDone, assetRefSprite, lastPercent)) return *answer;
  asyncOperator = assetRefSprite->LoadAssetAsync<Engine::Sprite>();
  AssetSpriteContainer::AddInUsed(assetRefSprite);
  if (!asyncOperator.IsValid()) return ActionState::Fail;
  // A load that is already finished is handled within this update, without a callback, so the
  // sprite shows at once and a sequence need not wait another update.
  if (asyncOperator.IsDone()) {
    Completed(asyncOperator);
    return state();
  }
  Engine::Ref<AssetBundleRefSpriteImageAction> self(this);
  asyncOperator.OnCompleted([self](Engine::AsyncOperationHandle<Engine::Sprite> h) {
    if (self) self->Completed(h);
  });
  return ActionState::Running;
}

void AssetBundleRefSpriteImageAction::Completed(const Engine::AsyncOperationHandle<Engine::Sprite>& handle) {
  isDone = true;
  SetState(ShowLoadedSprite(handle, assetRefSprite, target));
}

void AssetBundleRefSpriteImageAction::Release() {
  if (asyncOperator.IsValid()) Engine::Addressables::Release(asyncOperator);
  // An empty handle makes a repeated Release skip the handle, and it lets the guards in OnUpdate
  // start a new load.
  asyncOperator = {};
  if (assetRefSprite && assetRefSprite->IsValid()) assetRefSprite->ReleaseAsset();
}

void AssetBundleRefSpriteImageAction::OnReset() {
  // An image assigned beforehand is kept. Only an empty target falls back to the Image on the
  // node's own object.
  if (!target) target = GetComponent<Engine::Image>();
  isDone = false;
  Release();
}

void AssetBundleRefSpriteImageAction::OnDestroy() {
  // Without the flag, the handle is not released here when the node goes.
  if (isReleaseOnDestroy) Release();
}

std::unique_ptr<Engine::Component> AssetBundleRefSpriteRendererAction::Clone() const {
  return std::make_unique<AssetBundleRefSpriteRendererAction>(*this);
}

ActionState AssetBundleRefSpriteRendererAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (const auto answer = BeforeSpriteLoad(result, asyncOperator, isDone, assetRefSprite, lastPercent)) return *answer;
  asyncOperator = assetRefSprite->LoadAssetAsync<Engine::Sprite>();
  if (!asyncOperator.IsValid()) return ActionState::Fail;
  Engine::Ref<AssetBundleRefSpriteRendererAction> self(this);
  asyncOperator.OnCompleted([self](Engine::AsyncOperationHandle<Engine::Sprite> h) {
    if (self) self->Completed(h);
  });
  // The callback may already have run inside OnCompleted. isDone then shows it, and state() holds
  // the Success or Fail that Completed set.
  return isDone ? state() : ActionState::Running;
}

void AssetBundleRefSpriteRendererAction::Completed(const Engine::AsyncOperationHandle<Engine::Sprite>& handle) {
  isDone = true;
  SetState(ShowLoadedSprite(handle, assetRefSprite, target));
}

void AssetBundleRefSpriteRendererAction::OnReset() {
  isDone = false;
  if (asyncOperator.IsValid()) Engine::Addressables::Release(asyncOperator);
  asyncOperator = {};
  // The handle that kept the sprite loaded has just been released, so the renderer must stop
  // showing it.
  if (target) target->sprite = nullptr;
}

}  // namespace Harrowind::TQV
