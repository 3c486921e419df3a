/*
 * Keeps the click player in a function-local static, built on first use, so setting it works even
 * during static initialisation.
 */
#include "ui/framework/popups/UiSounds.h"

#include <utility>

namespace UISystem {

namespace {
std::function<void()>& ButtonSound() {
  static std::function<void()> play;
  return play;
}
}  // namespace

void SetButtonSound(std::function<void()> play) { ButtonSound() = std::move(play); }

void PlayButtonSound() {
  if (ButtonSound()) ButtonSound()();
}

}  // namespace UISystem
