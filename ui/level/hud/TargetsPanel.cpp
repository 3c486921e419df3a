/*
 * Finds the parts of each objective slot by child name once, then redraws them from the level's
 * objectives. The three part lists run parallel to `targets`, so one index addresses a slot and
 * its text, icon and check mark, and a part that was not found stays null. Toggle and
 * UpdateTargetPanel both build the lists before touching them, so either may come first.
 */
#include "ui/level/hud/TargetsPanel.h"

#include "session/hub/TQVObjectiveEvents.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/Objectives.h"
#include "ui/framework/actions/UITweener.h"

namespace Harrowind::TQV {

namespace {
Engine::Transform* Child(Engine::GameObject* slot, const std::string& name) {
  Engine::Transform* parent = slot->transform();
  for (int i = 0; i < parent->childCount(); ++i) {
    if (parent->GetChild(i)->gameObject()->name == name) return parent->GetChild(i);
  }
  return nullptr;
}
}  // namespace

std::string ObjectiveIconName(::EUIObjectiveTypes type) {
  Objectives::Data row;
  return DataTable::TryGet<Objectives::Data>(type, row) ? row.iconName : std::string();
}

void TargetsPanel::Awake() { Toggle(false); }

// The lists are sized before the loop so that an empty slot still occupies its index; skipping it
// leaves null entries, which the drawing code tests for.
void TargetsPanel::InitializeSlots() {
  if (isInitialized) return;
  targetsTxt.assign(targets.size(), nullptr);
  checks.assign(targets.size(), nullptr);
  icons.assign(targets.size(), nullptr);
  for (size_t i = 0; i < targets.size(); ++i) {
    Engine::GameObject* slot = targets[i].get();
    if (slot == nullptr) continue;
    if (Engine::Transform* t = Child(slot, "Text - Target")) targetsTxt[i] = t->gameObject()->GetComponent<Engine::Text>();
    if (Engine::Transform* t = Child(slot, "Icon")) icons[i] = t->gameObject()->GetComponent<Engine::Image>();
    if (Engine::Transform* t = Child(slot, "Checkmark")) checks[i] = t->gameObject();
  }
  isInitialized = true;
}

void TargetsPanel::Toggle(bool show) {
  // Read before SetActive changes it: the fade below plays only on the step from hidden to shown,
  // not when a visible panel is toggled on again.
  const bool wasShown = gameObject()->activeSelf();
  InitializeSlots();
  gameObject()->SetActive(show);
  if (!show) return;
  for (size_t i = 0; i < targets.size(); ++i) {
    if (checks[i]) checks[i]->SetActive(false);
    if (targetsTxt[i]) targetsTxt[i]->gameObject()->SetActive(true);
  }
  if (!wasShown) {
    if (auto* fade = GetComponent<::Harrowind::Animation::UITweener>()) fade->Play(true);
  }
}

std::shared_ptr<const Engine::Sprite> TargetsPanel::GetObjectiveSprite(const std::string& iconName) const {
  // Starts as the icon's own name, which stands when no objective event is overriding pictures.
  std::string label = iconName;
  if (const auto* egg = EventSystem::TQVObjectiveEvents::OverrideOnPeriod()) egg->TryGetObjectiveTarget(iconName, label, iconName);
  return objectiveSprites ? objectiveSprites->GetSpriteByLabel(label) : nullptr;
}

std::shared_ptr<const Engine::Sprite> TargetsPanel::GetLevelTypeSprite(const std::string& name) const {
  for (const auto& sprite : levelTypeSprites) {
    if (sprite && sprite->name == name) return sprite;
  }
  return nullptr;
}

// Objectives beyond the last slot are not drawn, and slots beyond the last objective are hidden. A
// goal of 20 with 12 collected shows "8"; once met, its number gives way to the check mark.
void TargetsPanel::UpdateTargetPanel(const std::vector<MatchThree::ObjectiveInfo>& objectives) {
  InitializeSlots();
  for (size_t i = 0; i < targets.size(); ++i) {
    if (!targets[i]) continue;
    const bool shown = i < objectives.size();
    targets[i]->SetActive(shown);
    if (!shown) continue;
    const MatchThree::ObjectiveInfo& objective = objectives[i];
    const bool met = objective.IsSuccess();
    if (icons[i]) {
      icons[i]->sprite = GetObjectiveSprite(ObjectiveIconName(objective.type));
      // A goal without a picture of its own shows none, not a blank square.
      icons[i]->SetEnabled(icons[i]->sprite != nullptr);
    }
    if (targetsTxt[i]) {
      targetsTxt[i]->text = std::to_string(objective.goal - objective.count);
      targetsTxt[i]->gameObject()->SetActive(!met);
    }
    if (checks[i]) checks[i]->SetActive(met);
  }
}

}  // namespace Harrowind::TQV
