#pragma once
// Marks one splash picture: says on standard output when the picture comes on screen, so that a
// headless run shows the splash sequence.
#include <string>

#include "platform/engine/Component.h"

namespace Dwimbles {

class SplashPicture : public Engine::MonoBehaviour {
 public:
  std::string caption;

 protected:
  void OnEnable() override;
};

}  // namespace Dwimbles
