#pragma once
// The small parts the screen templates build again and again on top of the popup frame: the popup
// component wired to its frame, labels in a colour, pictures that keep their shape and buttons
// with a caption of their own size. A template then reads as its layout, not as the steps of
// making each part.
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/TextAnchor.h"
#include "ui/framework/popups/EBackButtonType.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupLayout.h"

namespace UISystem {

// Adds the popup to the frame's root and hands it the frame's content, close button and animator.
template <class Popup>
Popup* AttachPopup(const PopupFrame& frame) {
  auto* popup = frame.root->AddComponent<Popup>();
  popup->content = frame.content;
  popup->closeButton = frame.closeButton;
  popup->baseAnimator = frame.animator;
  return popup;
}

// The same, with what the back key does on it.
template <class Popup>
Popup* AttachPopup(const PopupFrame& frame, EBackButtonType backButton) {
  Popup* popup = AttachPopup<Popup>(frame);
  popup->BackButtonType = backButton;
  return popup;
}

// A title on a ribbon or banner, or a caption on a button face, reads on one line: a longer
// language's words are set smaller rather than broken over two lines that crowd the band's rim. A
// line break written into the text still breaks.
inline Engine::Text* KeepOnOneLine(Engine::Text* label) {
  label->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  return label;
}

// The room for a ribbon's words: its width less the ribbon's ends (less of a small badge's).
inline Engine::Vector2 Inside(Engine::Vector2 ribbon) {
  const float end = std::min(PopupLayout::kBannerTextInset, ribbon.x * PopupLayout::kButtonTextInsetShare);
  return {ribbon.x - 2.0f * end, ribbon.y};
}

// A label written in the colour.
inline Engine::Text* BuildTintedLabel(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset, Engine::Vector2 size,
                                      int32_t fontSize, Engine::Color color, const std::string& text = "",
                                      Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter) {
  Engine::Text* label = BuildLabel(parent, name, offset, size, fontSize, text, alignment);
  label->color = color;
  return label;
}

// A picture that keeps its sprite's proportions inside its box.
inline Engine::Image* BuildIcon(Engine::Transform* parent, const std::string& name, const std::string& sprite, Engine::Vector2 offset,
                                Engine::Vector2 size) {
  Engine::Image* image = BuildPicture(parent, name, sprite, offset, size);
  image->preserveAspect = true;
  return image;
}

// A button with an empty caption of the font size (the button's own when 0), handed back through
// `caption` for the caller to write or bind.
inline Engine::Button* BuildCaptionButton(Engine::Transform* parent, const std::string& name, const std::string& sprite,
                                          Engine::Vector2 offset, Engine::Vector2 size, Engine::Text** caption, int32_t fontSize = 0) {
  Engine::Button* button = BuildButton(parent, name, sprite, offset, size, "", caption);
  if (fontSize > 0) (*caption)->fontSize = fontSize;
  return button;
}

}  // namespace UISystem
