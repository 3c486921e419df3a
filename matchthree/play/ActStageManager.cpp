/*
 * Places one stage at a time under the stage root and turns the level's moments into animator
 * parameters on it. A start clears the stage before, takes a label from the container of the asked
 * kind, spawns it and, on success, makes its holder the current stage before the caller's callback
 * runs. Later calls for progress, steps, attacks and triggers go to that current stage and have
 * nothing to act on while there is none. In the holder they end in a parameter name, and an
 * animator that does not declare the name is passed over.
 */
#include "matchthree/play/ActStageManager.h"

#include <algorithm>

#include "matchthree/board/level/LevelData.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/MatchThreeHUD.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Format.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// False as well when there is no game or no active level, so a stage can be triggered outside a
// level without the hit sound.
bool IsBossAttackLevel() {
  const MatchThreeGame* game = MatchThreeGame::Instance();
  return game != nullptr && game->activeLevel && game->activeLevel->setting.levelType == ELevelType::BossAttack;
}

}  // namespace

// ---- the holder

void ActStageHolder::Awake() {
  // A step's place in this list is its marker index in SetStage and UpdateChestBoxes, so the order
  // in which the steps are found matters.
  for (ActStageStep* step : GetComponentsInChildren<ActStageStep>(true)) eventStepItems.emplace_back(step);
}

// Returns true when at least one animator was handed to apply, which TriggerEvent passes on as
// "fired". A missing parameter skips just that animator, so a stage needs to declare only the
// parameters it uses.
template <typename F>
bool ActStageHolder::ForEach(const std::string& parameter, F&& apply) {
  bool any = false;
  for (const Engine::Ref<Engine::Animator>& ref : animator) {
    Engine::Animator* a = ref.get();
    if (a == nullptr || !a->enabled() || !a->gameObject()->activeInHierarchy() || !a->runtimeAnimatorController() ||
        !a->HasParameter(parameter))
      continue;
    apply(*a);
    any = true;
  }
  return any;
}

void ActStageHolder::SetProgress(float value) {
  _progress = value;
  ForEach(progressParam, [&](Engine::Animator& a) { a.SetFloat(progressParam, value); });
}

// Stores and sends the number shifted to marker positions: with BaseNumber 2, a value of 3 becomes
// 5. BaseNumber therefore has to be right before this call, which is why SetStage works it out
// first.
void ActStageHolder::SetStageNumber(int32_t value) {
  _stageNumber = value + BaseNumber;
  ForEach(stageNumberParam, [&](Engine::Animator& a) { a.SetInteger(stageNumberParam, _stageNumber); });
}

void ActStageHolder::SetStage(int32_t number, int32_t max, const std::vector<int32_t>* steps) {
  // The steps are aligned to the end of the track: 12 markers for a maximum of 10 give BaseNumber
  // 2, so markers 0 and 1 get empty labels and markers 2 to 11 read 1 to 10. A stage without
  // markers keeps the BaseNumber it has.
  if (!eventStepItems.empty()) BaseNumber = static_cast<int32_t>(eventStepItems.size()) - max;
  SetStageNumber(number);
  for (size_t i = 0; i < eventStepItems.size(); ++i) {
    ActStageStep* step = eventStepItems[i].get();
    Engine::Text* label = step != nullptr ? step->textLabel.get() : nullptr;
    if (label == nullptr) continue;
    const int32_t index = static_cast<int32_t>(i);
    label->text = index < BaseNumber ? std::string() : System::Format("{0}", index - BaseNumber + 1);
  }
  // Comes last because the chest boxes are judged against the BaseNumber and _stageNumber set
  // above.
  if (steps != nullptr) UpdateChestBoxes(*steps);
}

