#pragma once
// A flip-book over a sheet of cells: over its life it steps through the frames, left to right
// and top row first, optionally backwards, and can go back to its pool when done.
#include <cstdint>
#include <memory>

#include "matchthree/play/effects/SheetMaterial.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"

class ObjectPool;

namespace Harrowind::TQV::MatchThree {

class SpriteSheet : public Engine::Component {
 public:
  int32_t _uvTieX = 1;
  int32_t _uvTieY = 1;
  int32_t _totalFrame = 9;
  bool freezeFrame = false;
  // Plays at once (no sleep) and stops for good once its life has passed.
  bool behaveLikeTobrenWants = false;
  Engine::Vector2 _size{1.0f, 1.0f};
  Engine::Ref<Engine::SpriteRenderer> _myRenderer;
  int32_t _lastIndex = -1;
  float lifeTime = 0.0f;
  float startLifeTime = 0.0f;
  float sleepTime = 0.0f;
  bool reverse = false;
  bool justMouseUp = false;
  bool destroyOnFinish = false;
  ObjectPool* pool = nullptr;
  SheetMaterial material;

  void Play(float totalTime);
  int32_t GetFrame() const;
  float GetTotalTime() const { return sleepTime + startLifeTime; }
  void SetColor(Engine::Color color);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Harrowind::TQV::MatchThree
