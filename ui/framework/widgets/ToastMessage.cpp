/*
 * Chains tweens on the label and destroys the toast's object when the last move completes. The
 * callbacks run long after the call has returned, so they capture Refs instead of `this` and test
 * them first.
 */
#include "ui/framework/widgets/ToastMessage.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/UiShortcuts.h"

void ToastMessage::PlayAnimation(const std::string& text) {
  Engine::Debug::Log(text);
  if (!message) return;
  message->text = text;
  Engine::Ref<Engine::Text> label = message;
  Engine::Ref<Engine::GameObject> self = gameObject();
  Tweening::DOFade(label.get(), 1.0f, 0.5f);
  Tweening::DOLocalMove(label->transform(), {0.0f, 0.0f, 0.0f}, 0.5f).OnComplete([label, self] {
    if (!label) return;
    Tweening::DOFade(label.get(), 0.0f, 1.0f).SetDelay(1.0f);
    Tweening::DOLocalMove(label->transform(), {0.0f, 500.0f, 0.0f}, 1.0f).SetDelay(1.0f).OnComplete([self] {
      if (self) Engine::Object::Destroy(self.get());
    });
  });
}

void ToastMessage::ShowCount(const std::string& text) {
  if (!message) return;
  message->text = text;
  Engine::Ref<Engine::Text> label = message;
  Engine::Ref<Engine::GameObject> self = gameObject();
  // 0.5 s in, 1.5 s held and 1 s out add up to the 3 s of the move below, which destroys the
  // object. Change both together, or the count vanishes while still visible.
  Tweening::DOFade(label.get(), 1.0f, 0.5f).OnComplete([label] {
    if (label) Tweening::DOFade(label.get(), 0.0f, 1.0f).SetDelay(1.5f);
  });
  Tweening::DOLocalMoveY(label->transform(), transform()->localPosition().y + 100.0f, 3.0f).OnComplete([self] {
    if (self) Engine::Object::Destroy(self.get());
  });
}
