#include "matchthree/play/effects/FxTemplates.h"

#include <string>

#include "matchthree/play/effects/FxChainOperator.h"
#include "matchthree/play/effects/FxObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/scene2d/SpriteRenderer.h"

namespace Harrowind::TQV::MatchThree {

namespace {

Engine::GameObject* BuildEffect(const std::string& name, const std::string& controller, const std::string& sprite,
                                float scale) {
  Engine::GameObject* root = Engine::GameObject::Create(name);
  Engine::GameObject* visual = Engine::GameObject::Create("Visual", root->transform());
  visual->transform()->SetLocalScale({scale, scale, 1.0f});
  auto* renderer = visual->AddComponent<Engine::SpriteRenderer>();
  renderer->SetSprite(sprite);
  renderer->sortingOrder = FxSortingOrder;
  visual->SetActive(false);
  auto* animator = root->AddComponent<Engine::Animator>();
  animator->SetController(controller);
  auto* fx = root->AddComponent<FxObject>();
  fx->animator = animator;
  fx->_context = visual;
  root->AddComponent<FxChainOperator>();
  return root;
}

}  // namespace

void RegisterFxTemplates() {
  if (Engine::Templates::Has("Fx/Burst")) return;
  Engine::Templates::Register("Fx/Burst", [] { return BuildEffect("Fx_Burst", "FxBurst", "Fx_Burst", 1.0f); });
  Engine::Templates::Register("Fx/Blast", [] { return BuildEffect("Fx_Blast", "FxBlast", "Fx_Blast", 1.0f); });
  Engine::Templates::Register("Fx/Flash", [] { return BuildEffect("Fx_Flash", "FxBurst", "Fx_Flash", 0.9f); });
  Engine::Templates::Register("Fx/Flyer", [] { return BuildEffect("Fx_Flyer", "FxFlyer", "Fx_Orb", 0.6f); });
  Engine::Templates::Register("Fx/Coin", [] { return BuildEffect("Fx_Coin", "FxFlyer", "Icon_Coin", 0.5f); });
}

}  // namespace Harrowind::TQV::MatchThree
