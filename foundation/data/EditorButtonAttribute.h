#pragma once
// An editor-only annotation naming a button; it has no effect while the game runs.
#include <string>
#include <utility>

class EditorButtonAttribute {
 public:
  EditorButtonAttribute() = default;
  explicit EditorButtonAttribute(std::string buttonLabel) : name(std::move(buttonLabel)) {}
  const std::string& Name() const { return name; }

  std::string name;
};
