#pragma once
// A text file of the built-in content, as Resources and the addressable-asset system load it.
#include <string>
#include <utility>

namespace Engine {

class TextAsset {
 public:
  TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

  const std::string& name() const { return name_; }
  const std::string& text() const { return text_; }
  // The file's bytes, as they are.
  const std::string& bytes() const { return text_; }

 private:
  std::string name_;
  std::string text_;
};

}  // namespace Engine
