#pragma once
// The templates of the offers around the store: the coin pot's, fill and how-to-play popups, the
// coupon's hint and reward popups and store tile, the starter pack's popup, and on the menu the
// pot's widget with its handler and the sale alerts.
#include "foundation/core/PrefabGroup.h"
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector2.h"

namespace KTZ::TQV::MagicPot {
class MagicPotHandler;
}
namespace Harrowind::TQV {
class SalesAlertController;
}

namespace StoreOfferTemplates {

inline constexpr const char* CoinCouponViewTemplate = "Prefabs/CoinCouponView";
inline constexpr const char* FeatureSaleTimerTemplate = "Prefabs/FeatureSaleTimer";
// The account's reward id for what the pot's purchase paid.
inline constexpr const char* CoinsRewardId = "MagicPotCoins";

Engine::GameObject* BuildMagicPotPopup();
Engine::GameObject* BuildMagicPotFillPopup();
Engine::GameObject* BuildHowToPlayPopup();
Engine::GameObject* BuildCoinsCouponHintPopup();
Engine::GameObject* BuildCoinsCouponRewardPopup();
Engine::GameObject* BuildCoinCouponView();
// The widget at the offset under the parent, hidden until the pot is active.
KTZ::TQV::MagicPot::MagicPotHandler* BuildMagicPotWidget(Engine::Transform* parent, Engine::Vector2 offset);

Engine::GameObject* BuildStarterPackMultiPopup();
Engine::GameObject* BuildStarterPackPopup();
Engine::GameObject* BuildWeekendSalePopup();
// The featured-sale popup of a theme: its class, its colour and its picture.
struct SaleThemeLook {
  const char* popupClass;
  const char* picture;
  Engine::Color tint;
};
const std::vector<SaleThemeLook>& SaleThemeLooks();
Engine::GameObject* BuildFeatureSalePopup(const SaleThemeLook& look);
// The alerts at the offset under the parent.
Harrowind::TQV::SalesAlertController* BuildSalesAlerts(Engine::Transform* parent, Engine::Vector2 offset);

void Register(PrefabGroup& group);

}  // namespace StoreOfferTemplates
