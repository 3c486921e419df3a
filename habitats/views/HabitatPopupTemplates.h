#pragma once
// The templates of the popups that end a habitat (force complete, rewards).
#include "foundation/core/PrefabGroup.h"
#include "ui/framework/popups/EBackButtonType.h"
#include "ui/framework/popups/PopupFrame.h"

namespace Harrowind::TQV::HabitatViewTemplates {

// The popup component on the frame, wired to the frame's content, close button and animator.
template <typename T>
T* PopupOn(UISystem::PopupFrame& frame) {
  auto* popup = frame.root->AddComponent<T>();
  popup->content = frame.content;
  popup->closeButton = frame.closeButton;
  popup->baseAnimator = frame.animator;
  popup->BackButtonType = UISystem::EBackButtonType::CloseCancel;
  return popup;
}


void RegisterHabitatPopups(PrefabGroup& popups);

}  // namespace Harrowind::TQV::HabitatViewTemplates
