/*
 * Prepares the booster buttons when the panel wakes, then fills, finds and switches them on
 * request, and writes the tip for an aimed booster. Pictures come in two steps: the tuning row of
 * a booster type gives an item class, and that class labels the sprite. Buttons cannot be pressed
 * from waking until SetBooster reports their slot unlocked.
 */
#include "ui/level/hud/BoosterPanel.h"

#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "session/hub/GameManager.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BoosterList.h"

namespace Harrowind::TQV {

// Returns the fallback both without a GameManager and when the key has no text. SetBoosterTip
// passes the key as its own fallback, so a missing text shows up as its key.
std::string Localised(const std::string& key, const std::string& fallback) {
  GameManager* app = GameManager::Instance();
  return app != nullptr ? app->GetlocalizeString(key, fallback).value_or(fallback) : fallback;
}

namespace {
const BoosterList::Data* Row(BoosterInfo::BoosterType type) {
  const auto list = TuningData::Instance().Get<BoosterList>();
  return list ? list->GetData(type) : nullptr;
}
}  // namespace

void BoosterPanel::Awake() {
  SingletonMono::Awake();
  for (const auto& booster : boosterButtons) {
    if (!booster) continue;
    Engine::GameObject* object = booster->gameObject();
    // Its own canvas lets a button rise above the dim and still take touches.
    auto* canvas = object->GetComponent<Engine::Canvas>();
    if (canvas == nullptr) canvas = object->AddComponent<Engine::Canvas>();
    canvas->sortingOrder = 1;
    if (object->GetComponent<Engine::GraphicRaycaster>() == nullptr) object->AddComponent<Engine::GraphicRaycaster>();
    if (booster->button) {
      if (auto* animator = booster->button->GetComponent<Engine::Animator>()) animator->SetEnabled(true);
      booster->button->SetInteractable(false);
    }
  }
}

// This switches the button component, while SetBooster switches its interactable flag, so enabling
// the panel leaves a locked booster locked.
void BoosterPanel::EnableBoosters(bool enable) {
  isEnabled_ = enable;
  for (const auto& booster : boosterButtons) {
    if (booster && booster->button) booster->button->SetEnabled(enable);
  }
}

void BoosterPanel::SetBoosterTip(const std::string& titleKey, const std::string& descriptionKey,
                                 BoosterInfo::BoosterType type) {
  const BoosterList::Data* row = Row(type);
  if (boosterTipTxt) boosterTipTxt->SetLabel(Localised(titleKey, titleKey));
  if (boosterTipDescTxt) boosterTipDescTxt->text = Localised(descriptionKey, descriptionKey);
  if (row != nullptr && boosterSprites && boosterTipImg) {
    if (auto sprite = boosterSprites->GetSpriteByLabel(row->ItemClass)) boosterTipImg->sprite = sprite;
  }
}

void BoosterPanel::SetBooster(int32_t slot, BoosterInfo::BoosterType type, bool locked, int32_t count) {
  BoosterButton* button = Button(slot);
  if (button == nullptr) return;
  const BoosterList::Data* row = Row(type);
  std::shared_ptr<const Engine::Sprite> sprite;
  if (row != nullptr && boosterSprites) sprite = boosterSprites->GetSpriteByLabel(row->ItemClass);
  button->Refresh(sprite, locked, count);
  if (button->button) button->button->SetInteractable(!locked);
}

BoosterButton* BoosterPanel::GetBooster(BoosterInfo::BoosterType type) const {
  for (const auto& booster : boosterButtons) {
    if (booster && booster->boosterType() == type) return booster.get();
  }
  return nullptr;
}

// With four buttons, slots 0 to 3 are in range, and -1 or 4 gives null. So does a slot whose
// button is gone, which is why SetBooster checks the result.
BoosterButton* BoosterPanel::Button(int32_t slot) const {
  if (slot < 0 || static_cast<size_t>(slot) >= boosterButtons.size()) return nullptr;
  return boosterButtons[static_cast<size_t>(slot)].get();
}

}  // namespace Harrowind::TQV
