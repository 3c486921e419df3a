#pragma once
// The common frame of the framework's popup templates: a full-screen root carrying the animator
// ("Open", "Close", a close clip whose end calls AnimationEvent), a content panel holding a dim
// backdrop and the dialog panel with its title banner and close button. Template builders start
// from it and add their own parts to `panel`.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/TextAnchor.h"

namespace UISystem {

struct PopupFrame {
  Engine::GameObject* root = nullptr;
  Engine::GameObject* content = nullptr;
  Engine::RectTransform* panel = nullptr;
  Engine::GameObject* banner = nullptr;
  Engine::Text* title = nullptr;
  Engine::Button* closeButton = nullptr;
  Engine::Animator* animator = nullptr;
};

// A nine-sliced image of the sprite on the object.
Engine::Image* Sliced(Engine::GameObject* target, const std::string& sprite);

PopupFrame BuildPopupFrame(const std::string& name, Engine::Vector2 panelSize);

// An empty UI object of the size at the offset from its parent's centre.
Engine::RectTransform* BuildBox(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset,
                                Engine::Vector2 size);
// A picture of the sprite (none for an empty name) that lets touches through.
Engine::Image* BuildPicture(Engine::Transform* parent, const std::string& name, const std::string& sprite,
                            Engine::Vector2 offset, Engine::Vector2 size);

Engine::Text* BuildLabel(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset,
                         Engine::Vector2 size, int32_t fontSize, const std::string& text = "",
                         Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
// A button with a sprite, an optional label (returned through `label`) and the press animator.
Engine::Button* BuildButton(Engine::Transform* parent, const std::string& name, const std::string& sprite,
                            Engine::Vector2 offset, Engine::Vector2 size, const std::string& text,
                            Engine::Text** label = nullptr);

// A list that scrolls up and down: `owner` carries the scroll rect, the viewport (stretched over
// `owner`) clips it, and the content grows with its rows, `spacing` apart and as far from the ends.
struct ScrollList {
  Engine::ScrollRect* scroll = nullptr;
  Engine::RectTransform* viewport = nullptr;
  Engine::RectTransform* content = nullptr;
};
ScrollList BuildVerticalScrollList(Engine::RectTransform* owner, float spacing);

// The two faces of a switch built as a button, a check mark "On" and a cross "Off" on its top
// right corner: the switch's animator shows the one its flag "ToggleEnabled" says.
void BuildSwitchFaces(Engine::Button* button, Engine::Vector2 size);

}  // namespace UISystem
