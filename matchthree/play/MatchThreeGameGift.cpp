// The streak gift's drop onto the board, and the palette blocker's answers to the board.
#include <string>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/effects/EldermossGift.h"
#include "matchthree/play/effects/MagicalPallete.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/engine/scene2d/SpriteRenderer.h"

namespace Harrowind::TQV::MatchThree {

namespace {

constexpr const char* GiftTemplate = "Prefabs/EldermossGift";
// Power-ups one gift carries.
constexpr int32_t GiftRewardSlots = 5;
// The reward pictures use this order plus one, 1101, so they are drawn over the gift's own sprite.
constexpr int GiftSortingOrder = 1100;

Engine::GameObject* BuildGift() {
  Engine::GameObject* root = Engine::GameObject::Create("EldermossGift");
  auto* sprite = root->AddComponent<Engine::SpriteRenderer>();
  sprite->sortingOrder = GiftSortingOrder;
  root->transform()->SetLocalScale({1.6f, 1.6f, 1.0f});
  auto* gift = root->AddComponent<EldermossGift>();
  gift->renderer = sprite;
  // Sprite names count from 1, so the lists run from "EldermossGift_Closed_1" and
  // "EldermossGift_Open_1" to the names ending in 5, with matching positions in both lists.
  for (int32_t i = 1; i <= 5; ++i) {
    gift->eldermossGiftSpritesClose.push_back("EldermossGift_Closed_" + std::to_string(i));
    gift->eldermossGiftSpritesOpen.push_back("EldermossGift_Open_" + std::to_string(i));
  }
  for (int32_t i = 0; i < GiftRewardSlots; ++i) {
    Engine::GameObject* slot = Engine::GameObject::Create("Reward " + std::to_string(i), root->transform());
    slot->transform()->SetLocalScale({0.4f, 0.4f, 1.0f});
    auto* picture = slot->AddComponent<Engine::SpriteRenderer>();
    picture->sortingOrder = GiftSortingOrder + 1;
    // The slots start hidden, so a new gift shows its wrapping alone and a slot that is never
    // filled shows nothing.
    picture->SetEnabled(false);
    auto* reward = slot->AddComponent<EldermossGiftReward>();
    reward->spr = picture;
    gift->gifts.emplace_back(reward);
  }
  return root;
}

}  // namespace

// An empty list returns before anything is registered or created. The template is registered at
// the first real drop and reused by later ones.
void MatchThreeGame::DeployGiftPowerups(const std::vector<EBlockType>& powerups, const std::vector<TileCoordinate>& cells) {
  if (powerups.empty()) return;
  if (!Engine::Templates::Has(GiftTemplate)) Engine::Templates::Register(GiftTemplate, BuildGift);
  MatchThreeBoard* owner = board.get();
  // The gift becomes a child of the board when there is one, so the zero local position set below
  // is the board's own origin.
  Engine::GameObject* object =
      Engine::Object::Instantiate(GiftTemplate, owner != nullptr ? owner->transform() : nullptr);
  EldermossGift* gift = object != nullptr ? object->GetComponent<EldermossGift>() : nullptr;
  if (gift == nullptr) {
    Engine::Debug::LogError(std::string("[ MatchThreeGame ] the gift template has no gift: ") + GiftTemplate);
    return;
  }
  object->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  gift->DeployPowerups(powerups, cells, owner);
}

// An empty result means that the cell has no board, block or palette to hit, which keeps it apart
// from any number the palette returns. With anyColor set, the color argument is ignored.
std::optional<int32_t> MatchThreeGame::HitMagicalPalette(const TileCoordinate& cell, EColorType color, bool anyColor) {
  const MatchThreeBoard* owner = board.get();
  MatchBaseBlock* block = owner != nullptr ? owner->GetBlock(cell) : nullptr;
  MagicalPallete* palette = block != nullptr ? MagicalPallete::Ensure(*block) : nullptr;
  if (palette == nullptr) return std::nullopt;
  return anyColor ? palette->RemoveRandomColor() : palette->FindColor(color);
}

}  // namespace Harrowind::TQV::MatchThree
