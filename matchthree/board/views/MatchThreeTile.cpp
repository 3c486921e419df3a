#include "matchthree/board/views/MatchThreeTile.h"

#include "foundation/core/ObjectPool.h"
#include "matchthree/board/views/TileController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/scene2d/SpriteRenderer.h"

namespace Harrowind::TQV::MatchThree {
namespace {

Engine::GameObject* BuildView() {
  auto* go = Engine::GameObject::Create("TileView");
  auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
  auto* animator = go->AddComponent<Engine::Animator>();
  animator->SetController(MatchThreeTile::ViewAnimator);
  auto* view = go->AddComponent<TileController>();
  view->tile = renderer;
  view->animator = animator;
  return go;
}

}  // namespace

MatchThreeTile::MatchThreeTile() = default;
MatchThreeTile::~MatchThreeTile() = default;

void MatchThreeTile::Load(const nlohmann::json& json) {
  ShineMat = json.value("ShineMat", ShineMat);
  DefaultMat = json.value("DefaultMat", DefaultMat);
  ShineMatVibrant = json.value("ShineMatVibrant", ShineMatVibrant);
  VibrantMat = json.value("VibrantMat", VibrantMat);
  EffectMat = json.value("EffectMat", EffectMat);
  EffectMatVibrant = json.value("EffectMatVibrant", EffectMatVibrant);
  SpriteDefault = json.value("SpriteDefault", SpriteDefault);
}

void MatchThreeTile::BuildPools() {
  if (!Engine::Templates::Has(ViewTemplate)) Engine::Templates::Register(ViewTemplate, BuildView);
  auto* root = Engine::GameObject::Create("TilePool");
  poolRoot_ = root;
  const Engine::Template* view = Engine::Templates::Get(ViewTemplate);
  for (auto& pool : pools_) pool = std::make_shared<ObjectPool>(*view, 0, root);
  built_ = true;
}

TileController* MatchThreeTile::Request(EBlockType blockType) {
  const auto index = static_cast<size_t>(blockType);
  if (index >= pools_.size()) return nullptr;
  // The pools' root goes with its scene; a new scene gets new pools.
  if (!built_ || !poolRoot_) BuildPools();
  Engine::GameObject* copy = pools_[index]->New();
  if (copy == nullptr) return nullptr;
  auto* view = copy->GetComponent<TileController>();
  if (view != nullptr) view->SetPool(pools_[index], poolRoot_.get(), catalogue);
  return view;
}

int32_t MatchThreeTile::PoolSize(EBlockType blockType) const {
  const auto index = static_cast<size_t>(blockType);
  return index < pools_.size() && pools_[index] ? pools_[index]->poolSize() : 0;
}

}  // namespace Harrowind::TQV::MatchThree
