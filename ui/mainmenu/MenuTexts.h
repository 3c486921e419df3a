#pragma once
// The fixed labels of a menu screen by their localisation ids: written when the screen becomes
// active and again whenever the player picks another language, so that a screen built before the
// texts were loaded, or shown in one language and then another, always reads in the current one.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"

namespace Harrowind::TQV {

class MenuTexts : public Engine::Cloneable<MenuTexts, Engine::MonoBehaviour> {
 public:
  struct Label {
    Engine::Ref<Engine::Text> text;
    std::string id;
    std::string fallback;
  };
  std::vector<Label> labels;

  // Adds the label (on the object's MenuTexts, made on first use) and writes it at once.
  static Engine::Text* Bind(Engine::GameObject* screen, Engine::Text* text, const std::string& id, const std::string& fallback);

  void Refresh();

  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
};

}  // namespace Harrowind::TQV
