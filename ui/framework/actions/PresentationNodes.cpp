#include "ui/framework/actions/PresentationNodes.h"

#include "platform/engine/Random.h"
#include "platform/engine/audio/AudioSource.h"
#include "session/hub/GameData.h"

namespace Harrowind::TQV {

using ActionBehaviour::ActionState;

namespace {
bool Acts(ActionState s) { return s == ActionState::Success || s == ActionState::Running; }
}  // namespace

void SetColorSpriteRenderer::OnReset() {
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
  if (!localizeText) return ActionState::Error;
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result)) return result;
  localizeText->string_id = textId;
  localizeText->ChangeText();
  return result;
}

ActionState SetAnimatorRandomParamInt::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (result != ActionState::Success || !animator) return result;
  animator->SetInteger(paramName, Engine::Random::Range(rangeX, rangeY));
  return result;
}

ActionState PlayAudioAction::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result) || !container) return result;
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->preferences && !hub->preferences->IsSFXEnabled()) return result;
  const auto clip = container->GetRandom();
  if (!clip) return result;
  // The sound table's object plays it; without a session the node's own object does.
  Engine::GameObject* player = hub != nullptr && hub->AudioClips ? hub->AudioClips->gameObject() : gameObject();
  auto* source = player->GetComponent<Engine::AudioSource>();
  if (source == nullptr) source = player->AddComponent<Engine::AudioSource>();
  source->PlayOneShot(clip, 1.0f);
  return result;
}

ActionState PlayUITweener::OnUpdate() {
  const ActionState result = ActionNode::OnUpdate();
  if (!Acts(result) || !tweener) return result;
  if (isReset) tweener->ResetToBeginning(false);
  tweener->Play(playFoward);
  return result;
}

// The collect-objective event does not exist yet, so no level holds it.
ActionState SetObjectiveTypeSpriteImage::OnUpdate() { return ActionNode::OnUpdate(); }

}  // namespace Harrowind::TQV
