#pragma once
// A one-line text entry: a click focuses it; while focused, typed text is added (filtered by the
// content type, up to characterLimit characters; 0 = no limit), Backspace removes the last
// character, and Return, Escape or a press elsewhere ends the edit (onEndEdit). The text shows in
// textComponent (as stars for passwords); the placeholder shows while the text is empty.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UnityEvent.h"

namespace Engine {

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
 public:
  enum class ContentType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2, Alphanumeric = 3, Name = 4, Password = 5, Pin = 6 };

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  ContentType contentType = ContentType::Standard;
  bool readOnly = false;
  UnityEvent<const std::string&> onValueChanged;
  UnityEvent<const std::string&> onEndEdit;

  std::unique_ptr<Component> Clone() const override {
    auto copy = std::make_unique<InputField>(*this);
    copy->onValueChanged.RemoveAllListeners();
    copy->onEndEdit.RemoveAllListeners();
    copy->focused_ = false;
    return copy;
  }
  void RemapReferences(const CloneMap& map) override;

  const std::string& text() const { return text_; }
  // Cut to characterLimit; raises onValueChanged when the text changes.
  void SetText(const std::string& value) { Set(value, true); }
  void SetTextWithoutNotify(const std::string& value) { Set(value, false); }
  int32_t characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int32_t limit);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSelect() override { ActivateInputField(); }
  void OnDeselect() override { DeactivateInputField(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Set(const std::string& value, bool notify);
  bool Accepts(uint32_t codepoint, size_t position) const;
  void UpdateDisplay();

  std::string text_;
  int32_t characterLimit_ = 0;
  bool focused_ = false;
};

}  // namespace Engine
