/*
 * Runs a coroutine that polls the task's bundle each frame until it is told to close.
 */
#include "ui/framework/popups/InvisibleTaskPopup.h"

#include "platform/engine/Debug.h"
#include "platform/engine/ui/RectTransform.h"

void InvisibleTaskPopup::OnShow() {
  // Two loops alive at once would run "Execute" twice per frame.
  if (update_) StopRoutine(update_);
  update_ = StartRoutine(DoUpdate());
}

Engine::Routine InvisibleTaskPopup::DoUpdate() {
  // The bundle is held here: closing hands it on to the dismiss listeners.
  const std::shared_ptr<ArgBundle> bundle = argBundle;
  if (!bundle) co_return;
  if (const ArgBundle::Listener onOpen = bundle->GetListner("OnOpen")) onOpen(*bundle);
  while (true) {
    // Tested before the first wait, so a task finished within its "OnOpen" closes without running
    // "Execute".
    if (bundle->GetBool("Close", false)) {
      Engine::Debug::Log("[Trace] Close Invisible Task Popup");
      ClosePopup();
      co_return;
    }
    co_await Engine::Wait::EndOfFrame();
    if (const ArgBundle::Listener execute = bundle->GetListner("Execute")) execute(*bundle);
  }
}

Engine::GameObject* InvisibleTaskPopup::BuildTemplate() {
  Engine::RectTransform* root = Engine::CreateUiObject("InvisibleTaskPopup");
  root->gameObject()->AddComponent<InvisibleTaskPopup>();
  return root->gameObject();
}
