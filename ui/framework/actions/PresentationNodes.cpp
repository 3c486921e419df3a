/*
 * Applies colours, texts, sounds, animator numbers, tweens and objective icons to components the
 * nodes refer to. Each update first asks ActionNode::OnUpdate for the state, and a node does its
 * work only if that state allows it and its references are set; otherwise the state is passed on
 * unchanged. The two objective nodes turn the current objective or a scored block into a sprite,
 * and an Easter egg that is running may replace the label they look up.
 */
#include "ui/framework/actions/PresentationNodes.h"

#include <optional>

#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/PowerMoveEffect.h"
#include "matchthree/play/effects/AudioSystem.h"
#include "matchthree/play/effects/FxObject.h"
#include "session/hub/TQVObjectiveEvents.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/Objectives.h"

#include "platform/engine/Random.h"
#include "platform/engine/audio/AudioSource.h"
#include "session/hub/GameData.h"

namespace Harrowind::TQV {

using ActionBehaviour::ActionState;

namespace {
// Any other state, such as Fail or Error, makes the caller return it without touching its
// component.
bool Acts(ActionState s) { return s == ActionState::Success || s == ActionState::Running; }
}  // namespace

void SetColorSpriteRenderer::OnReset() {
  // The lists are emptied before the target is tested, so a reset without a target leaves nothing
  // to colour instead of the previous target's parts.
  renderers.clear();
  textRenderers.clear();
  if (!targetObject) return;
  for (auto* renderer : targetObject->GetComponentsInChildren<Engine::SpriteRenderer>(false)) {
    renderers.emplace_back(renderer);
  }
  for (auto* text : targetObject->GetComponentsInChildren<Engine::Text>(false)) textRenderers.emplace_back(text);
}

ActionState SetColorSpriteRenderer::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result)) return result;
  for (const auto& renderer : renderers) {
    // The lists date from the last reset, so each reference is tested again before use.
    if (renderer) renderer->color = color;
  }
  for (const auto& text : textRenderers) {
    if (text) text->color = color;
  }
  return result;
}

ActionState SetColorUIElement::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result)) return result;
  for (const auto& g : graphic) {
    if (g) g->color = color;
  }
  return result;
}

ActionState SetLocaleTextIdAction::OnUpdate() {
  // Tested before the base update, so a missing text gives Error even when the base state would
  // have been something else.
  if (!localizeText) return ActionState::Error;
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result)) return result;
  localizeText->string_id = textId;
  localizeText->ChangeText();
  return result;
}

ActionState SetAnimatorRandomParamInt::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  // Running is left out here, unlike in the other nodes, so no number is drawn while the node is
  // still running.
  if (result != ActionState::Success || !animator) return result;
  // The integer range excludes its upper end: rangeX 0 and rangeY 3 give 0, 1 or 2.
  animator->SetInteger(paramName, Engine::Random::Range(rangeX, rangeY));
  return result;
}

ActionState PlayAudioAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result) || !container) return result;
  const auto clip = container->GetRandom();
  if (!clip) return result;
  // The scene-free player honours the sound switch and plays a clip once a frame.
  Harrowind::TQV::MatchThree::AudioSystem::Play(clip, 0.0f, 1.0f);
  return result;
}

ActionState PlayUITweener::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result) || !tweener) return result;
  // The rewind has to come before Play; without it the tween goes on from its present factor.
  if (isReset) tweener->ResetToBeginning(false);
  tweener->Play(playFoward);
  return result;
}

ActionState SetObjectiveTypeSpriteImage::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result) || !image || !LevelHelper::IsValidEventInLevel(EventSystem::TQVEventType::CollectObjective)) return result;
  const auto* rail = EventSystem::TQVObjectiveEvents::Counter(EventSystem::TQVEventType::CollectObjective);
  const std::optional<EUIObjectiveTypes> type = rail ? rail->CurrentObjectiveType() : std::nullopt;
  Objectives::Data row;
  // No rail, no current objective or no table row for it: the image keeps the sprite it has.
  if (!type || !DataTable::TryGet<Objectives::Data>(*type, row)) return result;
  std::string label = row.iconName;
  if (const auto* egg = EventSystem::TQVObjectiveEvents::OverrideOnPeriod()) {
    std::string replaced;
    // The row's own icon name stays in use unless the egg has a replacement for it.
    if (egg->TryGetObjectiveTarget(row.iconName, replaced, "")) label = replaced;
  }
  // A missing container clears the image, whereas the renderer node below then keeps its fallback
  // sprite.
  image->sprite = container ? container->GetSpriteByLabel(label) : nullptr;
  return result;
}

void SetObjectiveTypeSpriteRenderer::RemapReferences(const Engine::CloneMap& map) {
  ActionNode::RemapReferences(map);
  // Points a clone's references at the cloned counterparts; without it the clone could go on
  // drawing on the original's renderer.
  map.Remap(fxObject, spriteRenderer);
}

ActionState SetObjectiveTypeSpriteRenderer::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result) || !spriteRenderer) return result;
  const MatchThree::PowerMoveEffect* effect = fxObject ? fxObject->param() : nullptr;
  Objectives::Data row;
  if (effect == nullptr || !MatchThree::MatchBlockHelper::TryGetObjectiveTypeData(row, effect->blockType, effect->colorType, 0))
    return result;
  std::shared_ptr<const Engine::Sprite> sprite = SpriteYellow;
  if (const auto* egg = EventSystem::TQVObjectiveEvents::OverrideOnPeriod()) {
    std::string label;
    // The fallback is replaced only when the egg names a non-empty label and there is a container
    // to look it up in.
    if (egg->TryGetObjectiveTarget(effect->blockType, effect->colorType, label, "") && !label.empty() && container)
      sprite = container->GetSpriteByLabel(label);
  }
  spriteRenderer->sprite = sprite;
  return result;
}

}  // namespace Harrowind::TQV
