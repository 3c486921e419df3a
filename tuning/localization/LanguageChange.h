#pragma once
// One language button of the language popup: shows the language's own name, highlights itself
// while its language is the current one, and on a click saves that language, rebuilds the texts
// and tells every listener through the message broker.
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "tuning/localization/Localizationdata.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Harrowind::TQV {

class LanguageChange : public Engine::Cloneable<LanguageChange, Engine::MonoBehaviour> {
 public:
  // Published once the texts of the newly chosen language are in use.
  struct LanguageChanged {
    Localizationdata::Languages language = Localizationdata::Languages::English;
  };

  Engine::Ref<Engine::GameObject> specialBg;
  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::Button> languageButton;

  void RemapReferences(const Engine::CloneMap& map) override;

  void Initialize(Localizationdata::Languages language);
  void SetTitle(Localizationdata::Languages language);
  void ChangeLanguage(Localizationdata::Languages language);
  // The same change without a button.
  static void CheatChangeLanguage(Localizationdata::Languages language);
  void UpdateStatus(Localizationdata::Languages language);

 private:
  Localizationdata::Languages buttonLanguage = Localizationdata::Languages::English;
};

}  // namespace Harrowind::TQV
