/*
 * Reads and sets the clock that the World holds; nothing is stored here, so each getter gives what
 * the clock holds at the moment of the call.
 */
#include "platform/engine/Time.h"

#include <algorithm>

#include "platform/engine/detail/World.h"

namespace Engine {

namespace {
Detail::World::Clock& C() { return Detail::World::Get().clock; }
}  // namespace

float Time::deltaTime() { return C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
// Narrowed to float, whose steps grow as the game runs on; timeAsDouble returns the same clock
// value without that loss.
float Time::time() { return static_cast<float>(C().time); }
double Time::timeAsDouble() { return C().time; }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(C().realtime); }
float Time::timeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) { C().timeScale = std::max(0.0f, scale); }
int32_t Time::frameCount() { return C().frameCount; }
float Time::maximumDeltaTime() { return C().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { C().maximumDeltaTime = std::max(1e-4f, seconds); }

}  // namespace Engine
