#pragma once
// The daily bonus popup ("DailyBonus"): a week of seven day buttons (the seventh twice as wide),
// each with its day, reward picture and count, a tick once taken and a sticker mark on sticker
// days, and the big claim button below.
#include "platform/engine/GameObject.h"
#include "ui/framework/popups/PopupTemplates.h"

namespace Harrowind::TQV::DailyBonusTemplates {

Engine::GameObject* BuildDailyBonusPopup();
// The pick-a-prize: three hint boxes above a three-sector wheel with its pointer, spin and advert
// buttons ("DailyBonusPickPrize").
Engine::GameObject* BuildDailyBonusPickPrize();
void Register(PrefabGroup& group);

}  // namespace Harrowind::TQV::DailyBonusTemplates
