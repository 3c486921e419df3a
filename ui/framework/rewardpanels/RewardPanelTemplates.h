#pragma once
// The reward panels' templates and what they spawn: the grid panel (the legacy screens spawn it
// as "_CommonRewardPanel"), the sticker panel ("_StickerRewardPanel"), the plain panel
// ("UICommonRewardPanel"), the four curved movements, the burst an icon shows when it is
// revealed, the "closing audio" node and the avatar picture. The panels spawn from one shared
// template group, to which the rewards screens add their gift box ("BonusGiftBox").
#include <functional>
#include <memory>
#include <string>

#include "foundation/assets/SpritesContainer.h"
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/Vector2.h"

namespace Harrowind::TQV::UI {
class UIRewardPanelHandler;
}

namespace Harrowind::TQV::RewardPanelTemplates {

inline constexpr const char* GridPanel = "_CommonRewardPanel";
inline constexpr const char* StickerPanel = "_StickerRewardPanel";
inline constexpr const char* CommonPanel = "UICommonRewardPanel";
inline constexpr const char* SmallCircleEffect = "Prefabs/Small_Circle_Effect";

// The group the panels spawn their gift box, "closing audio", "Small_Circle_Effect" and
// "AvatarReward" from.
std::shared_ptr<PrefabGroup> Prefabs();
// The reward pictures by label: item classes, currency codes by amount ("500CO"), "chestbox".
std::shared_ptr<SpritesContainer> RewardSprites();

Engine::GameObject* BuildSmallCircleEffect();
// Registers "Prefabs/Small_Circle_Effect" (a name already there keeps its template).
void RegisterSmallCircleEffect();

// One reward cell: a framed picture with its count below; the cell carries a BundleItemSlot.
Engine::GameObject* BuildRewardCell(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset);

// The groups a sticker bundle is laid out in ("Sticker", "5 items", "CO", "HE"), as a bundle
// container on `content`.
void BuildStickerGroups(Engine::RectTransform* content);

// The frame every reward panel shares (dim, glow, banner, message, content and gift-box places,
// collectors, tap button) around a panel that `addPanel` puts on the root, for panels of other
// parts of the game.
struct PanelParts {
  Engine::RectTransform* root = nullptr;
  UI::UIRewardPanelHandler* panel = nullptr;
  Engine::GameObject* dim = nullptr;
  Engine::RectTransform* content = nullptr;
  Engine::RectTransform* boxHolder = nullptr;
  Engine::Transform* nodes = nullptr;
};
PanelParts BuildPanelFrame(const std::string& name, const std::function<UI::UIRewardPanelHandler*(Engine::GameObject*)>& addPanel);

// Registers every template above (a name already there keeps its template).
void Register();

}  // namespace Harrowind::TQV::RewardPanelTemplates
