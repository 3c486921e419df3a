#pragma once
// The application singleton of the "AppMain" scene: when it wakes it turns engine logging down to
// exceptions and then off, and publishes the match-three setting asset as the board's shared
// setting. A second AppMain, in a later scene, is disabled and does nothing.
#include <functional>

#include "foundation/core/SingletonMono.h"

namespace Harrowind::TQV {

class AppMain : public Harrowind::Utilities::SingletonMono<AppMain> {
 public:
  // Publishes the scene's match-three setting asset as MatchThreeGameSetting::Instance. The board
  // owns the asset's type, so the scene builder binds the asset into this call; the session only
  // decides when it runs.
  std::function<void()> Setting;

 protected:
  void Awake() override;
};

}  // namespace Harrowind::TQV
