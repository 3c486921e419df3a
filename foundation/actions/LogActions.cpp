/*
 * Both nodes end in the engine's debug log by different routes: one through its Work hook, the
 * other through a direct call that can first turn float colour channels into hex digits.
 */
#include "foundation/actions/LogActions.h"

#include <cstdint>

#include "platform/engine/Debug.h"
#include "platform/system/Format.h"

namespace ActionBehaviour {

void Comment::Work() {
  if (!logText.empty()) Engine::Debug::Log(logText);
}

ActionState LogAction::OnUpdate() {
  return ActsOnNoneSuccessOrRunning(state()) ? ActionState::Success : state();
}

void LogAction::LogWrite() const {
  if (!isColor) {
    Engine::Debug::Log(logString);
    return;
  }
  // Clamping comes before the cast because a float outside the uint8_t range has no defined
  // conversion. The fraction is cut off, so 0.5 becomes 127 and prints as 7F.
  const auto channel = [](float value) {
    const float scaled = value * 255.0f;
    return static_cast<uint8_t>(scaled <= 0.0f ? 0.0f : (scaled >= 255.0f ? 255.0f : scaled));
  };
  Engine::Debug::Log(System::Format("<color=#{0:X2}{1:X2}{2:X2}>{3}</color>", channel(color.r), channel(color.g),
                                    channel(color.b), logString));
}

}  // namespace ActionBehaviour
