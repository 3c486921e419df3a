/*
 * Builds the shared pieces of popup templates in code: sprites, labels, buttons, switch faces, the
 * window frame and a scrolling list. The small builders create a child object, size and place it
 * from its parent's centre, then add components and return the one that callers fill in. The frame
 * builder combines them into root, content, dim backdrop, panel, banner and close button, and
 * hands back the pointers a template needs. Later steps often override what a small builder set,
 * such as a stretched rectangle replacing a fixed size, so their order matters.
 */
#include "ui/framework/popups/PopupFrame.h"

#include <algorithm>

#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Mask.h"
#include "ui/framework/popups/AnimationEvent.h"
#include "ui/framework/popups/PopupLayout.h"
#include "ui/framework/templates/TemplateKit.h"

namespace UISystem {

Engine::Image* Sliced(Engine::GameObject* target, const std::string& sprite) {
  auto* image = target->AddComponent<Engine::Image>();
  image->SetSprite(sprite);
  // Nine-sliced: frames keep their corners at any size.
  image->type = Engine::Image::Type::Sliced;
  return image;
}

Engine::RectTransform* BuildBox(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset,
                                Engine::Vector2 size) {
  Engine::RectTransform* rect = Engine::CreateUiObject(name, parent);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(offset);
  return rect;
}

Engine::Image* BuildPicture(Engine::Transform* parent, const std::string& name, const std::string& sprite,
                            Engine::Vector2 offset, Engine::Vector2 size) {
  auto* image = BuildBox(parent, name, offset, size)->gameObject()->AddComponent<Engine::Image>();
  image->SetSprite(sprite);
  image->raycastTarget = false;
  return image;
}

Engine::Text* BuildLabel(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset,
                         Engine::Vector2 size, int32_t fontSize, const std::string& text,
                         Engine::TextAnchor alignment) {
  Engine::RectTransform* rect = Engine::CreateUiObject(name, parent);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(offset);
  auto* label = rect->gameObject()->AddComponent<Engine::Text>();
  label->fontSize = fontSize;
  label->alignment = alignment;
  // A label mustn't catch the touch meant for the button or panel beneath it.
  label->raycastTarget = false;
  label->text = text;
  // A longer language's text is set smaller rather than cut.
  label->resizeTextForBestFit = true;
  label->resizeTextMaxSize = fontSize;
  // The text may shrink to half its size, but not below the common floor. Halving is whole-number
  // division: a size of 41 gives 20, which is used only if the floor isn't higher.
  label->resizeTextMinSize = std::max(PopupLayout::kSmallestFontSize, fontSize / 2);
  return label;
}

Engine::Button* BuildButton(Engine::Transform* parent, const std::string& name, const std::string& sprite,
                            Engine::Vector2 offset, Engine::Vector2 size, const std::string& text,
                            Engine::Text** label) {
  Engine::RectTransform* rect = Engine::CreateUiObject(name, parent);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(offset);
  Sliced(rect->gameObject(), sprite);
  auto* button = rect->gameObject()->AddComponent<Engine::Button>();
  auto* press = rect->gameObject()->AddComponent<Engine::Animator>();
  press->SetController(PopupLayout::kButtonAnimator);
  // The press animation that a delayed close waits for.
  button->onClick.AddListener([press = Engine::Ref<Engine::Animator>(press)] {
    // The listener holds an engine reference rather than a bare pointer, so a click that comes
    // after the animator is gone does nothing.
    if (press) press->SetTrigger("Pressed");
  });
  Engine::Text* caption = nullptr;
  // A caller that asks for the label gets one even with empty text, to fill in later. With neither
  // text nor a label pointer, as for the frame's close button, the button is just its sprite.
  if (!text.empty() || label != nullptr) {
    caption = BuildLabel(rect, "Label", {0.0f, 0.0f}, size, PopupLayout::kButtonFontSize, text);
    // Light on the button's coloured face, as the title on its banner.
    caption->color = Engine::Color::white();
    // The label follows the button's width when the button is widened.
    caption->rectTransform()->Stretch();
    // Clear of the face's rounded ends, which a caption set to the full width would touch.
    const float inset = std::min(PopupLayout::kButtonTextInset, size.x * PopupLayout::kButtonTextInsetShare);
    // Once stretched, the offsets count from the parent's edges, so the right one is negative: an
    // inset of 12 makes the caption 24 narrower than the button. The inset is the smaller of a
    // fixed amount and a share of the width, which keeps narrow buttons from losing most of their
    // room.
    caption->rectTransform()->SetOffsetMin({inset, 0.0f});
    caption->rectTransform()->SetOffsetMax({-inset, 0.0f});
    KeepOnOneLine(caption);
  }
  // Asking for the label also caused it to be built, so the caller never receives null here.
  if (label != nullptr) *label = caption;
  return button;
}

void BuildSwitchFaces(Engine::Button* button, Engine::Vector2 size) {
  // Measured from the button's centre: a button of 100 by 60 with an inset of 10 puts the faces'
  // centre at 40, 20. Both faces share this spot.
  const Engine::Vector2 corner{size.x / 2.0f - PopupLayout::kSwitchFaceInset, size.y / 2.0f - PopupLayout::kSwitchFaceInset};
  const Engine::Vector2 face{PopupLayout::kSwitchFaceSize, PopupLayout::kSwitchFaceSize};
  // Only the cross starts visible, so the two faces don't show on top of each other before the
  // animator has set them.
  BuildPicture(button->transform(), "On", PopupLayout::kSwitchOnSprite, corner, face)->gameObject()->SetActive(false);
  BuildPicture(button->transform(), "Off", PopupLayout::kSwitchOffSprite, corner, face);
  // The caption keeps clear of the face on both sides, so that it stays centred.
  const float clear = PopupLayout::kSwitchFaceSize - PopupLayout::kSwitchFaceInset;
  for (Engine::Transform* child : button->transform()->children()) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(child);
    // The caption is found by the name BuildButton gives it; renaming it there would leave the
    // caption running under the face. A button built without a caption has no match and is left
    // alone.
    if (rect == nullptr || child->gameObject()->name != "Label") continue;
    rect->SetOffsetMin({clear, 0.0f});
    rect->SetOffsetMax({-clear, 0.0f});
  }
}

