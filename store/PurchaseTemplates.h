#pragma once
// The templates of the purchase popups and of the store's item views: the processing and result
// popups join the popup manager's group; the coin-pack and bundle views are named templates
// ("Prefabs/CoinPackView", "Prefabs/BundleRegularView") that the store and offer popups place.
#include <memory>

#include "foundation/assets/SpritesContainer.h"
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"

namespace PurchaseTemplates {

inline constexpr const char* CoinPackViewTemplate = "Prefabs/CoinPackView";
inline constexpr const char* BundleRegularViewTemplate = "Prefabs/BundleRegularView";

// The products' coin icons by their tuning label ("Icon_Coins_3") and the bundle contents by item class.
std::shared_ptr<Harrowind::TQV::SpritesContainer> StoreSprites();

Engine::GameObject* BuildPurchaseProcessingPopup();
Engine::GameObject* BuildPurchaseConfirmationPopup();
Engine::GameObject* BuildCoinPackView();
Engine::GameObject* BuildBundleRegularView();

void Register(PrefabGroup& group);

}  // namespace PurchaseTemplates