void ActStageHolder::UpdateChestBoxes(const std::vector<int32_t>& steps) {
  for (const int32_t s : steps) {
    // Steps count from 1 and markers from 0, hence the minus one: step 5 with BaseNumber 2 is
    // marker 6. Steps that fall off the track are ignored.
    const int32_t k = s + BaseNumber - 1;
    if (k < 0 || k >= static_cast<int32_t>(eventStepItems.size())) continue;
    ActStageStep* step = eventStepItems[static_cast<size_t>(k)].get();
    // With _stageNumber 5, the chest at marker 6 is shown and one at marker 4 is hidden. Markers
    // not named in the steps keep their chest box as it was.
    if (step != nullptr && step->ChestBox) step->ChestBox->SetActive(k >= _stageNumber);
  }
}

void ActStageHolder::TriggerMissionChestBox() {
  TriggerEvent(stageAttemptParam);
  if (eventStepItems.empty()) return;
  ActStageStep* last = eventStepItems.back().get();
  // The subtraction undoes the shift made in SetStageNumber, so the label shows the number as the
  // caller gave it: 5 - 2 gives 3.
  if (last != nullptr && last->textLabel) last->textLabel->text = System::Format("{0}", _stageNumber - BaseNumber);
}

bool ActStageHolder::TriggerEvent(const std::string& triggerName) {
  // The empty name is how the attack overload reports that no entry was found, so it must come
  // back as not fired.
  if (triggerName.empty() || animator.empty()) return false;
  return ForEach(triggerName, [&](Engine::Animator& a) { a.SetTrigger(triggerName); });
}

// Block type and colour must both match an entry. Without a match, a forced attack falls back to
// the first entry of the list, so the order of triggerFilter decides what that plays; an unforced
// one fires nothing.
bool ActStageHolder::TriggerEvent(EBlockType blockType, EColorType colorType, bool force) {
  const auto match = std::find_if(triggerFilter.begin(), triggerFilter.end(), [&](const Chunk& c) {
    return c.blockType == blockType && c.colorType == colorType;
  });
  std::string name;
  if (match != triggerFilter.end()) {
    name = match->triggerName;
  } else if (force && !triggerFilter.empty()) {
    name = triggerFilter.front().triggerName;
  }
  const bool fired = TriggerEvent(name);
  // A fired attack of a boss level plays the boss's hit.
  if (fired && IsBossAttackLevel())
    if (const GameData* hub = GameData::Instance(); hub && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::MordquillHit);
  return fired;
}

bool ActStageHolder::TriggerEvent(TriggerAction action) {
  const auto match =
      std::find_if(NameFilter.begin(), NameFilter.end(), [&](const TriggerName& t) { return t.action == action; });
  return match != NameFilter.end() && TriggerEvent(match->triggerName);
}

void ActStageHolder::_AutoLink() {
  animator.clear();
  for (Engine::Animator* a : GetComponentsInChildren<Engine::Animator>(true)) animator.emplace_back(a);
}

// ---- the manager

void ActStageManager::Awake() {
  SingletonMono::Awake();
  // A second manager stops here and takes neither the listener nor the containers.
  if (Instance() != this) return;
  const Engine::Ref<ActStageManager> self(this);
  // The listener holds a Ref and checks it when it runs, instead of relying on a bare pointer to
  // the manager.
  OnDestroyListener = [self] {
    if (ActStageManager* manager = self.get()) manager->DestroyAssetBundle();
  };
  if (const GameData* hub = GameData::Instance()) {
    // A container that was already set is kept; the hub only fills the gaps.
    if (!stageContainer) stageContainer = hub->stageContainer;
    if (!eventContainer) eventContainer = hub->eventContainer;
  }
}

void ActStageManager::OnDestroy() { SingletonMono::OnDestroy(); }

ActStageContainer* ActStageManager::Container(ActStageType type) const {
  switch (type) {
    case ActStageType::Event: return eventContainer.get();
    case ActStageType::Episode: return stageContainer.get();
  }
  return nullptr;
}

