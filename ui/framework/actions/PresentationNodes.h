#pragma once
// Small action nodes of a screen's look: colours of sprites and UI graphics, a localised text id,
// a random animator number, a sound, a tween component and an objective icon. Each acts in one
// update and reports its state (see each for exceptions).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/actions/ActionNode.h"
#include "foundation/assets/AudioClipContainer.h"
#include "foundation/assets/SpritesContainer.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tuning/localization/GetLocalizeText.h"
#include "ui/framework/actions/UITweener.h"

namespace Harrowind::TQV {

// Colours what it collected below targetObject at its last reset.
class SetColorSpriteRenderer : public Engine::Cloneable<SetColorSpriteRenderer, ActionBehaviour::ActionNode> {
 public:
  Engine::Ref<Engine::GameObject> targetObject;
  Engine::Color color = Engine::Color::white();
  std::vector<Engine::Ref<Engine::SpriteRenderer>> renderers;
  std::vector<Engine::Ref<Engine::Text>> textRenderers;

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
  void OnReset() override;
};

class SetColorUIElement : public Engine::Cloneable<SetColorUIElement, ActionBehaviour::ActionNode> {
 public:
  std::vector<Engine::Ref<Engine::Graphic>> graphic;
  Engine::Color color = Engine::Color::white();

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

// Without a text component it answers Error, whatever its state.
class SetLocaleTextIdAction : public Engine::Cloneable<SetLocaleTextIdAction, ActionBehaviour::ActionNode> {
 public:
  Engine::Ref<GetLocalizeText> localizeText;
  std::string textId;
  std::string fallbackText;  // not read

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

// A whole number from range.x (included) to range.y (excluded; x when y is not above it).
class SetAnimatorRandomParamInt : public ActionBehaviour::ActionNode {
 public:
  Engine::Ref<Engine::Animator> animator;
  std::string paramName;
  int32_t rangeX = 0;
  int32_t rangeY = 0;
  std::unique_ptr<Engine::Component> Clone() const override {
    return std::make_unique<SetAnimatorRandomParamInt>(*this);
  }

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

// Plays a clip of its container on the session's sound table, while sound effects are on.
class PlayAudioAction : public Engine::Cloneable<PlayAudioAction, ActionBehaviour::ActionNode> {
 public:
  std::shared_ptr<AudioClipContainer> container;

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

class PlayUITweener : public Engine::Cloneable<PlayUITweener, ActionBehaviour::ActionNode> {
 public:
  Engine::Ref<Harrowind::Animation::UITweener> tweener;
  bool playFoward = true;
  bool isReset = true;

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

// The icon of the collect-objective event's current objective; without that event in the level
// the image is left as it is.
class SetObjectiveTypeSpriteImage : public ActionBehaviour::ActionNode {
 public:
  Engine::Ref<Engine::Image> image;
  std::shared_ptr<SpritesContainer> container;
  std::unique_ptr<Engine::Component> Clone() const override {
    return std::make_unique<SetObjectiveTypeSpriteImage>(*this);
  }

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

namespace MatchThree {
class FxObject;
}

// The sprite of a scored block: the Easter egg's picture for the rail's objective while the egg
// runs, otherwise SpriteYellow; a block without an objective row is left as it is.
class SetObjectiveTypeSpriteRenderer : public ActionBehaviour::ActionNode {
 public:
  Engine::Ref<MatchThree::FxObject> fxObject;
  Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
  std::shared_ptr<SpritesContainer> container;
  std::shared_ptr<const Engine::Sprite> SpriteYellow;
  std::unique_ptr<Engine::Component> Clone() const override {
    return std::make_unique<SetObjectiveTypeSpriteRenderer>(*this);
  }
  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  ActionBehaviour::ActionState OnUpdate() override;
};

}  // namespace Harrowind::TQV
