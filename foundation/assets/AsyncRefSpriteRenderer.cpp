/*
 * Ties one sprite load to the component's life: Awake starts it, its completion fills the renderer
 * and OnDestroy releases the handle.
 */
#include "foundation/assets/AsyncRefSpriteRenderer.h"

namespace Harrowind::TQV {

void AsyncRefSpriteRenderer::Reset() {
  if (!renderder) renderder = GetComponent<Engine::SpriteRenderer>();
}

void AsyncRefSpriteRenderer::Awake() {
  Reset();
  if (!assetRefSprite) return;
  loadingHandler = assetRefSprite->LoadAssetAsync();
  // The load may finish after the component is destroyed, so the handler must check before
  // touching it.
  const Engine::Ref<AsyncRefSpriteRenderer> self(this);
  loadingHandler.OnCompleted([self](Engine::AsyncOperationHandle<Engine::Sprite> h) {
    AsyncRefSpriteRenderer* live = self.get();
    if (live == nullptr) return;
    if (Engine::SpriteRenderer* renderer = live->renderder.get()) renderer->sprite = h.Result();
  });
}

void AsyncRefSpriteRenderer::OnDestroy() {
  if (loadingHandler.IsValid()) Engine::Addressables::Release(loadingHandler);
}

}  // namespace Harrowind::TQV
