#pragma once
// A floating score cut from a digit sheet: Score lays out and moves its ScoreNumber digits (and
// a symbol left of them), rising and fading over its life; each ScoreNumber shows one cell of
// the sheet.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "matchthree/play/effects/SheetMaterial.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

class ObjectPool;

namespace Harrowind::TQV::MatchThree {

class ScoreNumber : public Engine::Component {
 public:
  int32_t _uvTieX = 4;
  int32_t _uvTieY = 4;
  int32_t _totalFrame = 16;
  Engine::Vector2 _size;
  Engine::Ref<Engine::SpriteRenderer> _myRenderer;
  int32_t _lastIndex = -1;
  int32_t number = 0;
  SheetMaterial material;

  void SetColor(Engine::Color color);

 protected:
  void Start() override;
  void Update() override;
};

class Score : public Engine::Component {
 public:
  int32_t currentValue = 0;
  int32_t oldValue = -1;
  int32_t maxDigits = 5;
  // Template names of a digit and of the symbol drawn left of the digits.
  std::string digit;
  std::string timeSymbol;
  std::vector<Engine::Ref<ScoreNumber>> digits;
  Engine::Ref<Engine::GameObject> symbol;
  float lifeTime = 0.0f;
  float startLifeTime = 2.0f;
  float sleepTime = 0.0f;
  float bounceTime = 1.5f;
  bool finished = false;
  bool time = true;
  Engine::Color color = Engine::Color::white();
  Engine::Vector3 startPosition;
  Engine::Vector3 targetPositionOffset;
  Engine::Vector3 startScale = Engine::Vector3::one();
  Engine::Vector3 targetScaleMultiplier = Engine::Vector3::one();
  bool destroyOnFinish = false;
  ObjectPool* pool = nullptr;

  // Starts its life again from where it stands.
  void Initialize();
  void SetColor(Engine::Color value);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Layout();
};

}  // namespace Harrowind::TQV::MatchThree