PopupFrame BuildPopupFrame(const std::string& name, Engine::Vector2 panelSize) {
  PopupFrame frame;
  Engine::RectTransform* root = Engine::CreateUiObject(name);
  root->Stretch();
  frame.root = root->gameObject();
  frame.animator = frame.root->AddComponent<Engine::Animator>();
  frame.animator->SetController(PopupLayout::kWindowAnimator);
  // Kept on the animator's own object, since the end of the close clip calls it.
  frame.root->AddComponent<AnimationEvent>();

  Engine::RectTransform* content = Engine::CreateUiObject("Content", root);
  content->Stretch();
  frame.content = content->gameObject();

  // Created before the panel so that it lies behind the dialog.
  Engine::RectTransform* dim = Engine::CreateUiObject("Dim", content);
  dim->Stretch();
  dim->gameObject()->AddComponent<Engine::Image>()->color = PopupLayout::kDimColor;

  frame.panel = Engine::CreateUiObject("Panel", content);
  frame.panel->SetSizeDelta(panelSize);
  Sliced(frame.panel->gameObject(), PopupLayout::kPanelSprite);

  Engine::RectTransform* banner = Engine::CreateUiObject("Banner", frame.panel);
  banner->SetSizeDelta(PopupLayout::kBannerSize);
  // Along the panel's top edge whatever the panel's height, over what the popup puts below it.
  const float top = panelSize.y / 2.0f - PopupLayout::kBannerTopInset;
  // Half the height less the inset: a panel 600 high with an inset of 20 puts the banner's centre
  // at 280. The close button uses the same height and so stays level with the banner.
  banner->SetAnchoredPosition({0.0f, top});
  Sliced(banner->gameObject(), PopupLayout::kBannerSprite);
  frame.banner = banner->gameObject();
  frame.title = BuildLabel(banner, "Title", {0.0f, 0.0f}, PopupLayout::kBannerSize, PopupLayout::kTitleFontSize);
  frame.title->color = Engine::Color::white();
  KeepOnOneLine(frame.title);
  // As wide as the banner, however wide a popup makes it.
  frame.title->rectTransform()->Stretch();
  frame.title->rectTransform()->SetOffsetMin({PopupLayout::kBannerTextInset, 0.0f});
  frame.title->rectTransform()->SetOffsetMax({-PopupLayout::kBannerTextInset, 0.0f});
  // A ribbon holds one line: a long title (a booster's German name) is set smaller to fit its
  // width, never broken onto a second line that runs out of the ribbon.
  frame.title->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  // Replaces the limit of half the font size set by BuildLabel, so that a title may shrink all the
  // way to the common floor before it overflows.
  frame.title->resizeTextMinSize = PopupLayout::kSmallestFontSize;

  frame.closeButton = BuildButton(frame.panel, "CloseButton", PopupLayout::kCloseSprite,
                                  {panelSize.x / 2.0f - PopupLayout::kCloseInset, top}, PopupLayout::kCloseSize, "");
  return frame;
}

// The owner scrolls, the viewport clips and the content holds the rows. Callers add rows to the
// returned content, and the layout group and size fitter do the rest.
ScrollList BuildVerticalScrollList(Engine::RectTransform* owner, float spacing) {
  ScrollList list;
  list.viewport = Engine::CreateUiObject("Viewport", owner);
  list.viewport->Stretch();
  list.viewport->gameObject()->AddComponent<Engine::RectMask2D>();
  list.scroll = owner->gameObject()->AddComponent<Engine::ScrollRect>();
  list.scroll->horizontal = false;
  list.scroll->viewport = list.viewport;
  list.content = Engine::CreateUiObject("Content", list.viewport);
  // Anchored along the viewport's top edge with the pivot at the top, the content follows the
  // viewport's width and grows downwards, so added rows don't shift the first one.
  list.content->SetAnchorMin({0.0f, 1.0f});
  list.content->SetAnchorMax({1.0f, 1.0f});
  list.content->SetPivot({0.5f, 1.0f});
  auto* layout = list.content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  layout->spacing = spacing;
  // Padding is a whole number, so a fraction is dropped: a spacing of 7.5 leaves 7 at each end but
  // 7.5 between rows.
  layout->padding.top = static_cast<int>(spacing);
  layout->padding.bottom = static_cast<int>(spacing);
  layout->childAlignment = Engine::TextAnchor::UpperCenter;
  // Rows keep the sizes they were built with; the group only positions them.
  layout->childControlWidth = false;
  layout->childControlHeight = false;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  // The content's height follows the layout: three rows of 100 with a spacing of 10 give 300 plus
  // 20 between them and 20 at the ends, 340 in all. Without it the scroll range wouldn't follow
  // the rows.
  list.content->gameObject()->AddComponent<Engine::ContentSizeFitter>()->verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
  list.scroll->content = list.content;
  return list;
}

}  // namespace UISystem
