#pragma once
// The engine's fire-and-forget sound: a temporary source at a world point plays a clip once and
// is destroyed when the clip ends.
#include <memory>

#include "platform/engine/Vector3.h"
#include "platform/engine/audio/AudioClip.h"

namespace Engine {

// Nothing without a clip.
void PlayClipAtPoint(const std::shared_ptr<const AudioClip>& clip, const Vector3& position, float volume = 1.0f);

}  // namespace Engine
