/*
 * Score::Start makes the digit objects, Layout gives them their places and values, and each
 * ScoreNumber picks up its value in its own Update and cuts the matching cell from the sheet.
 * Score::Update waits out sleepTime, lays out a changed value, then drives position, scale and
 * colour from lifeTime. Initialize must be called once the object has been placed, and again for
 * each reuse, because it records the start position and scale and restarts the life.
 */
#include "matchthree/play/effects/ScoreNumber.h"

#include "foundation/core/ObjectPool.h"
#include "matchthree/play/effects/ScoreDigits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene2d/SpriteRenderer.h"

namespace Harrowind::TQV::MatchThree {

// ---- ScoreNumber

void ScoreNumber::Start() {
  if (Engine::SpriteRenderer* renderer = StartSheet(*this, _myRenderer, material, _uvTieX, _uvTieY, _size))
    renderer->SetSortingLayerName("ForeEffect");
}

void ScoreNumber::Update() {
  Engine::SpriteRenderer* renderer = _myRenderer.get();
  if (renderer == nullptr || _uvTieX <= 0 || _uvTieY <= 0) return;
  const int32_t cells = _uvTieX * _uvTieY;
  // The second modulo brings negative numbers into range: on a 4 by 4 sheet the minus sign, -2,
  // becomes -2 + 16 = 14 and is drawn from cell 14.
  const int32_t index = ((number % cells) + cells) % cells;
  // _lastIndex starts at -1, which no index equals, so the first Update always gets past this and
  // shows the renderer that Start hid.
  if (index == _lastIndex) return;
  _lastIndex = index;
  renderer->SetEnabled(true);
  material.mainTextureOffset = ScoreDigits::CellOffset(index, _uvTieX, _uvTieY);
  material.Apply(*renderer);
}

void ScoreNumber::SetColor(Engine::Color color) { TintSheet(material, _myRenderer.get(), color); }

// ---- Score

void Score::Start() {
  for (int32_t i = 0; i < maxDigits && !digit.empty(); ++i) {
    Engine::GameObject* made = Engine::Object::Instantiate(digit, transform());
    if (made == nullptr) break;
    made->layer = gameObject()->layer;
    // Digits stay hidden until Layout needs them.
    made->SetActive(false);
    ScoreNumber* number = made->GetComponent<ScoreNumber>();
    if (number == nullptr) number = made->AddComponent<ScoreNumber>();
    digits.emplace_back(number);
  }
  if (!timeSymbol.empty())
    if (Engine::GameObject* made = Engine::Object::Instantiate(timeSymbol, transform())) {
      made->layer = gameObject()->layer;
      made->SetActive(false);
      symbol = made;
    }
}

void Score::Initialize() {
  startPosition = transform()->position();
  startScale = transform()->localScale();
  lifeTime = 0.0f;
  finished = false;
  // Marks the value as not yet laid out, so a reused score showing the same 250 as before still
  // gets its digits switched on again.
  oldValue = -1;
}

void Score::SetColor(Engine::Color value) {
  color = value;
  for (const auto& ref : digits)
    if (ScoreNumber* number = ref.get()) number->SetColor(value);
}

void Score::Layout() {
  oldValue = currentValue;
  const std::vector<int32_t> places = ScoreDigits::Places(currentValue);
  const int32_t shown = static_cast<int32_t>(places.size());
  const Engine::Vector3 at = transform()->position();
  // d is the x offset of the units digit, chosen to centre the row. Three digits without the
  // symbol give 0.25, so they stand at 0.25, 0 and -0.25. With the symbol d is 0.375, the digits
  // stand at 0.375, 0.125 and -0.125, and the symbol at -0.5.
  const float d = 0.125f * static_cast<float>(shown - 1) + (time ? 0.125f : 0.0f);
  for (size_t i = 0; i < digits.size(); ++i) {
    ScoreNumber* number = digits[i].get();
    if (number == nullptr) continue;
    // Spare digit objects are hidden, which also keeps places[i] below within bounds. Places
    // beyond the digits made are not drawn.
    if (static_cast<int32_t>(i) >= shown) {
      number->gameObject()->SetActive(false);
      continue;
    }
    number->transform()->SetPosition({at.x + d - 0.25f * static_cast<float>(i), at.y, at.z});
    number->transform()->SetRotation(0.0f);
    number->gameObject()->SetActive(true);
    number->number = places[i];
  }
  if (Engine::GameObject* mark = symbol.get()) {
    if (time) mark->transform()->SetPosition({at.x + d - 0.25f * static_cast<float>(shown) - 0.125f, at.y, at.z});
    mark->SetActive(time);
  }
}

void Score::Update() {
  if (sleepTime > 0.0f) {
    sleepTime -= Engine::Time::deltaTime();
    return;
  }
  if (currentValue != oldValue) Layout();
  if (!finished) {
    // t rises from 0 to 1 over bounceTime and falls back to 0 over the rest of the life. With the
    // defaults of 1.5 and 2, t is 0.5 at lifeTime 0.75 and again at 1.75, where the alpha is 0.5
    // too.
    float t = 0.0f;
    if (lifeTime < bounceTime) {
      t = bounceTime > 0.0f ? lifeTime / bounceTime : 1.0f;
    } else {
      const float fade = startLifeTime - bounceTime;
      t = fade > 0.0f ? 1.0f - (lifeTime - bounceTime) / fade : 0.0f;
      color.a = t;
    }
    // Offset and scale are both taken from the recorded start values, so at t = 0 the score has no
    // size and stands at its start position.
    transform()->SetPosition(startPosition + targetPositionOffset * t);
    transform()->SetLocalScale({startScale.x * targetScaleMultiplier.x * t, startScale.y * targetScaleMultiplier.y * t,
                                startScale.z * targetScaleMultiplier.z * t});
    SetColor(color);
    lifeTime += Engine::Time::deltaTime();
  }
  if (lifeTime > startLifeTime && !finished) {
    finished = true;
    // Hidden here and shown again only by Layout, which is why a new life needs oldValue reset.
    for (const auto& ref : digits)
      if (ScoreNumber* number = ref.get()) number->gameObject()->SetActive(false);
    if (Engine::GameObject* mark = symbol.get()) mark->SetActive(false);
    if (destroyOnFinish) {
      if (pool != nullptr) {
        // A stored score must not keep this flag, since Update skips all movement while it is set.
        finished = false;
        pool->Store(gameObject());
      } else {
        Engine::Object::Destroy(gameObject());
      }
    }
  }
}

}  // namespace Harrowind::TQV::MatchThree
