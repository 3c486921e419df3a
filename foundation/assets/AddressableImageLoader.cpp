/*
 * Start keeps the load's handle in m_handle for OnDestroy to release, while the completion
 * callback reaches the component through a Ref, since the component may be gone by then.
 */
#include "foundation/assets/AddressableImageLoader.h"

namespace KTZ::Framework::Addressable {

void AddressableImageLoader::Start() {
  if (!_spriteReference) return;
  m_handle = _spriteReference->LoadAssetAsync();
  const Engine::Ref<AddressableImageLoader> self(this);
  m_handle.OnCompleted([self](Engine::AsyncOperationHandle<Engine::Sprite> h) {
    AddressableImageLoader* live = self.get();
    if (live == nullptr || h.Status() != Engine::AsyncOperationStatus::Succeeded) return;
    if (Engine::Image* image = live->m_image.get()) image->sprite = h.Result();
  });
}

void AddressableImageLoader::OnDestroy() {
  // Without a sprite reference Start never sets the handle.
  if (m_handle.IsValid()) Engine::Addressables::Release(m_handle);
}

}  // namespace KTZ::Framework::Addressable
