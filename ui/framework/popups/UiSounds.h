#pragma once
// The button click of the popups. The sound table does not play clips yet, so the click goes
// through a hook that the audio side sets; without one the click is silent.
#include <functional>

namespace UISystem {

void SetButtonSound(std::function<void()> play);
void PlayButtonSound();

}  // namespace UISystem
