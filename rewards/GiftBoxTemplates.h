#pragma once
// The gift box the reward panels open ("BonusGiftBox"): a wrapped box whose lid flies off, with
// a reward row for each number of rewards above it and a sticker-bundle container. Register adds
// it to the reward panels' template group.
#include "platform/engine/GameObject.h"

namespace Harrowind::TQV::GiftBoxTemplates {

inline constexpr const char* BonusGiftBox = "BonusGiftBox";

Engine::GameObject* BuildBonusGiftBox();
void Register();

}  // namespace Harrowind::TQV::GiftBoxTemplates
