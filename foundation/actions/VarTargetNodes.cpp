/*
 * Resolves the target anew on each call, so a change made to the variable elsewhere shows at once.
 * When the flag asks for a variable and none is set, the direct value is not used as a fallback.
 */
#include "foundation/actions/VarTargetNodes.h"

namespace ActionBehaviour {

Engine::GameObject* ActionNodeVarTarget::target() const {
  if (!useObjectVar) return targetObject.get();
  const GameObjectVar* variable = gameObjectVar.get();
  return variable != nullptr ? variable->Value.get() : nullptr;
}

void ActionNodeVarTarget::SetTargetObject(Engine::GameObject* value) {
  if (GameObjectVar* variable = gameObjectVar.get()) variable->Value = value;
  targetObject = value;
}

float FloatVarNodeAction::target() const {
  if (!useVar) return floatValue;
  const FloatVar* variable = floatVar.get();
  return variable != nullptr ? variable->Value : 0.0f;
}

void FloatVarNodeAction::SetValue(float value) {
  if (FloatVar* variable = floatVar.get()) variable->Value = value;
  floatValue = value;
}

}  // namespace ActionBehaviour
