#pragma once
// The gift box the reward panels open ("BonusGiftBox"): a wrapped box whose lid flies off, with
// a reward row for each number of rewards above it and a sticker-bundle container. Register adds
// it to the reward panels' template group and registers the pick-a-gift box.
#include "platform/engine/GameObject.h"

namespace Harrowind::TQV::GiftBoxTemplates {

inline constexpr const char* BonusGiftBox = "BonusGiftBox";
// One pick-a-gift box of the daily bonus: a box with a question mark and a pointing hand, its
// preview rows, its reward rows, the bad prize's dynamite and blasts, and the better-luck text.
inline constexpr const char* PickGiftBox = "Prefabs/SelectGiftBox";

Engine::GameObject* BuildBonusGiftBox();
Engine::GameObject* BuildPickGiftBox();
void Register();

}  // namespace Harrowind::TQV::GiftBoxTemplates
