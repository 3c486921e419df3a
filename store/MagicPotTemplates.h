#pragma once
// The templates of the coin pot and the coins coupon: the pot, fill and how-to-play popups, the
// coupon's hint and reward popups, the coupon's store tile, and the pot's menu widget with its
// handler.
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector2.h"

namespace KTZ::TQV::MagicPot {
class MagicPotHandler;
}

namespace MagicPotTemplates {

inline constexpr const char* CoinCouponViewTemplate = "Prefabs/CoinCouponView";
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

void Register(PrefabGroup& group);

}  // namespace MagicPotTemplates
