/*
 * Sets an animator trigger for the requested phrase and then follows the animator by polling.
 * PlayPhrase moves the state to Requested; Update takes it on to Playing and back to None. An
 * animator that stops being playable ends either state, whatever phrase was asked for.
 */
#include "matchthree/play/effects/ChainBanner.h"

#include "matchthree/board/views/AnimatorHelper.h"
#include "platform/engine/Debug.h"
#include "platform/system/Format.h"

namespace Harrowind::TQV::MatchThree {

bool ChainBanner::CanPlay() const {
  const Engine::Animator* animator = bannerAnimation.get();
  return animator != nullptr && animator->isActiveAndEnabled() && animator->runtimeAnimatorController() != nullptr;
}

void ChainBanner::PlayPhrase(EBannerPhrases phrase) {
  const auto id = static_cast<int32_t>(phrase);
  Engine::Debug::Log(System::Format("[ ChainBanner ] PlayPhrase : {0}", id));
  if (id < 0 || id >= static_cast<int32_t>(PhraseTriggers.size()) || !bannerAnimation) return;
  Toggle(id);
  bannerAnimation->SetTrigger(PhraseTriggers[static_cast<size_t>(id)]);
  bannerState = EBannerState::Requested;
}

void ChainBanner::Toggle(int32_t id) {
  // Phrases 6 and 7 leave here before the hiding loop, so an object shown for an earlier phrase
  // keeps its state.
  if (id < 0 || id > 5) return;
  for (const Chunk& chunk : Phrases)
    if (chunk.go) chunk.go->SetActive(false);
  for (const Chunk& chunk : Phrases) {
    if (static_cast<int32_t>(chunk.phrase) != id || !chunk.go) continue;
    chunk.go->SetActive(true);
    return;
  }
}

void ChainBanner::Update() {
  const bool playable = CanPlay();
  switch (bannerState) {
    // "finished" is not looked at yet: the animator may still be in that state from the previous
    // phrase, which would end the new one before it starts.
    case EBannerState::Requested:
      if (!playable) bannerState = EBannerState::None;
      else if (AnimatorHelper::IsOnState(bannerAnimation.get(), "playing")) bannerState = EBannerState::Playing;
      break;
    case EBannerState::Playing:
      if (!playable || AnimatorHelper::IsOnState(bannerAnimation.get(), "finished")) bannerState = EBannerState::None;
      break;
    case EBannerState::None: break;
  }
}

}  // namespace Harrowind::TQV::MatchThree
