/*
 * Plays a sheet of cells as a flip-book on one sprite renderer. Play sets the length and rewinds;
 * Update then sleeps if asked, turns the elapsed life into a cell through GetFrame, and writes
 * that cell's offset to the material. A startLifeTime of 0 means idle, which is also how a
 * finished run leaves the sheet.
 */
#include "matchthree/play/effects/SpriteSheet.h"

#include "foundation/core/ObjectPool.h"
#include "matchthree/play/effects/ScoreDigits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene2d/SpriteRenderer.h"

namespace Harrowind::TQV::MatchThree {

void SpriteSheet::Start() { StartSheet(*this, _myRenderer, material, _uvTieX, _uvTieY, _size); }

void SpriteSheet::Update() {
  Engine::SpriteRenderer* renderer = _myRenderer.get();
  if (renderer == nullptr || _uvTieX <= 0 || _uvTieY <= 0) return;
  if (!behaveLikeTobrenWants) {
    if (sleepTime > 0.0f) {
      sleepTime -= Engine::Time::deltaTime();
      renderer->SetEnabled(false);
      return;
    }
    renderer->SetEnabled(true);
  } else if (lifeTime > startLifeTime) {
    return;
  }
  if (startLifeTime > 0.0f) {
    const int32_t cells = _uvTieX * _uvTieY;
    int32_t index = GetFrame() % cells;
    if (reverse) index = _totalFrame - 1 - index;
    // The material is touched only when the cell changes, not on each frame.
    if (index != _lastIndex) {
      _lastIndex = index;
      material.mainTextureOffset = ScoreDigits::CellOffset(index, _uvTieX, _uvTieY);
      material.mainTextureScale = _size;
      material.Apply(*renderer);
    }
    // A frozen sheet gains no life, so it holds its cell and does not finish until it is released.
    if (!freezeFrame) lifeTime += Engine::Time::deltaTime();
  }
  if (lifeTime > startLifeTime) {
    // Both times are cleared before the object is handed back, so a pooled sheet stays idle until
    // the next Play.
    lifeTime = 0.0f;
    startLifeTime = 0.0f;
    if (destroyOnFinish) {
      if (pool != nullptr) pool->Store(gameObject());
      else Engine::Object::Destroy(gameObject());
    }
  }
}

void SpriteSheet::Play(float totalTime) {
  freezeFrame = false;
  lifeTime = 0.0f;
  startLifeTime = totalTime;
}

int32_t SpriteSheet::GetFrame() const {
  if (startLifeTime <= 0.0f) return 0;
  // The cast rounds down: 9 frames over 2 seconds give 2.25, so frame 2, after half a second.
  return static_cast<int32_t>(lifeTime / startLifeTime * static_cast<float>(_totalFrame));
}

void SpriteSheet::SetColor(Engine::Color color) { TintSheet(material, _myRenderer.get(), color); }

}  // namespace Harrowind::TQV::MatchThree
