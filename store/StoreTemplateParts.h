/*
 * Styles and builds pieces of UI for the store's templates. The text helpers change the text they
 * are given and return it, so they can be nested around a label builder, as in Fit(Light(label)).
 */
#pragma once
// The small building parts the store's templates share: text colours, best-fit texts that shrink
// rather than cut in every language, and the countdown panel.
#include "platform/engine/Color.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/widgets/TimerPanel.h"

namespace StoreTemplateParts {

inline constexpr Engine::Color kTextColor{0.2f, 0.2f, 0.2f};

inline Engine::Text* Dark(Engine::Text* text) {
  text->color = kTextColor;
  return text;
}

inline Engine::Text* Light(Engine::Text* text) {
  text->color = Engine::Color::white();
  return text;
}

// The current fontSize becomes the upper limit, so set it first: a text of size 48 may shrink to
// 18 but never grows.
inline Engine::Text* Fit(Engine::Text* text) {
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 18;
  text->resizeTextMaxSize = text->fontSize;
  return text;
}

// The panel comes back hidden, with its banner and text already assigned; whoever shows the
// countdown has to activate it.
inline Harrowind::TQV::UI::TimerPanel* Countdown(Engine::Transform* parent, Engine::Vector2 offset) {
  constexpr Engine::Vector2 size{280.0f, 60.0f};
  Engine::RectTransform* box = UISystem::BuildBox(parent, "TimerPanel", offset, size);
  auto* panel = box->gameObject()->AddComponent<Harrowind::TQV::UI::TimerPanel>();
  Engine::RectTransform* banner = UISystem::BuildBox(box, "Banner", {0.0f, 0.0f}, size);
  UISystem::Sliced(banner->gameObject(), "levelstart_timer")->raycastTarget = false;
  Engine::Text* time = Light(UISystem::BuildLabel(banner, "Time", {0.0f, 0.0f}, {256.0f, 52.0f}, 34));
  panel->timerBanner = banner->gameObject();
  panel->timerText = time;
  box->gameObject()->SetActive(false);
  return panel;
}

}  // namespace StoreTemplateParts
