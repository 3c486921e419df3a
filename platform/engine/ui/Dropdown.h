#pragma once
// A choice among options: the caption shows the chosen option; a click opens the list of options
// below the control (over everything else), a click on an option chooses it and closes the list,
// and a click outside the list closes it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UnityEvent.h"

namespace Engine {

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<const Sprite> image;
  };

  std::vector<OptionData> options;
  Ref<Text> captionText;
  Ref<Image> captionImage;
  UnityEvent<int32_t> onValueChanged;

  std::unique_ptr<Component> Clone() const override {
    auto copy = std::make_unique<Dropdown>(*this);
    copy->onValueChanged.RemoveAllListeners();
    copy->list_ = nullptr;
    copy->blocker_ = nullptr;
    return copy;
  }
  void RemapReferences(const CloneMap& map) override;

  int32_t value() const { return value_; }
  // Clamped to the options; refreshes the caption.
  void SetValue(int32_t v) { Set(v, true); }
  void SetValueWithoutNotify(int32_t v) { Set(v, false); }
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return list_.get() != nullptr; }
  // The open list's option objects (for tests and tutorials), empty when closed.
  std::vector<GameObject*> ItemObjects() const;

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(int32_t v, bool notify);

  int32_t value_ = 0;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace Engine
