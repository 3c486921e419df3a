#pragma once
// The picture of one firework of the win popup: while the particle system beside it plays, the
// burst opens from its centre and fades; between plays it is hidden. The popup only plays the
// particle system.
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Image.h"

namespace Harrowind::TQV {

class FireworkFlash : public Engine::Cloneable<FireworkFlash, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::ParticleSystem> burst;
  Engine::Ref<Engine::Image> picture;


 protected:
  void Start() override { Show(); }
  void LateUpdate() override { Show(); }

 private:
  void Show();
};

}  // namespace Harrowind::TQV