void ActStageManager::StartAct(int32_t index, ActStageType type, const Loaded& callback) {
  // Clearing comes before any check, so a start that fails leaves no earlier stage on show and
  // Current() is null.
  DestroyAssetBundle();
  requested_.clear();
  ActStageContainer* container = Container(type);
  if (container == nullptr || container->stages.empty()) {
    // The level waits for this report: without stages it goes on without one.
    Engine::Debug::LogWarning(System::Format("[ActStage] no stage {0} of type {1}: the level goes on without one", index,
                                             static_cast<int32_t>(type)));
    if (callback) callback(false, nullptr);
    return;
  }
  // The list is known not to be empty here, which the clamp needs for a valid upper bound. With 20
  // stages, index 99 becomes 19 and a negative index becomes 0.
  const int32_t at = std::clamp(index, 0, static_cast<int32_t>(container->stages.size()) - 1);
  requested_ = container->stages[static_cast<size_t>(at)].label;
  const Engine::Ref<ActStageManager> self(this);
  // Each spawn carries its own number, and the callback compares it with the latest, so a result
  // that arrives after a newer spawn has begun is dropped without a report.
  const int32_t generation = ++generation_;
  Engine::Transform* parent = stageRoot ? stageRoot->transform() : transform();
  container->AsyncSpawn(requested_, parent, [self, type, generation, callback](bool success, ActStageHolder* holder) {
    Engine::Debug::Log(std::string("Async load Stage ") + (success ? "success" : "fail"));
    ActStageManager* manager = self.get();
    // A later start replaced this one.
    if (manager == nullptr || manager->generation_ != generation) return;
    // The stage is set up before the caller hears of it, so the callback can already use
    // Current().
    manager->SetAct(success ? holder : nullptr, type);
    if (callback) callback(success, success ? holder : nullptr);
  }, 5);
}

void ActStageManager::SetAct(ActStageHolder* holder, ActStageType /*type*/) {
  if (holder == nullptr) return;
  Engine::Transform* root = stageRoot ? stageRoot->transform() : transform();
  // Only the first marker with a parent counts: that parent moves to the root with all its
  // children. It leaves the holder before OffSet and the scale are applied below, so those do not
  // carry the markers along.
  for (TransformInfo* marker : holder->GetComponentsInChildren<TransformInfo>(true)) {
    if (Engine::Transform* parent = marker->transform()->parent()) {
      parent->SetParent(root, false);
      break;
    }
  }
  currentStage = holder;
  holder->transform()->SetLocalPosition(OffSet);
  holder->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  holder->SetProgress(0.0f);
  // A panel component decides which transform is the plane. Without one, a direct child with the
  // fixed name is taken, and the last such child wins.
  Engine::Transform* plane = nullptr;
  if (const auto panels = holder->GetComponentsInChildren<ActStagePanel>(true); !panels.empty()) {
    plane = panels.front()->transform();
  } else {
    for (Engine::Transform* child : holder->transform()->children())
      if (child->gameObject()->name == "Stage Plane") plane = child;
  }
  if (plane != nullptr && stagePlane) {
    plane->SetParent(stagePlane->transform(), false);
    plane->SetLocalPosition({0.0f, 0.0f, 0.0f});
    plane->SetLocalRotation(0.0f);
  }
  if (Engine::SpriteRenderer* transition = transitionSprite.get()) {
    // A stage without a transition sprite leaves the old sprite in the renderer but hides its
    // object.
    if (!holder->TransitionSprite.empty()) transition->SetSprite(holder->TransitionSprite);
    transition->gameObject()->SetActive(!holder->TransitionSprite.empty());
  }
}

void ActStageManager::DestroyAssetBundle() {
  if (Engine::GameObject* root = stageRoot.get()) {
    // The child list is copied first, so the loop does not depend on a list that destroying may
    // change.
    for (Engine::Transform* child : std::vector<Engine::Transform*>(root->transform()->children()))
      Engine::Object::Destroy(child->gameObject());
  }
  // The holder is destroyed by itself too, because without a stageRoot it sits under the manager
  // and the loop above does not run.
  if (ActStageHolder* holder = currentStage.get()) Engine::Object::Destroy(holder->gameObject());
  currentStage = nullptr;
  // SetAct moved the stage's plane out of the holder to here, so destroying the holder would not
  // remove it.
  if (Engine::GameObject* plane = stagePlane.get())
    for (Engine::Transform* child : std::vector<Engine::Transform*>(plane->transform()->children()))
      Engine::Object::Destroy(child->gameObject());
  Engine::Debug::Log("Release bundle Asset");
  if (stageContainer) stageContainer->ReleaseAll();
  if (eventContainer) eventContainer->ReleaseAll();
}

