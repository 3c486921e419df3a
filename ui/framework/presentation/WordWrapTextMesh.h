#pragma once
// Word wrap for a text label to a given width: words are moved whole to the next line, never
// broken, and every line of the result ends with a newline.
#include <memory>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"

namespace Engine {
class Text;
}

namespace Harrowind::TQV {

class WordWrapTextMesh : public Engine::Cloneable<WordWrapTextMesh, Engine::MonoBehaviour> {
 public:
  std::string Text() const;
  void SetText(const std::string& value);
  float Width() const { return _Width; }
  void SetWidth(float value);

  void FitToWidth(float wantedWidth);
  std::string wrapLine(const std::string& s, float w);


 protected:
  // The drawn width of the label showing only `character` (one UTF-8 character).
  virtual float CharacterWidth(const std::string& character);
  Engine::Text* label() const;

 private:
  float _Width = 0.0f;
};

}  // namespace Harrowind::TQV
