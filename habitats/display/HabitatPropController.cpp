/*
 * Brings a habitat scene in line with the list of completed actions. Awake indexes the chunks and
 * characters by id and switches the scene down to its starting state. A request then runs, perhaps
 * after a construction effect, as a routine that switches the props, works out one final place for
 * each character named, and starts a further routine for each one that must change. Props are not
 * reset between requests, so an action missing from a later list leaves its switches as they were.
 */
#include "habitats/display/HabitatPropController.h"

#include <algorithm>
#include <utility>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "tuning/localization/Localizationdata.h"
#include "tuning/titledata/TuningData.h"

namespace Harrowind::TQV {

namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

// Lookups find nothing until this has filled the maps. For a repeated action id the first chunk
// stays, and a repeated or empty character id is passed over.
void HabitatPropController::Awake() {
  for (const Chunk& chunk : actions)
    if (!chunk.actionId.empty()) actionMap.emplace(chunk.actionId, chunk);
  for (const DwimbleData& data : dwimbleData) {
    if (data.dwimbleId.empty() || dwimbleMap.contains(data.dwimbleId)) continue;
    dwimbleMap.emplace(data.dwimbleId, data);
    SetActive(data.dwimbleObject, false);
  }
  Engine::Transform* root = transform();
  // The order matters: all direct children go off, then the parts that show from the start come
  // on. The characters go off last, in case one is also listed in enable.
  for (int i = 0; i < root->childCount(); ++i) root->GetChild(i)->gameObject()->SetActive(false);
  SetActive(background, true);
  SetActive(characterContainer, true);
  for (const auto& object : enable) SetActive(object, true);
  for (const auto& [id, data] : dwimbleMap) SetActive(data.dwimbleObject, false);
}

const HabitatPropController::Chunk* HabitatPropController::Find(const std::string& actionId) const {
  const auto it = actionMap.find(actionId);
  return it == actionMap.end() ? nullptr : &it->second;
}

Engine::Vector2 HabitatPropController::GetIconPosition(const std::string& actionId) const {
  const Chunk* chunk = Find(actionId);
  if (!chunk) return {};
  // A named placement wins only if the table exists and has an offset for it; otherwise the
  // chunk's own iconPosition is used.
  if (chunk->iconPlacement != BuildIconPlacements::Placement::None && buildIconPlacements)
    if (const auto offset = buildIconPlacements->GetIconVector(chunk->iconPlacement)) return *offset;
  return chunk->iconPosition;
}

std::optional<std::string> HabitatPropController::GetLocalizedActionName(const std::string& actionId) const {
  const Chunk* chunk = Find(actionId);
  // An unknown action, an empty key, missing tuning data and missing texts all give nullopt, so
  // callers have one case to handle.
  if (!chunk || chunk->localizeKey.empty()) return std::nullopt;
  const TuningData* store = TuningData::InstanceOrNull();
  const auto texts = store ? store->Get<Localizationdata>() : nullptr;
  return texts ? texts->GetlocalizeString(chunk->localizeKey) : std::nullopt;
}

std::optional<std::string> HabitatPropController::GetStoryKey(const std::string& actionId) const {
  const Chunk* chunk = Find(actionId);
  if (!chunk || chunk->storyKey.empty()) return std::nullopt;
  return chunk->storyKey;
}

void HabitatPropController::CreateViewsForActionsCompleted(const Habitat& habitat, const std::vector<std::string>& completed,
                                                           bool constructionEffectOn, std::shared_ptr<ArgBundle> bundle,
                                                           float delay, bool initialSetup) {
  if (constructionEffectOn && constructionEffect) {
    Engine::Ref<HabitatPropController> self(this);
    // The effect signals later, so the lambda keeps its own copies of the habitat and the list and
    // checks that the controller still exists. It is set before the object is switched on, so that
    // an early signal is not missed.
    constructionEffect->SetListener([self, habitat, completed, bundle, delay, initialSetup] {
      if (self) self->ToggleProps(habitat, completed, bundle, delay, initialSetup);
    });
    constructionEffect->gameObject()->SetActive(true);
    if (auto* particles = constructionEffect->GetComponent<Engine::ParticleSystem>()) particles->Play();
    return;
  }
  ToggleProps(habitat, completed, std::move(bundle), delay, initialSetup);
}

void HabitatPropController::ToggleProps(const Habitat& habitat, const std::vector<std::string>& completed,
                                        std::shared_ptr<ArgBundle> bundle, float delay, bool initialSetup) {
  StartRoutine(PropRoutine(habitat, completed, std::move(bundle), delay, initialSetup));
}

// Habitat and list are taken by value because the routine can outlive the call: after a wait,
// references to the caller's objects could dangle.
Engine::Routine HabitatPropController::PropRoutine(Habitat habitat, std::vector<std::string> completed,
                                                   std::shared_ptr<ArgBundle> bundle, float delay, bool initialSetup) {
  // Every completed action again, in tuning order, so a later action's switch wins.
  for (const auto& set : habitat.Sets) {
    for (const auto& action : set.Actions) {
      const Chunk* chunk = Contains(completed, action.Id) ? Find(action.Id) : nullptr;
      if (!chunk) continue;
      // Only completed actions with a chunk cost time: ten of them at 0.02 s take 0.2 s, and a
      // delay of zero switches all props without a wait.
      if (delay > 0.0f) co_await Engine::Wait::Seconds(delay);
      // An object in both lists ends up off.
      for (const auto& object : chunk->enable) SetActive(object, true);
      for (const auto& object : chunk->disable) SetActive(object, false);
    }
  }
  ProcessDwimblesFromProgress(habitat, completed, initialSetup);
  if (bundle) {
    // Runs once the characters have been started, not when they arrive; one that moves still has
    // its 3 s walk ahead.
    if (const auto onComplete = bundle->GetListner("OnComplete")) onComplete(*bundle);
  }
  co_await Engine::Wait::NextFrame();
}

void HabitatPropController::ProcessDwimblesFromProgress(const Habitat& habitat, const std::vector<std::string>& completed,
                                                        bool initialSetup) {
  // Each character ends at the place of the last completed action that names it.
  std::vector<DwimbleLocation> locations;
  for (const auto& set : habitat.Sets) {
    for (const auto& action : set.Actions) {
      const Chunk* chunk = Contains(completed, action.Id) ? Find(action.Id) : nullptr;
      if (!chunk) continue;
      for (const DwimbleLocation& location : chunk->dwimbles) {
        // A later entry overwrites the earlier one at its old index, even with an empty place.
        // From w at X, v nowhere, w at Y comes w at Y, v nowhere.
        const auto same = std::find_if(locations.begin(), locations.end(),
                                       [&](const DwimbleLocation& l) { return l.dwimbleId == location.dwimbleId; });
        if (same != locations.end()) {
          *same = location;
        } else {
          locations.push_back(location);
        }
      }
    }
  }
  UpdateDwimbleLocations(locations, initialSetup);
}

// dwimbleLocations only tells who has been placed before; where a character stands now is read
// from its transform's parent.
void HabitatPropController::UpdateDwimbleLocations(const std::vector<DwimbleLocation>& locations, bool initialSetup) {
  for (const DwimbleLocation& location : locations) {
    const auto known = dwimbleMap.find(location.dwimbleId);
    if (known == dwimbleMap.end() || !known->second.dwimbleObject) continue;
    const Engine::Ref<Engine::GameObject> dwimble = known->second.dwimbleObject;
    DwimblePlacement placement = DwimblePlacement::None;
    Engine::Ref<Engine::Transform> parent;
    if (dwimbleLocations.contains(location.dwimbleId)) {
      if (location.transformObject) {
        if (dwimble->transform()->parent() == location.transformObject.get()) continue;
        placement = DwimblePlacement::Move;
        parent = location.transformObject;
      } else {
        placement = DwimblePlacement::Hide;
      }
    } else if (location.transformObject) {
      dwimbleLocations.emplace(location.dwimbleId, location);
      // Switched on here, since the routine itself only switches objects off.
      dwimble->SetActive(true);
      placement = DwimblePlacement::Show;
      parent = location.transformObject;
    } else {
      // A character whose first location is no place stays unplaced: it appears at its first
      // real place, as a first placement.
      continue;
    }
    StartRoutine(DwimbleRoutine(dwimble, parent, placement, initialSetup));
  }
}

Engine::Routine HabitatPropController::DwimbleRoutine(Engine::Ref<Engine::GameObject> dwimble,
                                                      Engine::Ref<Engine::Transform> parent, DwimblePlacement placement,
                                                      bool initialSetup) {
  // Without an Animator nothing happens, not even the change of parent.
  Engine::Animator* animator = dwimble ? dwimble->GetComponent<Engine::Animator>() : nullptr;
  if (!animator) co_return;
  const Engine::Ref<Engine::Animator> anim(animator);
  if (placement == DwimblePlacement::Hide || placement == DwimblePlacement::Move) {
    anim->SetBool("Hide Dwimble", true);
    co_await Engine::Wait::Seconds(kWalkOffSeconds);
    // Either object may have been destroyed during the wait.
    if (!dwimble || !anim) co_return;
  }
  if (placement == DwimblePlacement::Hide && !parent) dwimble->SetActive(false);
  if (parent) {
    // The world position is not kept and the local one is set to zero, so the character stands
    // exactly at its new parent.
    dwimble->transform()->SetParent(parent.get(), false);
    dwimble->transform()->SetLocalPosition({});
  }
  if (placement == DwimblePlacement::Show || placement == DwimblePlacement::Move) {
    anim->SetBool("Hide Dwimble", false);
    if (!initialSetup) anim->SetTrigger("Celebrate");
  }
}

}  // namespace Harrowind::TQV
