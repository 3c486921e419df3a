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

namespace Engine {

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
