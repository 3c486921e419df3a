/*
 * Keeps a chosen index with its caption, and builds the option list as new UI objects on each
 * opening. Show creates a click-catching blocker under the root canvas and the list under the
 * control itself; Hide destroys both. Value changes other than clearing pass through Set, which
 * clamps, refreshes the caption and then notifies. The references to the list and the blocker are
 * the only record of the open state, so they must be set and cleared together.
 */
#include "platform/engine/ui/Dropdown.h"

#include <algorithm>
#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiStyle.h"

namespace Engine {
namespace {

// Calls back on a click; the list's options and the click-away blocker use it.
class ClickRelay : public Component, public IPointerClickHandler {
 public:
  std::function<void()> onClick;
  void OnPointerClick(PointerEventData& eventData) override {
    if (eventData.button == PointerEventData::InputButton::Left && onClick) onClick();
  }
};

// The blocker takes the order just below this one, so the list stays above it and its items can
// still be clicked.
constexpr int32_t kListSortingOrder = 30000;

}  // namespace

// Clone copies the caption references as they are, so they must go through the map here for the
// copy to use its own parts. The list and blocker need no mapping because Clone clears them.
void Dropdown::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(captionText, captionImage);
}

void Dropdown::Set(int32_t v, bool notify) {
  const int32_t count = static_cast<int32_t>(options.size());
  // With three options, 7 becomes 2 and -1 becomes 0. The empty case is split off because
  // std::clamp is undefined when its upper bound, here -1, lies below the lower one.
  const int32_t clamped = count == 0 ? 0 : std::clamp(v, 0, count - 1);
  const bool changed = clamped != value_;
  value_ = clamped;
  RefreshShownValue();
  // Runs last, so a listener already sees the new value and caption. Choosing the current option
  // again sends nothing.
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options.push_back({t, nullptr});
  RefreshShownValue();
}

// Resets the value without invoking onValueChanged.
void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // The options are a public vector and can shrink without passing through Set, so the index is
  // checked again here.
  const OptionData* option = value_ >= 0 && value_ < static_cast<int32_t>(options.size()) ? &options[value_] : nullptr;
  if (Text* t = captionText.get()) t->text = option != nullptr ? option->text : std::string();
  if (Image* i = captionImage.get()) {
    i->sprite = option != nullptr ? option->image : nullptr;
    i->SetEnabled(i->sprite != nullptr);
  }
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  // The blocker lives under the root canvas, not under this control, so it has to be removed
  // explicitly.
  Hide();
  Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  if (IsExpanded()) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::Show() {
  if (IsExpanded() || !isActiveAndEnabled() || options.empty()) return;
  auto* self = dynamic_cast<RectTransform*>(transform());
  Canvas* canvas = GetComponentInParent<Canvas>();
  if (self == nullptr || canvas == nullptr) return;
  Canvas* root = canvas->rootCanvas();

  // A screen-wide catcher under the list closes it on a click elsewhere.
  RectTransform* blocker = CreateUiObject("Blocker", root->transform());
  blocker->Stretch();
  auto* blockerCanvas = blocker->gameObject()->AddComponent<Canvas>();
  blockerCanvas->overrideSorting = true;
  blockerCanvas->sortingOrder = kListSortingOrder - 1;
  // Invisible, but it gives the pointer a graphic to hit.
  blocker->gameObject()->AddComponent<Image>()->color = Color::clear();
  // The callbacks hold a reference they can test instead of a bare pointer, since the dropdown may
  // be gone by the time of the click.
  Ref<Dropdown> owner(this);
  blocker->gameObject()->AddComponent<ClickRelay>()->onClick = [owner] {
    if (owner) owner->Hide();
  };
  blocker_ = blocker->gameObject();

  // Each item is as high as the control. For a control of 80 with three options the list is 240
  // high, and its top pivot on the control's bottom edge makes it hang downwards.
  const float itemHeight = std::max(self->rect().height, 1.0f);
  RectTransform* list = CreateUiObject("Dropdown List", self);
  list->SetAnchorMin({0.0f, 0.0f});
  list->SetAnchorMax({1.0f, 0.0f});
  list->SetPivot({0.5f, 1.0f});
  list->SetSizeDelta({0.0f, itemHeight * static_cast<float>(options.size())});
  list->SetAnchoredPosition(Vector2::zero());
  auto* listCanvas = list->gameObject()->AddComponent<Canvas>();
  listCanvas->overrideSorting = true;
  listCanvas->sortingOrder = kListSortingOrder;
  list->gameObject()->AddComponent<Image>()->color = UiStyle::listBackground;
  list_ = list->gameObject();

  for (size_t i = 0; i < options.size(); ++i) {
    RectTransform* item = CreateUiObject("Item " + std::to_string(i) + ": " + options[i].text, list);
    item->SetAnchorMin({0.0f, 1.0f});
    item->SetAnchorMax({1.0f, 1.0f});
    item->SetPivot({0.5f, 1.0f});
    item->SetSizeDelta({0.0f, itemHeight});
    // Offsets count down from the list's top: with a height of 80, item 2 starts at -160.
    item->SetAnchoredPosition({0.0f, -itemHeight * static_cast<float>(i)});
    auto* background = item->gameObject()->AddComponent<Image>();
    background->color = static_cast<int32_t>(i) == value_ ? UiStyle::listItemSelected : UiStyle::listBackground;
    const int32_t index = static_cast<int32_t>(i);
    item->gameObject()->AddComponent<ClickRelay>()->onClick = [owner, index] {
      if (!owner) return;
      owner->SetValue(index);
      owner->Hide();
    };
    RectTransform* label = CreateUiObject("Item Label", item);
    label->Stretch();
    label->SetOffsetMin({20.0f, 0.0f});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->text = options[i].text;
    text->raycastTarget = false;
    text->alignment = TextAnchor::MiddleLeft;
    if (const Text* caption = captionText.get()) text->fontSize = caption->fontSize;
  }
}

// Can be called when nothing is open, as OnDisable does. Clearing the references at once makes
// IsExpanded false without depending on when the objects are really destroyed.
void Dropdown::Hide() {
  if (GameObject* list = list_.get()) Object::Destroy(list);
  if (GameObject* blocker = blocker_.get()) Object::Destroy(blocker);
  list_ = nullptr;
  blocker_ = nullptr;
}

std::vector<GameObject*> Dropdown::ItemObjects() const {
  std::vector<GameObject*> items;
  if (GameObject* list = list_.get()) {
    // The labels are children of the items, so the list's direct children are the items alone.
    for (Transform* child : list->transform()->children()) items.push_back(child->gameObject());
  }
  return items;
}

}  // namespace Engine
