// The level HUD panel's "+N" flight: an icon pops up in the middle of the HUD and flies into the
// moves counter or a booster button, where its callback lets the level go on.
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "foundation/assets/SpritesContainer.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Shortcuts.h"
#include "ui/level/hud/BoosterPanel.h"
#include "ui/level/hud/HudTemplates.h"
#include "ui/level/hud/LevelHudPanel.h"

namespace Harrowind::TQV {

namespace {
// Spawns a one-shot effect under the given parent at a local position. A null return means the
// template gave no object; a template without a particle system still yields the object, only
// nothing is played.
Engine::GameObject* Burst(const char* templateName, Engine::Transform* parent, Engine::Vector3 at) {
  Engine::GameObject* effect = Engine::Object::Instantiate(templateName, parent);
  if (effect == nullptr) return nullptr;
  effect->transform()->SetLocalPosition(at);
  if (auto* particles = effect->GetComponent<Engine::ParticleSystem>()) particles->Play();
  // The destroy is scheduled at once, so callers need not keep the pointer or clean up.
  Engine::Object::Destroy(effect, 2.0f);
  return effect;
}
}  // namespace

void LevelHudPanel::CreateMovesAddingAnimation(int32_t count, std::function<void(const ArgBundle*)> onComplete,
                                               const std::string& id) {
  // The id is copied into the coroutine's own parameter, because the caller's reference may be
  // gone by the time the routine resumes.
  StartRoutine(MovesAdding(count, std::move(onComplete), id));
}

Engine::Routine LevelHudPanel::MovesAdding(int32_t count, std::function<void(const ArgBundle*)> onComplete,
                                           std::string id) {
  co_await Engine::Wait::Seconds(0.3f);
  Engine::GameObject* icon = Engine::Object::Instantiate(HudTemplates::IconMoves, transform());
  // The level waits on this callback, so it must run even when there is no icon to fly.
  if (icon == nullptr) {
    if (onComplete) onComplete(nullptr);
    co_return;
  }
  // "Move" keeps the template's own picture; other ids look up a booster sprite.
  if (id != "Move") {
    // The booster pictures are labelled by item class, which the ids are.
    BoosterPanel* boosters = BoosterPanel::Instance();
    auto* image = icon->GetComponent<Engine::Image>();
    if (boosters != nullptr && boosters->boosterSprites && image != nullptr)
      image->sprite = boosters->boosterSprites->GetSpriteByLabel(id);
  }
  // The label is expected on the icon's first child; a count of 5 reads "+5".
  if (icon->transform()->childCount() > 0) {
    if (auto* label = icon->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Text>())
      label->text = "+" + std::to_string(count);
  }
  icon->transform()->SetLocalPosition(Engine::Vector3::zero());
  Burst(HudTemplates::CircleEffect, icon->transform(), Engine::Vector3::zero());
  // The punch starts only after the 0.4 s pop, when the icon may already be destroyed, so the
  // lambda holds a checked reference.
  const Engine::Ref<Engine::Transform> iconTransform(icon->transform());
  Tweening::DOScale(icon->transform(), 1.0f, 0.4f).SetEase(Tweening::Ease::OutBack).OnComplete([iconTransform] {
    if (iconTransform) Tweening::DOPunchScale(iconTransform.get(), {0.2f, 0.2f, 0.2f}, 0.4f, 8, 1.0f);
  });
  // Flight runs as a routine of its own and takes over the callback, which must not be used here
  // after the move.
  StartRoutine(Flight(icon, std::move(onComplete), std::move(id)));
  co_await Engine::Wait::NextFrame();
}

// Maps an id to the transform the icon flies into. Null means an unknown id or a part that is not
// set, and the caller then leaves the icon where it is.
Engine::Transform* LevelHudPanel::FlightDestination(const std::string& id) const {
  if (id == "Move") return targetsPanel && targetsPanel->movesLeftTxt ? targetsPanel->movesLeftTxt->transform() : nullptr;
  const Engine::Ref<Engine::GameObject>* target = id == "HammerBooster"   ? &hammerBooster
                                                  : id == "SwapBooster"   ? &swapBooster
                                                  : id == "RowBooster"    ? &rowBooster
                                                  : id == "ColumnBooster" ? &columnBooster
                                                                          : nullptr;
  return target != nullptr && *target ? (*target)->transform() : nullptr;
}

Engine::Routine LevelHudPanel::Flight(Engine::Ref<Engine::GameObject> icon,
                                      std::function<void(const ArgBundle*)> onComplete, std::string id) {
  // Gives the pop time to finish before the icon moves off.
  co_await Engine::Wait::Seconds(0.5f);
  if (!icon) co_return;
  Engine::Transform* destination = FlightDestination(id);
  // Any other id lands where the icon rose, inside the panel.
  if (destination != nullptr) icon->transform()->SetParent(destination, true);
  // After the reparenting, which keeps the world position, local zero is the destination's own
  // origin. The path from the present local position to zero therefore ends on the target, and for
  // an unknown id it stays at the panel's origin.
  const Engine::Ref<Engine::Transform> parent(icon->transform()->parent());
  // Shared ownership lets copies of the completion lambda use one and the same callable.
  auto land = std::make_shared<std::function<void(const ArgBundle*)>>(std::move(onComplete));
  Tweening::DOLocalPath(icon->transform(), {icon->transform()->localPosition(), Engine::Vector3::zero()}, 1.0f,
                        Tweening::PathType::Linear, 10)
      .OnComplete([icon, parent, land] {
        // The burst hangs on the icon's parent, since the icon itself shrinks away and is
        // destroyed.
        if (parent && icon) Burst(HudTemplates::SmallCircleEffect, parent.get(), icon->transform()->localPosition());
        if (icon) {
          Tweening::DOScale(icon->transform(), Engine::Vector3::zero(), 0.5f).OnComplete([icon] {
            if (icon) Engine::Object::Destroy(icon.get(), 0.3f);
          });
        }
        // Called at landing, about 1.8 s after the request (0.3 + 0.5 + 1.0), without waiting for
        // the shrink.
        if (*land) (*land)(nullptr);
      });
  co_await Engine::Wait::Seconds(Engine::Random::Range(0.1f, 0.2f));
  co_await Engine::Wait::NextFrame();
}

}  // namespace Harrowind::TQV
