#pragma once
// UI elements placed over a world object, plus an offset in canvas units: once when they start,
// or each time they are shown. They do not follow a moving target by themselves.
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"

namespace Harrowind::TQV {

class OverlayUIPosition : public Engine::Cloneable<OverlayUIPosition, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::GameObject> m_Target;
  Engine::Vector2 m_OffSet;

  void OverlayPosition();


 protected:
  void Start() override { OverlayPosition(); }
};

class UpdateUIPosition : public Engine::Cloneable<UpdateUIPosition, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::GameObject> m_Target;
  Engine::Vector2 m_OffSet;
  // Re-places the element while the secondary pointer button is held.
  bool m_isDebug = false;

  void OverlayPosition();
  // Debug: moves the target to the pointer's world point.
  void UpdateObjectOnMouse();


 protected:
  void OnEnable() override { OverlayPosition(); }
  void Update() override;
};

}  // namespace Harrowind::TQV
