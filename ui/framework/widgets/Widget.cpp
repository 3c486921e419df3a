/*
 * Animates a widget's scale as it appears and disappears, and forwards button clicks and timer
 * settings. The button listener lives only while the widget is enabled; a missing button or timer
 * panel is skipped.
 */
#include "ui/framework/widgets/Widget.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Shortcuts.h"

namespace KTZ::Framework::UI {

void Widget::ToggleVisibility(bool enable, std::function<void()> callback) {
  Engine::Transform* own = transform();
  // Keeps an earlier show or hide from driving the same scale alongside the new tween.
  Tweening::DOKill(own);
  if (enable) {
    gameObject()->SetActive(true);
    own->SetLocalScale({0.0f, 0.0f, 0.0f});
    Tweening::DOScale(own, 1.0f, 0.3f).SetEase(Tweening::Ease::OutBack).OnComplete([callback] {
      if (callback) callback();
    });
    return;
  }
  Engine::Ref<Engine::GameObject> object(gameObject());
  Tweening::DOScale(own, 0.0f, 0.3f).SetEase(Tweening::Ease::InBack).OnComplete([callback, object] {
    if (callback) callback();
    // The callback runs first and may destroy the object, hence the check through the reference.
    if (object) object->SetActive(false);
  });
}

void Widget::OnClick() {
  if (m_onClickCallback) m_onClickCallback();
}

void Widget::SetTimer(int32_t totalSeconds) {
  if (_timerPanel) _timerPanel->StartTimer(totalSeconds, false);
}

void Widget::SetTimerCallback(std::function<void()> callback) {
  if (_timerPanel) _timerPanel->callback = std::move(callback);
}

void Widget::OnEnable() {
  if (_button) _button->onClick.AddListener([this] { OnClick(); });
}

void Widget::OnDisable() {
  // OnEnable adds a listener each time, so without this one click would fire several times after
  // re-enabling.
  if (_button) _button->onClick.RemoveAllListeners();
}

}  // namespace KTZ::Framework::UI
