#pragma once
// Test support for the fill bars: a masked bar (a frame with a mask and a dark back, a filled
// green image inside it) and a resized bar inside its frame.
#include <string>

#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/widgets/ImageProgressBar.h"

namespace Harrowind::TQV::Testing {

inline const Engine::Color kBarBack{0.7f, 0.15f, 0.15f, 1.0f};
inline const Engine::Color kBarFill{0.1f, 0.9f, 0.2f, 1.0f};

// A bar of `size` centred at `offset` from the parent's centre.
inline ImageProgressBar* MaskedBar(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset,
                                   Engine::Vector2 size) {
  Engine::RectTransform* frame = Engine::CreateUiObject(name, parent);
  frame->SetSizeDelta(size);
  frame->SetAnchoredPosition(offset);
  frame->gameObject()->AddComponent<Engine::Image>()->color = kBarBack;
  frame->gameObject()->AddComponent<Engine::Mask>();
  Engine::RectTransform* fillRect = Engine::CreateUiObject(name + "Fill", frame);
  fillRect->Stretch();
  auto* fill = fillRect->gameObject()->AddComponent<Engine::Image>();
  fill->color = kBarFill;
  fill->type = Engine::Image::Type::Filled;
  fill->fillMethod = Engine::Image::FillMethod::Horizontal;
  fill->fillOrigin = static_cast<int>(Engine::Image::OriginHorizontal::Left);
  auto* bar = frame->gameObject()->AddComponent<ImageProgressBar>();
  bar->isBarMask = true;
  bar->frameArea = fillRect;
  return bar;
}

// A bar resized inside a frame of `width`, anchored to fill it.
inline ImageProgressBar* ResizedBar(Engine::Transform* parent, float width, float head) {
  Engine::RectTransform* frame = Engine::CreateUiObject("Frame", parent);
  frame->SetSizeDelta({width, 40.0f});
  Engine::RectTransform* inner = Engine::CreateUiObject("Bar", frame);
  inner->Stretch();
  auto* bar = frame->gameObject()->AddComponent<ImageProgressBar>();
  bar->indicateBar = inner;
  bar->widthHeader = head;
  return bar;
}

}  // namespace Harrowind::TQV::Testing
