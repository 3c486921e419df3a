#pragma once
// Test support for the offscreen pictures of rewards flying into the currency header: the
// templates a grant draws with, the header placed along the top of a screen canvas, and how close
// a flying slot came to its counter.
#include <algorithm>
#include <string>

#include "app/testing/WindowPixels.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "rewards/CoinsHolderTemplates.h"
#include "rewards/CurrencyHeader.h"
#include "rewards/CurrencyHeaderTemplates.h"
#include "rewards/GiftBoxTemplates.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/widgets/ToastTemplates.h"
#include "ui/legacy/UIManager.h"

namespace Dwimbles::Testing {

// The reward panel, toast, coins holder, header and gift box templates, and the UI manager.
inline void RegisterGrantTemplates() {
  namespace TQV = Harrowind::TQV;
  TQV::RewardPanelTemplates::Register();
  TQV::ToastTemplates::Register();
  TQV::CoinsHolderTemplates::Register();
  TQV::CurrencyHeaderTemplates::Register();
  TQV::GiftBoxTemplates::Register();
  UIManager::PlaceInScene();
}

// Along the top of a screen canvas, its three counters side by side.
inline Harrowind::TQV::CurrencyHeader* PlaceCurrencyHeader() {
  Engine::RectTransform* screen = Engine::CreateUiObject("Screen");
  screen->gameObject()->AddComponent<Engine::Canvas>();
  screen->gameObject()->AddComponent<Engine::CanvasScaler>()->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;
  Engine::GameObject* copy =
      Engine::Object::Instantiate(std::string(Harrowind::TQV::CurrencyHeaderTemplates::CurrencyHeaderTemplate), screen);
  copy->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0.0f, 892.0f});
  return copy->GetComponent<Harrowind::TQV::CurrencyHeader>();
}

// How far the slot's picture stands from the target.
inline float DistanceTo(const Engine::Ref<Engine::GameObject>& slot, Engine::Vector2 target) {
  return (CentreOf(slot->GetComponentInChildren<Engine::Image>()) - target).magnitude();
}

// The nearest the slot's picture came to the target while it flew (up to 300 frames, until it is
// gone), no further than `closest`.
inline float ClosestFlight(Engine::HeadlessRuntime& runtime, const Engine::Ref<Engine::GameObject>& slot,
                           Engine::Vector2 target, float closest) {
  for (int frame = 0; frame < 300 && slot; ++frame) {
    runtime.RunFrames(1);
    if (slot && slot->activeInHierarchy())
      closest = std::min(closest, DistanceTo(slot, target));
  }
  return closest;
}

}  // namespace Dwimbles::Testing
