#pragma once
// The gold cart popup's template: the cart's contents and its bundle view before purchase, the
// collected coins and their bar during a running purchase; and the shop's gold-cart banner tile.
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"

namespace GoldCartTemplates {

Engine::GameObject* BuildGoldCartPopup();
Engine::GameObject* BuildGoldCartBanner();
void Register(PrefabGroup& group);

}  // namespace GoldCartTemplates
