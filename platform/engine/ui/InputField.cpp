/*
 * Keeps the text of an entry field, its focus and what it displays in step. Each change of text
 * goes through Set, which cuts it to the limit, stores it, refreshes the display and then tells
 * listeners. While focused, Update gathers a frame's key presses into a working copy, filters them
 * with Accepts and hands over the result once. Focus is mirrored in the EventSystem's selection,
 * so a click and a selection both lead to ActivateInputField.
 */
#include "platform/engine/ui/InputField.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/EventSystem.h"

namespace Engine {
namespace {

// UTF-8 split into whole characters; malformed bytes pass as single characters.
std::vector<std::string> Characters(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: 0xC3 >> 5 is 0x6, so two bytes. A sequence cut off by the
    // end of the string falls back to one byte.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size()) n = 1;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

// Needs a non-empty string, as Characters yields. For the bytes C3 A9: 0xC3 & 0x1F = 3, then (3 <<
// 6) | 0x29 = 0xE9.
uint32_t FirstCodepoint(const std::string& ch) {
  const auto c = static_cast<unsigned char>(ch[0]);
  if (ch.size() == 1) return c;
  uint32_t cp = ch.size() == 2 ? (c & 0x1Fu) : ch.size() == 3 ? (c & 0x0Fu) : (c & 0x07u);
  for (size_t i = 1; i < ch.size(); ++i) cp = (cp << 6) | (static_cast<unsigned char>(ch[i]) & 0x3Fu);
  return cp;
}

bool IsDigit(uint32_t c) { return c >= '0' && c <= '9'; }
bool IsLetter(uint32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80; }

}  // namespace

void InputField::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(textComponent, placeholder);
}

// The position counts characters, not bytes, already before this one, so a minus sign passes only
// as the first.
bool InputField::Accepts(uint32_t c, size_t position) const {
  if (c < 0x20 || c == 0x7F) return false;  // control characters never enter the text
  switch (contentType) {
    case ContentType::IntegerNumber:
      return IsDigit(c) || (c == '-' && position == 0);
    case ContentType::DecimalNumber:
      return IsDigit(c) || (c == '-' && position == 0) || (c == '.' && text_.find('.') == std::string::npos);
    case ContentType::Pin:
      return IsDigit(c);
    case ContentType::Alphanumeric:
      return IsDigit(c) || IsLetter(c);
    case ContentType::Name:
      return IsLetter(c) || c == ' ' || c == '\'' || c == '-';
    case ContentType::Standard:
    case ContentType::Password:
      return true;
  }
  return true;
}

// Only the length is enforced here; the content type filters typed characters, not text set from
// code.
void InputField::Set(const std::string& value, bool notify) {
  std::string cut = value;
  if (characterLimit_ > 0) {
    const auto chars = Characters(value);
    if (chars.size() > static_cast<size_t>(characterLimit_)) {
      cut.clear();
      for (int32_t i = 0; i < characterLimit_; ++i) cut += chars[static_cast<size_t>(i)];
    }
  }
  // Compares after the cut: with a limit of 3 and "abc" stored, setting "abcd" changes nothing and
  // raises no event.
  if (cut == text_) return;
  text_ = cut;
  UpdateDisplay();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int32_t limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  Set(text_, true);
}

void InputField::ActivateInputField() {
  if (focused_ || readOnly || !IsInteractable() || !isActiveAndEnabled()) return;
  // Set before selecting the object, so that a call back through OnSelect stops at the check
  // above.
  focused_ = true;
  if (EventSystem* es = EventSystem::current(); es != nullptr && es->currentSelectedGameObject() != gameObject()) {
    es->SetSelectedGameObject(gameObject());
  }
  UpdateDisplay();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  if (EventSystem* es = EventSystem::current(); es != nullptr && es->currentSelectedGameObject() == gameObject()) {
    es->SetSelectedGameObject(nullptr);
  }
  UpdateDisplay();
  // Raised last, when listeners already find the field unfocused, and once per edit because of the
  // check at the top.
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateDisplay();
}

void InputField::OnDisable() {
  // Comes first so that a field disabled in mid-edit still raises onEndEdit.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) ||
      Input::GetKeyDown(KeyCode::Escape)) {
    DeactivateInputField();
    return;
  }
  std::string edited = text_;
  if (Input::GetKeyDown(KeyCode::Backspace) && !edited.empty()) {
    auto chars = Characters(edited);
    chars.pop_back();
    edited.clear();
    for (const auto& c : chars) edited += c;
  }
  size_t count = Characters(edited).size();
  for (const std::string& ch : Characters(Input::inputString())) {
    if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
    if (!Accepts(FirstCodepoint(ch), count)) continue;
    // Accepts looks for a point in text_, which does not change until SetText below. For "1.2.3"
    // arriving in one frame, this check drops the second point and leaves "1.23".
    if (contentType == ContentType::DecimalNumber && ch == "." && edited.find('.') != std::string::npos) continue;
    edited += ch;
    ++count;
  }
  SetText(edited);
}

void InputField::UpdateDisplay() {
  if (Text* t = textComponent.get()) {
    if (contentType == ContentType::Password || contentType == ContentType::Pin) {
      // One star per character, not per byte, so accented letters do not lengthen the row.
      t->text = std::string(Characters(text_).size(), '*');
    } else {
      t->text = text_;
    }
    t->supportRichText = false;  // typed text is shown as typed, tags and all
  }
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

}  // namespace Engine
