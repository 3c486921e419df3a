#include "tutorial/presentation/TutorialDialog.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "tutorial/data/Consts.h"
#include "tutorial/data/TutorialHelper.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/presentation/TutorialHighligher.h"

namespace Harrowind::TQV {

void TutorialDialog::Awake() {
  if (!highlighter) {
    TutorialHighligher* own = gameObject()->GetComponent<TutorialHighligher>();
    highlighter = own != nullptr ? own : gameObject()->AddComponent<TutorialHighligher>();
  }
  highlighter->Create(this);
}

bool TutorialDialog::OnLoaded() {
  step.Clear();
  IsFinished = false;
  triggered_ = false;
  SetStep(0);
  if (IsValid()) Engine::Debug::Log("[ TutorialDialog ] start " + TutorialData::fileLoaded());
  return IsValid();
}

void TutorialDialog::SetStep(int32_t index) {
  index_ = index;
  triggered_ = false;
  step.Set(TutorialData::getData(index));
}

bool TutorialDialog::IsBlockInput() const { return IsValid() && triggered_ && Engine::Time::time() < blockUntil_; }

TutorialTriggerType TutorialDialog::getTriggerType() const {
  return IsValid() ? static_cast<TutorialTriggerType>(step.data->trigger) : TutorialTriggerType::_Count;
}

bool TutorialDialog::CanUseTile(int32_t x, int32_t y) const {
  if (!IsValid() || !triggered_) return true;
  return std::any_of(step.data->movableTiles.begin(), step.data->movableTiles.end(), [x, y](const std::string& entry) {
    TutorialData::Cell cell;
    return TutorialData::ParseCell(entry, cell, false) && cell.x == x && cell.y == y;
  });
}

void TutorialDialog::TriggerEvent(TutorialTriggerType type, const std::string& key) {
  if (!IsValid() || triggered_ || step.data->trigger != static_cast<int32_t>(type)) return;
  const auto& keys = step.data->args;
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) return;
  triggered_ = true;
  blockUntil_ = Engine::Time::time() + step.data->blockInput;
}

void TutorialDialog::TriggerDismiss(TutorialDismissType type) {
  if (!IsValid() || !triggered_ || step.data->dismiss != static_cast<int32_t>(type)) return;
  Next();
}

void TutorialDialog::TriggerWaitEvent(const std::string& /*name*/) {}

void TutorialDialog::Next() {
  SetStep(index_ + 1);
  if (!IsValid()) Finish();
}

void TutorialDialog::SaveCompletion() const {
  TutorialHelper::SaveComplete(TutorialData::fileLoaded(), TutorialData::Info ? TutorialData::Info->ver : 1);
}

void TutorialDialog::Finish() {
  step.Clear();
  index_ = -1;
  SaveCompletion();
  IsFinished = true;
  if (TutorialManager* manager = TutorialManager::Instance()) manager->isTutorialComplete = true;
  auto listeners = std::move(onFinish_);
  onFinish_.clear();
  for (const auto& listener : listeners)
    if (listener) listener();
}

void TutorialDialog::ForceDismissAll(bool save) {
  const bool running = IsValid();
  step.Clear();
  index_ = -1;
  triggered_ = false;
  if (TutorialManager* manager = TutorialManager::Instance()) {
    manager->isTutorialComplete = true;
    manager->isTutorialShowing = false;
  }
  if (!save) return;
  if (TutorialHelper::LoadValueInt(Consts::EVT_INTRO_STROY, 0) < 1) TutorialHelper::SaveValueInt(Consts::EVT_INTRO_STROY, 1);
  if (running) SaveCompletion();
}

void TutorialDialog::AddListenerFinish(const UISystem::BoundCallback& callback) { onFinish_.push_back(callback); }

void TutorialDialog::RemoveListenerFinish(const UISystem::BoundCallback& callback) {
  const auto it = std::find(onFinish_.rbegin(), onFinish_.rend(), callback);
  if (it != onFinish_.rend()) onFinish_.erase(std::next(it).base());
}

}  // namespace Harrowind::TQV
