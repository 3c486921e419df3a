/*
 * Holds the one process-wide finder that event look-ups pass through.
 */
#include "session/hub/TQVEventInterfaces.h"

#include <utility>

namespace Harrowind::TQV::EventSystem {
namespace {
// Built on first use, so it is ready even for a call made during static initialisation.
TQVEventLookup::Finder& CurrentFinder() {
  static TQVEventLookup::Finder finder;
  return finder;
}
}  // namespace

TQVEventLookup::Found TQVEventLookup::Get(TQVEventType type) {
  const Finder& finder = CurrentFinder();
  return finder ? finder(type) : Found{};
}

void TQVEventLookup::SetFinder(Finder finder) { CurrentFinder() = std::move(finder); }

}  // namespace Harrowind::TQV::EventSystem
