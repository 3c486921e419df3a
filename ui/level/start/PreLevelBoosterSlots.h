#pragma once
// The three pre-level booster slots that the level-start and try-again popups share: filling the
// buttons from the inventory and the session's selection, and what a click on one does (the
// locked notice, the purchase popup when none is left, or toggling a paid pick). The popups keep
// their buttons and decide when a click sounds.
#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/engine/Ref.h"
#include "session/hub/BoosterInfo.h"
#include "ui/level/start/BoosterButton.h"

namespace Harrowind::TQV::PreLevelBoosterSlots {

// Left to right; the purchase popup reports a bought slot as its index + 1.
inline constexpr std::array<BoosterInfo::BoosterType, 3> SlotTypes = {
    BoosterInfo::BoosterType::Fizzlit, BoosterInfo::BoosterType::Eldermoss, BoosterInfo::BoosterType::Delvick};

using Buttons = std::span<const Engine::Ref<BoosterButton>>;

// Binds slot i's clicks to onClick(i) and sets its type, count and looks; a running timed booster
// is selected free and counts down. True when a slot is locked.
bool Populate(Buttons buttons, IBoosterButtonTimerResponder* responder, const std::function<void(int32_t)>& onClick);

// A click on a slot. After a purchase popup opened here closes, `purchaseClosed` gets its
// "BoosterBought" (the bought slot + 1, or 0); the popup refreshes its slots from there.
void Click(Buttons buttons, int32_t slot, std::function<void(int32_t bought)> purchaseClosed);

}  // namespace Harrowind::TQV::PreLevelBoosterSlots
