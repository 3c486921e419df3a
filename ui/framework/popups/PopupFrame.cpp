#include "ui/framework/popups/PopupFrame.h"

#include "platform/engine/ui/Image.h"
#include "ui/framework/popups/AnimationEvent.h"
#include "ui/framework/popups/PopupLayout.h"

namespace UISystem {

Engine::Text* BuildLabel(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset,
                         Engine::Vector2 size, int32_t fontSize, const std::string& text,
                         Engine::TextAnchor alignment) {
  Engine::RectTransform* rect = Engine::CreateUiObject(name, parent);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(offset);
  auto* label = rect->gameObject()->AddComponent<Engine::Text>();
  label->fontSize = fontSize;
  label->alignment = alignment;
  label->raycastTarget = false;
  label->text = text;
  return label;
}

Engine::Button* BuildButton(Engine::Transform* parent, const std::string& name, const std::string& sprite,
                            Engine::Vector2 offset, Engine::Vector2 size, const std::string& text,
                            Engine::Text** label) {
  Engine::RectTransform* rect = Engine::CreateUiObject(name, parent);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(offset);
  auto* image = rect->gameObject()->AddComponent<Engine::Image>();
  image->SetSprite(sprite);
  auto* button = rect->gameObject()->AddComponent<Engine::Button>();
  rect->gameObject()->AddComponent<Engine::Animator>()->SetController(PopupLayout::kButtonAnimator);
  Engine::Text* caption = nullptr;
  if (!text.empty() || label != nullptr) {
    caption = BuildLabel(rect, "Label", {0.0f, 0.0f}, size, PopupLayout::kButtonFontSize, text);
    // The label follows the button's width when the button is widened.
    caption->rectTransform()->Stretch();
  }
  if (label != nullptr) *label = caption;
  return button;
}

PopupFrame BuildPopupFrame(const std::string& name, Engine::Vector2 panelSize) {
  PopupFrame frame;
  Engine::RectTransform* root = Engine::CreateUiObject(name);
  root->Stretch();
  frame.root = root->gameObject();
  frame.animator = frame.root->AddComponent<Engine::Animator>();
  frame.animator->SetController(PopupLayout::kWindowAnimator);
  frame.root->AddComponent<AnimationEvent>();

  Engine::RectTransform* content = Engine::CreateUiObject("Content", root);
  content->Stretch();
  frame.content = content->gameObject();

  Engine::RectTransform* dim = Engine::CreateUiObject("Dim", content);
  dim->Stretch();
  dim->gameObject()->AddComponent<Engine::Image>()->color = PopupLayout::kDimColor;

  frame.panel = Engine::CreateUiObject("Panel", content);
  frame.panel->SetSizeDelta(panelSize);
  frame.panel->gameObject()->AddComponent<Engine::Image>()->SetSprite(PopupLayout::kPanelSprite);

  Engine::RectTransform* banner = Engine::CreateUiObject("Banner", frame.panel);
  banner->SetSizeDelta(PopupLayout::kBannerSize);
  banner->SetAnchoredPosition(PopupLayout::kBannerOffset);
  banner->gameObject()->AddComponent<Engine::Image>()->SetSprite(PopupLayout::kBannerSprite);
  frame.banner = banner->gameObject();
  frame.title = BuildLabel(banner, "Title", {0.0f, 0.0f}, PopupLayout::kBannerSize, PopupLayout::kTitleFontSize);

  frame.closeButton = BuildButton(frame.panel, "CloseButton", PopupLayout::kCloseSprite, PopupLayout::kCloseOffset,
                                  PopupLayout::kCloseSize, "X");
  return frame;
}

}  // namespace UISystem
