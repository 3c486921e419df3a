/*
 * SetScoreValue hands the number to the text or the digit animators and fires "Update" on the main
 * animator. From then on FloatingScore::Update polls that animator each frame: it recolours the
 * score while "animating", and on "finished" lets the subclass clean up, fires "Wait" and stores
 * the object. Without an animator neither the fade nor the return to the pool happens.
 */
#include "matchthree/play/effects/ScoreText.h"

#include <algorithm>
#include <string>

#include "foundation/core/ObjectPool.h"
#include "matchthree/board/views/AnimatorHelper.h"
#include "matchthree/play/effects/ScoreDigits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Text.h"

namespace Harrowind::TQV::MatchThree {

namespace {

constexpr size_t ColouredDigits = 5;

// The colour of every graphic below the object.
void Tint(Engine::GameObject* object, Engine::Color color) {
  if (object == nullptr) return;
  for (Engine::Graphic* graphic : object->GetComponentsInChildren<Engine::Graphic>(true)) graphic->color = color;
}

}  // namespace

float ScoreFadeAlpha(float normalizedTime) {
  if (normalizedTime < 0.75f) return 1.0f;
  // The last quarter is stretched to the full range: 0.875 gives 0.5. The clamp keeps times past 1
  // at 0.
  return std::clamp((1.0f - normalizedTime) * 4.0f, 0.0f, 1.0f);
}

void FloatingScore::Update() {
  Engine::Animator* a = animator.get();
  if (a == nullptr) return;
  if (AnimatorHelper::IsOnState(a, "animating")) {
    // The fade starts from baseColor every frame, so it does not compound. The alpha replaces the
    // one in baseColor and is not multiplied with it.
    Engine::Color faded = baseColor;
    faded.a = ScoreFadeAlpha(AnimatorHelper::GetNormalizedTime(a));
    AdjustDigitColor(faded);
  } else if (AnimatorHelper::IsOnState(a, "finished")) {
    // The clean-up and the "Wait" trigger come before Store, so the object enters the pool with
    // both already asked for.
    OnFinished();
    a->SetTrigger("Wait");
    if (pool != nullptr) pool->Store(gameObject());
  }
}

// ---- ScoreText

void ScoreText::SetScoreValue(int32_t score, Engine::Color color) {
  if (Engine::Text* shown = text.get()) shown->text = std::to_string(score);
  baseColor = color;
  if (Engine::Animator* a = animator.get()) {
    // The whole text counts as one digit, whatever its length.
    a->SetInteger("Digits", 1);
    a->SetTrigger("Update");
  }
  AdjustDigitColor(color);
}

void ScoreText::AdjustDigitColor(Engine::Color color) {
  if (Engine::Text* shown = text.get()) shown->color = color;
}

std::unique_ptr<Engine::Component> ScoreText::Clone() const {
  // The copy takes over baseColor alone; its animator, text and pool are empty until set, and
  // without an animator its Update does nothing.
  auto copy = std::make_unique<ScoreText>();
  copy->baseColor = baseColor;
  return copy;
}

// ---- ScoreDisplay

void ScoreDisplay::SetScoreValue(int32_t score, Engine::Color color) {
  const std::vector<int32_t> places = ScoreDigits::Places(score);
  // Digit objects above the highest place are not touched here. They rely on OnFinished having set
  // them to -1: otherwise 56 shown after 1234 would leave the old 2 and 1 in the third and fourth
  // places.
  for (size_t i = 0; i < places.size() && i < Digits.size(); ++i) {
    Engine::GameObject* digit = Digits[i].get();
    Engine::Animator* a = digit != nullptr ? digit->GetComponent<Engine::Animator>() : nullptr;
    if (a == nullptr) continue;
    a->SetInteger("Number", places[i]);
    a->SetTrigger("Update");
  }
  if (Engine::Animator* a = animator.get()) {
    // The count includes the minus sign, so -56 gives 3, and a score of 0 gives 0.
    a->SetInteger("Digits", static_cast<int32_t>(places.size()));
    a->SetTrigger("Update");
  }
  baseColor = color;
  AdjustDigitColor(color);
}

void ScoreDisplay::AdjustDigitColor(Engine::Color color) {
  for (size_t i = 0; i < Digits.size() && i < ColouredDigits; ++i) Tint(Digits[i].get(), color);
}

void ScoreDisplay::OnFinished() {
  for (const auto& ref : Digits) {
    Engine::GameObject* digit = ref.get();
    Engine::Animator* own = digit != nullptr ? digit->GetComponent<Engine::Animator>() : nullptr;
    if (own == nullptr) continue;
    own->SetInteger("Number", -1);
    own->SetTrigger("Update");
  }
}

std::unique_ptr<Engine::Component> ScoreDisplay::Clone() const {
  auto copy = std::make_unique<ScoreDisplay>();
  copy->baseColor = baseColor;
  return copy;
}

}  // namespace Harrowind::TQV::MatchThree
