/*
 * Makes copies of labelled templates and reports each result when its handle completes, with
 * ErrorHandler deciding what follows a failure.
 */
#include "foundation/assets/AssetPrefabContainer.h"

namespace Harrowind::TQV {

using Harrowind::Debugger::ErrorHandler;

std::shared_ptr<Engine::AssetReferenceGameObject> AssetPrefabContainer::InstantiateAsync(
    const std::string& label, std::function<void(bool, Engine::GameObject*)> onLoadComplete, Response errorHandler) {
  const auto entry = Find(label);
  if (!entry) return nullptr;
  auto reference = entry->GetAssetReference();
  if (!reference) return nullptr;
  const auto handle = reference->InstantiateAsync(nullptr, false);
  // A weak pointer, so a pending copy does not keep the container alive; a retry after the
  // container is gone does nothing.
  const std::weak_ptr<Engine::ScriptableObject> weak = weak_from_this();
  handle.OnCompleted([weak, label, onLoadComplete, errorHandler](Engine::AsyncOperationHandle<Engine::GameObject> h) {
    const bool isSuccess = ErrorHandler::IsSuccessed(h);
    const auto fallback = [onLoadComplete, isSuccess] {
      if (onLoadComplete) onLoadComplete(isSuccess, nullptr);
    };
    const auto retry = [weak, label, onLoadComplete] {
      if (auto live = std::static_pointer_cast<AssetPrefabContainer>(weak.lock())) {
        // The retry uses policy None in place of the caller's errorHandler.
        live->InstantiateAsync(label, onLoadComplete, Response::None);
      }
    };
    if (ErrorHandler::VerifyError(h, label, retry, errorHandler, fallback)) {
      if (onLoadComplete) onLoadComplete(isSuccess, h.Result());
    } else {
      // A result that is not handed to the caller has its instance released here.
      Engine::Addressables::ReleaseInstance(h);
    }
  });
  return reference;
}

}  // namespace Harrowind::TQV
