#pragma once
// The "no ads after any purchase" badge: a tap explains it in a message box, and it hides itself
// once remove-ads is bought.
#include <memory>
#include <string>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"

namespace KTZ::TQV::Store {

class NoAdsBanner : public Engine::Cloneable<NoAdsBanner, Engine::MonoBehaviour> {
 public:
  std::string _infoPopupTitleLocId;
  std::string _infoPopupMessageLocId;
  Engine::Ref<Engine::Button> m_button;

  void OnClick();

  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace KTZ::TQV::Store
