#pragma once
// What the gift box and the pick-a-gift box share: the reward row for a number of rewards, the
// touches their fade group takes, and their sounds.
#include <array>
#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"

namespace Harrowind::TQV::GiftBoxParts {

using Rows = std::array<const Engine::Ref<Engine::GameObject>*, 5>;

// The row for 1 to 5 rewards; none for any other count.
inline Engine::GameObject* Row(const Rows& rows, int32_t count) {
  return count >= 1 && count <= static_cast<int32_t>(rows.size()) ? rows[static_cast<size_t>(count - 1)]->get() : nullptr;
}

inline void TakeTouches(Engine::CanvasGroup* group, bool take) {
  if (group == nullptr) return;
  group->blocksRaycasts = take;
  group->interactable = take;
}

inline void PlaySound(EAudioClips kind) {
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(kind);
}

}  // namespace Harrowind::TQV::GiftBoxParts
