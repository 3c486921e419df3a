/*
 * Fills the streak bar's icon, steps and total from the counts it is given; it holds no count of
 * its own. UpdateIcon is the entry point: it sets the bar's start image and passes the counts on
 * to EnableSlots, which ends by writing the total. The one-slot variant replaces that path but
 * shares the sprite lookup and the total.
 */
#include "events/screens/StreakBarSlot.h"

#include <algorithm>
#include <utility>

#include "session/hub/GameManager.h"

namespace Harrowind::TQV::UI {

namespace {

std::string Localized(const std::string& id, const std::string& fallback) {
  GameManager* app = GameManager::Instance();
  return app != nullptr ? app->GetlocalizeString(id, fallback).value_or(fallback) : fallback;
}

}  // namespace

// A second pass would add another listener and make one tap call back twice, hence the early
// return. The listener holds a reference it checks at the tap, so a button that outlives the bar
// does nothing.
StreakBarSlot* StreakBarSlot::Initialize(std::function<void()> callback, bool showActiveSlotsAsFaded) {
  if (isInitialized_) return this;
  callbackButton = std::move(callback);
  m_showActiveSlotsAsFaded = showActiveSlotsAsFaded;
  if (button) {
    const Engine::Ref<StreakBarSlot> self(this);
    button->onClick.AddListener([self] {
      if (StreakBarSlot* bar = self.get()) bar->OnClick();
    });
  }
  isInitialized_ = true;
  return this;
}

void StreakBarSlot::OnClick() {
  if (callbackButton) callbackButton();
}

// The names form the outer loop, so the label found in the last container still wins over `failed`
// in the first.
std::shared_ptr<const Engine::Sprite> StreakBarSlot::GetSprite(const std::string& label, const std::string& failed) const {
  for (const std::string& name : {label, failed}) {
    if (name.empty()) continue;
    for (const auto& container : iconSprites) {
      std::shared_ptr<const Engine::Sprite> sprite;
      if (container && container->TryGetSpriteByLabel(name, sprite) && sprite) return sprite;
    }
  }
  return nullptr;
}

// An unknown label leaves the start image as it is; the slots are updated all the same.
void StreakBarSlot::UpdateIcon(const std::string& label, int32_t streakCount, int32_t totalCount) {
  if (FillBar* bar = ProgressBar.get(); bar && bar->imgStart)
    if (auto sprite = GetSprite(label, "")) bar->imgStart->sprite = std::move(sprite);
  EnableSlots(streakCount, totalCount);
}

// A count below 1 returns before the total is written, so the old text stays too. With 3 of five
// slots, indexes 0 and 1 may fade and index 2 is marked as current; a larger count than there are
// slots marks the last one.
void StreakBarSlot::EnableSlots(int32_t streakCount, int32_t totalCount) {
  if (streakCount < 1 || slots.empty()) return;
  const size_t count = std::min(static_cast<size_t>(streakCount), slots.size());
  for (size_t i = 0; i < count; ++i) {
    StreakSlot* slot = slots[i].get();
    if (!slot) continue;
    slot->ActiveSlot();
    if (i + 1 < static_cast<size_t>(streakCount) && m_showActiveSlotsAsFaded) slot->SetSlotColor(_streakSlotFadedColor);
  }
  if (StreakSlot* current = slots[count - 1].get()) current->SetSelected();
  WriteTotal(totalCount);
}

void StreakBarSlot::WriteTotal(int32_t totalCount) {
  if (streaknumber) streaknumber->text = Localized("id_ui_329", "Wins") + " = " + std::to_string(totalCount);
}

void NewStreakBarSlot::UpdateIcon(const std::string& label, int32_t streakCount, int32_t totalCount) {
  if (streakCount < 1 || slots.empty()) return;
  if (StreakSlot* first = slots.front().get()) {
    // The picture must be in place before ActiveSlot, which puts it on the slot's image.
    first->activespr = GetSprite(label, "");
    first->ActiveSlot();
    first->SetSelected();
  }
  WriteTotal(totalCount);
}

}  // namespace Harrowind::TQV::UI
