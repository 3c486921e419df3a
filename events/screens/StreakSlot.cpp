/*
 * Switches a slot between its two pictures, tints it and toggles its marker; ActiveSlot also hides
 * the marker, so SetSelected has to follow it.
 */
#include "events/screens/StreakSlot.h"

void StreakSlot::ActiveSlot() {
  if (SlotImg) SlotImg->sprite = activespr;
  if (selected) selected->SetActive(false);
}

void StreakSlot::DisableSlot() {
  if (SlotImg) SlotImg->sprite = disableSpr;
}

void StreakSlot::SetSlotColor(const Engine::Color& color) {
  if (SlotImg) SlotImg->color = color;
}

void StreakSlot::SetSelected() {
  if (selected) selected->SetActive(true);
}
