#pragma once
// When the time-driven systems next need a frame, for a clock that may run longer frames while
// nothing moves frame by frame (HeadlessRuntime's fast-forward). The engine's own scheduled calls,
// routine waits and delayed destroys always count; other systems either add a source, asked after
// every frame, or make a request during a frame that holds for the next step only.
//
//   Engine::FrameDeadlines::RequestWithin(secondsLeft);   // a countdown, this frame
//   Engine::FrameDeadlines::RequestFineFrame();           // a mover that integrates per frame
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/engine/Routine.h"

namespace Engine {

class Component;

class FrameDeadlines {
 public:
  // Seconds of frame time (before the time scale is applied) that may pass before the source needs
  // its next frame: 0 while it moves frame by frame, nothing while it waits on nothing.
  using Source = std::function<std::optional<double>()>;
  using SourceId = uint64_t;

  // Sources outlive runtimes; the one who adds a source removes it.
  static SourceId Add(Source source);
  static void Remove(SourceId id);

  // For the next step only: a frame is needed within `seconds` of game time (of real time when
  // `realTime`).
  static void RequestWithin(double seconds, bool realTime = false);
  // As RequestWithin, for a deadline that changes only what is shown (a tween of a popup or the
  // HUD, a camera's refit): it holds only while shown deadlines count.
  static void RequestShownWithin(double seconds, bool realTime = false);

  // Whether deadlines that change only what is shown hold the clock (the default). A run that
  // nobody watches turns them off: what it depends on then still falls on its exact frame, and
  // the rest catches up on the next frame that something else needs.
  static void SetShownCount(bool count);
  static bool ShownCount();
  // The routine's waits pace only what is shown (a camera's refit, a popup's coins): while shown
  // deadlines do not count, the clock does not stop for them.
  static void ShownOnly(const Component& owner, RoutineHandle routine);
  // For the next step only: the base step, as something moves frame by frame.
  static void RequestFineFrame() { RequestWithin(0.0); }

  // Seconds of frame time until `gameSeconds` of game time have passed at the current time
  // scale; nothing while time stands still.
  static std::optional<double> FrameTimeFor(double gameSeconds);

  // The soonest need of all, in seconds of frame time from now; nothing when none waits on time.
  // Clears this frame's requests.
  static std::optional<double> TakeNext();
};

}  // namespace Engine
