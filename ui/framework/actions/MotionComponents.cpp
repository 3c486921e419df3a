#include "ui/framework/actions/MotionComponents.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Shortcuts.h"

namespace Harrowind::Animation {

void TweenShake::Start() {
  if (animattionEvent)
    animattionEvent->OnExit([self = Engine::Ref<TweenShake>(this)] {
      if (self) self->OnFireEnd();
    });
}

void TweenShake::PlayFireAnimation() const {
  if (animator) animator->SetTrigger("Play");
}

void TweenShake::OnFireEnd() { Tweening::DOShakePosition(transform(), 0.1f, 0.1f, 3, 90.0f, true).SetLoops(-1); }

void Rotate2D::Update() {
  rotationVector.z = rotationSpeed * (useUnscaledTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime());
  // The engine turns about z only; x and y have no effect on a flat object.
  transform()->Rotate(rotationVector.z);
}

}  // namespace Harrowind::Animation
