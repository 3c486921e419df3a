#pragma once
// A text that shows the localised text of its id and reads it again whenever it becomes active
// and whenever the language changes.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Text;
}

namespace Harrowind::TQV {

class GetLocalizeText : public Engine::MonoBehaviour {
 public:
  std::string string_id;

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<GetLocalizeText>(string_id); }

  GetLocalizeText() = default;
  explicit GetLocalizeText(std::string id) : string_id(std::move(id)) {}

  // Writes the id's text into the text component on this object.
  void ChangeText();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  Engine::Ref<Engine::Text> textField;
};

}  // namespace Harrowind::TQV
