/*
 * Gives back the load a reference holds and reports a refused second load.
 */
#include "platform/engine/assets/AssetReference.h"

#include "platform/engine/Debug.h"

namespace Engine {

void AssetReference::ReleaseAsset() {
  if (!m_Operation.IsValid()) {
    Debug::LogWarning("Cannot release a null or unloaded asset.");
    return;
  }
  Addressables::Release(m_Operation);
  // The empty handle lets go of the operation state, and LoadAssetAsync may load again.
  m_Operation = AsyncOperationHandle<>();
}

void AssetReference::LogAlreadyLoaded() {
  Debug::LogError(
      "Attempting to load AssetReference that has already been loaded. Handle is exposed through getter "
      "OperationHandle");
}

}  // namespace Engine
