/*
 * Builds the two act stages from sprites and marker objects and lists them for the session.
 * Register stores the builder functions under the header's keys, and EpisodeStages names the same
 * keys, so Register has to run before a listed stage can be built from its template. Both builders
 * take the shared scenery from Holder and then add their own characters; the boss stage also gets
 * hit markers and triggers.
 */
#include "matchthree/play/ActStageTemplates.h"

#include <string>

#include "matchthree/play/ActStageManager.h"
#include "matchthree/play/MatchThreeHUD.h"
#include "matchthree/play/effects/SpriteFades.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/scene2d/SpriteRenderer.h"

namespace Harrowind::TQV::MatchThree::ActStageTemplates {

namespace {

// Behind the board's effects, over the backdrop.
constexpr int kStageOrder = 50;

// The order counts from kStageOrder: the hedge (0) sorts at 50, characters (2) at 52 and flowers
// (3) at 53.
Engine::SpriteRenderer* Picture(Engine::Transform* parent, const std::string& name, const std::string& sprite,
                                Engine::Vector3 at, float scale, int order) {
  Engine::GameObject* object = Engine::GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(at);
  object->transform()->SetLocalScale({scale, scale, 1.0f});
  auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
  renderer->SetSprite(sprite);
  renderer->sortingOrder = kStageOrder + order;
  return renderer;
}

// A character that bobs gently while the level plays.
void Character(Engine::Transform* parent, const std::string& sprite, Engine::Vector3 at, float scale, float period) {
  Engine::SpriteRenderer* renderer = Picture(parent, sprite, sprite, at, scale, 2);
  auto* bob = renderer->gameObject()->AddComponent<BlinkBob>();
  bob->PeakDeltaPosition = {0.0f, 0.12f, 0.0f};
  // Both times get the same value, so together they last twice the period: 1.4 for 0.7.
  bob->TowardTime = period;
  bob->ReturnTime = period;
}

// The holder with its plane: a hedge behind, flowers in front.
ActStageHolder* Holder(const std::string& name, Engine::GameObject*& root) {
  root = Engine::GameObject::Create(name);
  auto* holder = root->AddComponent<ActStageHolder>();
  Engine::GameObject* plane = Engine::GameObject::Create("Stage Plane", root->transform());
  plane->AddComponent<ActStagePanel>();
  Picture(plane->transform(), "Hedge", "Habitat_egl_hedge", {0.0f, 0.15f, 0.0f}, 0.6f, 0);
  // The flowers hang from the root, not from the plane, so moving the plane leaves them in place.
  Picture(root->transform(), "Flowers", "Habitat_gh_flowers", {0.0f, -0.55f, 0.0f}, 0.55f, 3);
  return holder;
}

Engine::GameObject* BuildGarden() {
  Engine::GameObject* root = nullptr;
  Holder("Task_Garden", root);
  Character(root->transform(), "Dwimble_glimmet", {-1.9f, 0.0f, 0.0f}, 0.55f, 0.7f);
  Character(root->transform(), "Dwimble_dwimblette", {1.9f, 0.0f, 0.0f}, 0.55f, 0.9f);
  return root;
}

Engine::GameObject* BuildBoss() {
  Engine::GameObject* root = nullptr;
  ActStageHolder* holder = Holder("Boss_Tracker", root);
  Character(root->transform(), "Mordquill", {0.0f, 0.1f, 0.0f}, 0.8f, 1.1f);
  // Where a boss hit flies to, and where its damage shows: over the boss.
  Engine::GameObject* markers = Engine::GameObject::Create("Markers", root->transform());
  Engine::GameObject* target = Engine::GameObject::Create("HitTarget", markers->transform());
  // This repeats the offset of the Mordquill picture, so the two must change together; the damage
  // point sits 0.6 higher.
  target->transform()->SetLocalPosition({0.0f, 0.1f, 0.0f});
  target->AddComponent<TransformInfo>()->id = TransformInfo::TransformId::hitTargetPoint;
  Engine::GameObject* damage = Engine::GameObject::Create("HitDamage", markers->transform());
  damage->transform()->SetLocalPosition({0.0f, 0.7f, 0.0f});
  damage->AddComponent<TransformInfo>()->id = TransformInfo::TransformId::hitDamagePoint;
  // Each filter names a single colour, so the boss needs one entry for each tile colour that may
  // hit it.
  for (const EColorType colour : {EColorType::Blue, EColorType::Green, EColorType::Purple, EColorType::Red, EColorType::White,
                                  EColorType::Yellow})
    holder->triggerFilter.push_back({"hit", EBlockType::RegularTile, colour});
  return root;
}

}  // namespace

void Register() {
  // The garden key answers for both stages, because the two are registered together.
  if (Engine::Templates::Has(GardenStage)) return;
  Engine::Templates::Register(GardenStage, BuildGarden);
  Engine::Templates::Register(BossStage, BuildBoss);
}

// The position in this list is the stage index, so a new stage goes at the end.
std::shared_ptr<ActStageContainer> EpisodeStages() {
  return std::make_shared<ActStageContainer>(std::vector<ActStageContainer::Chucnk>{
      {"Task_Garden", GardenStage, {"garden"}}, {"Boss_Tracker", BossStage, {"boss"}}});
}

std::shared_ptr<ActStageContainer> EventStages() { return std::make_shared<ActStageContainer>(); }

}  // namespace Harrowind::TQV::MatchThree::ActStageTemplates
