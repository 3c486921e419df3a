#pragma once
// The templates of the shop and its offer popups: the store popup with its tiles, the one-time
// offer, remove-ads and out-of-coins popups, joined to the popup manager's group, and the banner
// tiles as named engine templates that the store places.
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"

namespace StoreTemplates {

inline constexpr const char* StorePackFeatureSaleTemplate = "Prefabs/StorePackFeatureSale";
inline constexpr const char* StorePackWeekendSaleTemplate = "Prefabs/StorePackWeekendSale";
inline constexpr const char* StorePackStarterPackSaleTemplate = "Prefabs/StorePackStarterPackSale";
inline constexpr const char* StorePackRemoveAdsTemplate = "Prefabs/StorePackRemoveAds";
inline constexpr const char* StorePackAdWatchTemplate = "Prefabs/StorePackAdWatch";
inline constexpr const char* StorePackOfferwallTemplate = "Prefabs/StorePackOfferwall";

Engine::GameObject* BuildStorePopup();
Engine::GameObject* BuildOneTimeOfferPopup();
Engine::GameObject* BuildRemoveAdsPopup();
Engine::GameObject* BuildOutofCoinsPopup();

// Adds the popups to the group and registers the tile templates; the item views come from
// PurchaseTemplates::Register, called first.
void Register(PrefabGroup& group);

}  // namespace StoreTemplates
