#pragma once
// The button click of the popups. The game's wiring points it at the session hub's sound table;
// without a player set the click is silent.
#include <functional>

namespace UISystem {

void SetButtonSound(std::function<void()> play);
void PlayButtonSound();

}  // namespace UISystem
