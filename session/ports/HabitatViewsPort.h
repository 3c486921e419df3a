#pragma once
// The habitat build view as the tutorials press it: a decoration's expand and build buttons. The
// habitat views answer it; a run without them binds NullHabitatViews (no view, no button).
#include <string>

#include "session/ports/Port.h"

namespace Engine {
class Button;
}

namespace Ports {

class IHabitatViews {
 public:
  static constexpr const char* kPortName = "HabitatViews";
  virtual ~IHabitatViews() = default;

  // The buttons of the decoration of that action in the open build view; none without the view
  // or the decoration.
  virtual Engine::Button* DecorationExpandButton(const std::string& actionId) = 0;
  virtual Engine::Button* DecorationBuildButton(const std::string& actionId) = 0;
};

class NullHabitatViews : public IHabitatViews {
 public:
  Engine::Button* DecorationExpandButton(const std::string&) override { return nullptr; }
  Engine::Button* DecorationBuildButton(const std::string&) override { return nullptr; }
};

inline IHabitatViews& HabitatViews() { return Port<IHabitatViews>::Get(); }

}  // namespace Ports