void ActStageManager::SetProgress(float value) {
  if (ActStageHolder* holder = Current()) holder->SetProgress(value);
}

void ActStageManager::SetStage(int32_t stageNumber, int32_t maximum, const std::vector<int32_t>& steps) {
  if (ActStageHolder* holder = Current()) holder->SetStage(stageNumber, maximum, &steps);
}

bool ActStageManager::FireAttack(EBlockType blockType, EColorType colorType, bool force) {
  ActStageHolder* holder = Current();
  return holder != nullptr && holder->TriggerEvent(blockType, colorType, force);
}

void ActStageManager::Trigger(const std::string& name) {
  if (ActStageHolder* holder = Current()) holder->TriggerEvent(name);
}

// These triggers read their parameter name from the current holder, so each checks for one first.
// A stage can thus rename its parameters without a change here.
void ActStageManager::TriggerMissionIntro() { if (Current()) Trigger(Current()->stageIntroParam); }
void ActStageManager::TriggerMissionStart() { if (Current()) Trigger(Current()->stageStartParam); }
void ActStageManager::TriggerMissionEstablish() { if (Current()) Trigger(Current()->stageEstablishParam); }
void ActStageManager::TriggerMissionFailed() { if (Current()) Trigger(Current()->stageFailParam); }
void ActStageManager::TriggerMissionExit() { if (Current()) Trigger(Current()->stageExitParam); }
// Success has no trigger of its own: the stage's animators see it as the progress reaching 1.
void ActStageManager::TriggerMissionSuccess() { SetProgress(1.0f); }
void ActStageManager::TriggerOpenChestBox() {
  SetProgress(1.0f);
  if (Current()) Trigger(Current()->stageOpenParam);
}
void ActStageManager::TriggerMissionChestBox() {
  if (ActStageHolder* holder = Current()) holder->TriggerMissionChestBox();
}
// Sends the literal parameter name and does not consult NameFilter, unlike TriggerActive with the
// BoardSettle action.
void ActStageManager::TriggerEndOfTurn() { Trigger("BoardSettle"); }

// An action can reach the stage in two ways: first through the fixed parameter or progress chosen
// in the switch, then through the trigger that the stage's own NameFilter gives for it. Reset and
// BoardSettle have only the second.
void ActStageManager::TriggerActive(TriggerAction action) {
  Engine::Debug::Log(System::Format("[Trace] ActStage::TriggerActive {0}", System::Enum::ToString(action)));
  ActStageHolder* holder = Current();
  if (holder == nullptr) return;
  switch (action) {
    case TriggerAction::Intro: TriggerMissionIntro(); break;
    case TriggerAction::Attempty: TriggerMissionChestBox(); break;
    case TriggerAction::Win: SetProgress(1.0f); break;
    case TriggerAction::Fail: TriggerMissionFailed(); break;
    case TriggerAction::OpenChestBox: TriggerOpenChestBox(); break;
    case TriggerAction::Establish: TriggerMissionEstablish(); break;
    case TriggerAction::Start: TriggerMissionStart(); break;
    case TriggerAction::Exit: TriggerMissionExit(); break;
    case TriggerAction::Reset:
    case TriggerAction::BoardSettle: break;
  }
  holder->TriggerEvent(action);
}

std::vector<std::string> ActStageManager::FetchLables(ActStageType type) const {
  const ActStageContainer* container = type == ActStageType::Episode ? stageContainer.get() : eventContainer.get();
  return container != nullptr ? container->FetchLables() : std::vector<std::string>{};
}

int32_t ActStageManager::GetIndex(ActStageType type, const std::string& label) const {
  const ActStageContainer* container = Container(type);
  return container != nullptr ? container->GetIndex(label) : -1;
}

}  // namespace Harrowind::TQV::MatchThree
