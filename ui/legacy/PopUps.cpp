#include "ui/legacy/PopUps.h"

#include "platform/engine/Debug.h"
#include "ui/legacy/ScaleformUI.h"
#include "ui/legacy/UIManager.h"

IScaleformPanel* PopUps::Panel() const { return UIManager::SafeInstance()->GetPopUpsSF(); }

void PopUps::OnOKBtnClicked(int32_t /*placeholder*/) {
  Engine::Debug::Log("OnOKBtnClicked");
  PlayClip(EAudioClips::Audio_Confirm);
  yesBtnClicked = true;
  result = ResultType::Ok;
  if (parent) parent->RegisterScaleformTouch(*this);
}

void PopUps::OnCancelBtnClicked(int32_t /*placeholder*/) {
  Engine::Debug::Log("OnCancelBtnClicked");
  PlayClip(EAudioClips::Audio_Cancel);
  noBtnClicked = true;
  result = ResultType::No;  // not Cancel
  if (parent) parent->RegisterScaleformTouch(*this);
}
