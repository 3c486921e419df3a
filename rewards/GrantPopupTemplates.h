#pragma once
// The templates of the grant popups: the support popup with its news pages and item slots, the
// support sticker, the welcome-back and promotion-code gift boxes, the two sticker information
// popups and the sticker mark ("Prefabs/StickerIcon").
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"

namespace Harrowind::TQV::GrantPopupTemplates {

inline constexpr const char* StickerIconTemplate = "Prefabs/StickerIcon";

Engine::GameObject* BuildCustomerSupportPopup();
Engine::GameObject* BuildCustomerSupportStickerPopup();
Engine::GameObject* BuildWelcomeBackPopup();
Engine::GameObject* BuildQRCodeRedeemPopup();
Engine::GameObject* BuildStickerBookRewardInfoPopup();
Engine::GameObject* BuildStickerCollectInfoPopup();
// A premium and a regular mark on one object, regular shown.
Engine::GameObject* BuildStickerIcon();

// Adds the popups to the group and registers the sticker mark (names already there keep theirs).
void Register(PrefabGroup& group);

}  // namespace Harrowind::TQV::GrantPopupTemplates
