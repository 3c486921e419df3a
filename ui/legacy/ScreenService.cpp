/*
 * Answers the screens port by passing requests to the facade, UIManager and the sticker books.
 */
#include "ui/legacy/ScreenService.h"

#include "models/collectibles/CollectibleListViewModel.h"
#include "platform/engine/GameObject.h"
#include "session/ports/StickerBooksPort.h"
#include "ui/legacy/LoadingSF.h"
#include "ui/legacy/ScaleformUI.h"
#include "ui/legacy/UIManager.h"

namespace LegacyScreens {

// Keeps the hub at one facade: a repeated call returns the component it already has.
IScaleformUI* ScreenService::AddScaleformUI(Engine::GameObject& hub) {
  if (ScaleformUI* existing = hub.GetComponent<ScaleformUI>()) return existing;
  return hub.AddComponent<ScaleformUI>();
}

// Asking can create the view, since GetLoadingSF spawns one when none is live.
ILoadingView* ScreenService::LoadingView() {
  UIManager* manager = UIManager::SafeInstance();
  return manager ? manager->GetLoadingSF() : nullptr;
}

IRewardFlyIn* ScreenService::SpawnRewardFlyIn(bool force) { return UIManager::SpawnCoinHolder(force); }

void ScreenService::ReleaseCollectibleBooks() {
  if (const auto books = Ports::StickerBooks().Books()) books->ReleaseAssetAll();
}

}  // namespace LegacyScreens
