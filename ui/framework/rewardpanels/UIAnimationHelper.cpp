/*
 * Chooses where a reward flies and which movement template carries it, then sets up and starts
 * that flight. Both choices depend on the reward's type key, with a default for keys not listed.
 * MoveToAnchor spawns the template, fills in its nodes and runs "process" last, because the flight
 * needs its positions and its listener in place before it starts.
 */
#include "ui/framework/rewardpanels/UIAnimationHelper.h"

#include "foundation/actions/Vars.h"
#include "foundation/core/PrefabManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Templates.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace Harrowind::TQV {

namespace {
// Dereferences collectors unchecked, so callers test the container for null first.
Engine::GameObject* NodeObject(const ActionNodeContainer* collectors, const char* label) {
  ActionBehaviour::BaseNode* node = collectors->GetNode(label);
  return node != nullptr ? node->gameObject() : nullptr;
}
}  // namespace

Engine::GameObject* UIAnimationHelper::FindAnchorDest(const ActionNodeContainer* collectors, const std::string& type) {
  if (collectors == nullptr) return nullptr;
  if (type == "ST") return NodeObject(collectors, "StarCollector");
  if (type == "HE" || type == "UnlimitedLivesBooster") return NodeObject(collectors, "LivesCollector");
  if (type == "CO") return NodeObject(collectors, "CoinsCollector");
  if (type == "Episode" || type == "Widget" || type == "Sticker") return NodeObject(collectors, "episode");
  // A chest has no node of its own and flies to the collector container itself.
  if (type == "chestbox") return collectors->gameObject();
  // Other keys, such as "HammerBooster", all go to the level button.
  return NodeObject(collectors, "LevelButton");
}

const char* UIAnimationHelper::MovementTemplate(const std::string& type) {
  if (type == "ST" || type == "HE" || type == "CO" || type == "UnlimitedLivesBooster") return CurvedMovementUp;
  if (type == "Episode" || type == "Sticker") return CurvedMovementEpisode;
  if (type == "Widget") return CurvedMovementDownH;
  return CurvedMovementDown;
}

ActionNodeContainer* UIAnimationHelper::MoveToAnchor(Engine::GameObject* owner, Engine::GameObject* destination,
                                                     const std::string& type, Engine::GameObject* moving,
                                                     std::function<void()> spawnEffect) {
  const char* label = MovementTemplate(type);
  Engine::Transform* parent = owner != nullptr ? owner->transform() : nullptr;
  ActionNodeContainer* flight = nullptr;
  // The label is looked up as a prefab group first, and the engine's templates are tried when
  // there is no manager or no such group.
  if (auto* prefabs = Utilities::PrefabManager::Instance(); prefabs != nullptr && prefabs->FindGroup(label) != nullptr) {
    flight = prefabs->Spawn<ActionNodeContainer>(label, parent, Utilities::SpawnOption::None);
  } else if (Engine::Templates::Has(label)) {
    flight = Engine::Object::Instantiate(std::string(label), parent)->GetComponent<ActionNodeContainer>();
  }
  // Without a view the spawned container is still returned, but it is neither set up nor started.
  if (flight == nullptr || moving == nullptr) return flight;
  if (moving->GetComponent<Engine::CanvasGroup>() == nullptr) moving->AddComponent<Engine::CanvasGroup>();
  if (auto* carried = flight->gameObject()->GetComponent<ActionBehaviour::GameObjectVar>()) carried->Value = moving;
  if (Engine::GameObject* anchor = NodeObject(flight, "anchor")) anchor->transform()->SetPosition(moving->transform()->position());
  // With no destination, "target pos" keeps the position the template gave it and the flight still
  // runs.
  if (destination != nullptr) {
    if (Engine::GameObject* target = NodeObject(flight, "target pos"))
      target->transform()->SetPosition(destination->transform()->position());
  }
  if (spawnEffect) {
    // Attached before "process" runs, so the effect node cannot fire unheard; a template without
    // this node drops the callback.
    if (ActionBehaviour::BaseNode* effect = flight->GetNode("spawn effect"))
      effect->AddListener([call = std::move(spawnEffect)] { call(); });
  }
  flight->ExecuteInvoke("process");
  return flight;
}

}  // namespace Harrowind::TQV
