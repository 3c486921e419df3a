#pragma once
// The habitat views' answer to the tutorials: the decorations of the open build view.
#include "session/ports/HabitatViewsPort.h"

namespace Harrowind::TQV {

class HabitatViewsService final : public Ports::IHabitatViews {
 public:
  Engine::Button* DecorationExpandButton(const std::string& actionId) override;
  Engine::Button* DecorationBuildButton(const std::string& actionId) override;
};

}  // namespace Harrowind::TQV
