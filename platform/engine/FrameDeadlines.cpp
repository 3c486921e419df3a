/*
 * Works out how long a clock may wait for its next frame: the smallest of the requests made since
 * the last take, the world's next wake and the answers of the registered sources. Everything is
 * compared in seconds of frame time, so game-time requests are converted first.
 */
#include "platform/engine/FrameDeadlines.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/engine/detail/World.h"

namespace Engine {

namespace {
struct Registry {
  std::vector<std::pair<FrameDeadlines::SourceId, FrameDeadlines::Source>> sources;
  // Incremented before use, so the first id is 1 and 0 can mean that nothing was added.
  FrameDeadlines::SourceId lastId = 0;
  std::optional<double> requested;
  bool shownCount = true;
};

Registry& R() {
  static Registry registry;
  return registry;
}

// An empty candidate leaves soonest alone. With soonest at 0.5, a candidate of 0.2 gives 0.2 and
// one of -1 gives 0.
void Keep(std::optional<double>& soonest, std::optional<double> candidate) {
  if (candidate && (!soonest || *candidate < *soonest)) soonest = std::max(0.0, *candidate);
}
}  // namespace

FrameDeadlines::SourceId FrameDeadlines::Add(Source source) {
  if (!source) return 0;
  R().sources.emplace_back(++R().lastId, std::move(source));
  return R().lastId;
}

void FrameDeadlines::Remove(SourceId id) {
  std::erase_if(R().sources, [id](const auto& entry) { return entry.first == id; });
}

void FrameDeadlines::RequestWithin(double seconds, bool realTime) {
  // While time stands still a game-time request becomes empty and is dropped; a real-time one
  // still counts.
  Keep(R().requested, realTime ? std::optional<double>(seconds) : FrameTimeFor(seconds));
}

void FrameDeadlines::RequestShownWithin(double seconds, bool realTime) {
  if (R().shownCount) RequestWithin(seconds, realTime);
}

void FrameDeadlines::SetShownCount(bool count) { R().shownCount = count; }

bool FrameDeadlines::ShownCount() { return R().shownCount; }

void FrameDeadlines::ShownOnly(const Component& owner, RoutineHandle routine) {
  Detail::World::Get().MarkShownOnly(&owner, routine);
}

std::optional<double> FrameDeadlines::FrameTimeFor(double gameSeconds) {
  const float scale = Time::timeScale();
  if (scale <= 0.0f) return std::nullopt;
  // At scale 2, 3 game seconds pass in 1.5 seconds of frame time.
  return std::max(0.0, gameSeconds) / scale;
}

std::optional<double> FrameDeadlines::TakeNext() {
  Registry& r = R();
  // Cleared before the sources are asked, so a request made by a source is kept for the next take.
  std::optional<double> soonest = std::exchange(r.requested, std::nullopt);
  Keep(soonest, Detail::World::Get().NextWake(r.shownCount));
  // A source may add or remove sources while it is asked.
  for (size_t i = 0; i < r.sources.size(); ++i) {
    // Copied because adding a source can reallocate the vector while this one is still running.
    const Source source = r.sources[i].second;
    Keep(soonest, source());
  }
  return soonest;
}

}  // namespace Engine
