/*
 * Averages per-frame rates and draws the result in a draggable window. Update adds each frame to a
 * running sum, the FPS routine turns that sum into text and colour every frequency seconds, and
 * the overlay callback only draws the last result.
 */
#include "tools/debug/HUDFPS.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/Time.h"
#include "platform/engine/gui/GUI.h"
#include "platform/engine/gui/GuiOverlay.h"

Engine::Color HUDFPS::ColorOf(float fps) {
  // 20 itself is green, while 10 itself is red.
  if (fps >= 20.0f) return green;
  if (fps > 10.0f) return yellow;
  return red;
}

std::string HUDFPS::FormatRate(float fps, int32_t decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 10), static_cast<double>(fps));
  return text;
}

void HUDFPS::AddFrame(float timeScale, float frameTime) {
  if (frameTime <= 0.0f) return;
  // The result is a mean of rates, not frames over elapsed time: at time scale 1, frames of 0.02 s
  // and 0.05 s give (50 + 20) / 2 = 35.
  accum += timeScale / frameTime;
  ++frames;
}

void HUDFPS::Sample() {
  const float fps = frames > 0 ? accum / static_cast<float>(frames) : 0.0f;
  sFPS = FormatRate(fps, nbDecimal);
  color = ColorOf(fps);
  accum = 0.0f;
  frames = 0;
}

void HUDFPS::Start() {
  if (Engine::GuiOverlay* overlay = Engine::GuiOverlay::Instance())
    startRect.y = overlay->context().screenUnits().y / 10.0f;
  registered_ = true;
  const Engine::Ref<HUDFPS> self(this);
  Engine::GuiOverlay::Register(this, [self] {
    if (HUDFPS* hud = self.get(); hud != nullptr && hud->isActiveAndEnabled()) hud->OnGUI();
  });
  StartRoutine(FPS());
}

void HUDFPS::OnDestroy() {
  if (registered_) Engine::GuiOverlay::Unregister(this);
}

void HUDFPS::Update() { AddFrame(Engine::Time::timeScale(), Engine::Time::deltaTime()); }

Engine::Routine HUDFPS::FPS() {
  while (true) {
    co_await Engine::Wait::Seconds(frequency);
    Sample();
  }
}

void HUDFPS::OnGUI() {
  const Engine::Color tint = Engine::GUI::color;
  Engine::GUI::color = updateColor ? color : Engine::Color::white();
  const Engine::Rect moved = Engine::GUILayout::BeginWindow(startRect, "");
  Engine::GUIStyle style = Engine::GUIStyle::label();
  style.alignment = Engine::TextAnchor::MiddleCenter;
  Engine::GUILayout::Label(sFPS + " FPS", style);
  Engine::GUILayout::EndWindow();
  Engine::GUI::color = tint;
  // Without dragging the moved rectangle is dropped, so the window stays put.
  if (allowDrag) startRect = moved;
}
