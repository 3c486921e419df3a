/*
 * Repaints its object's sprite renderer in one fixed colour each frame, and looks up the older
 * screen layer through the session hub.
 */
#include "tools/debug/ScaleformHittest.h"

#include "platform/engine/scene2d/SpriteRenderer.h"
#include "session/hub/GameData.h"

IScaleformUI* ScaleformHittest::scaleform() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->sfUI() : nullptr;
}

void ScaleformHittest::Update() {
  if (auto* renderer = GetComponent<Engine::SpriteRenderer>()) renderer->color = neutral;
}
