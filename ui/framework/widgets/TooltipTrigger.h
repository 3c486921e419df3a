#pragma once
// On a control: a click or the pointer entering shows its tooltip with this trigger's text, the
// pointer leaving hides it (an auto-hiding tooltip ignores that and fades by itself).
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/EventInterfaces.h"
#include "ui/framework/widgets/TooltipHolder.h"

namespace Harrowind::TQV {

class TooltipTrigger : public Engine::MonoBehaviour,
                       public Engine::IPointerClickHandler,
                       public Engine::IPointerEnterHandler,
                       public Engine::IPointerExitHandler {
 public:
  Engine::Ref<TooltipHolder> tooltip;
  std::string text;

  const std::string& Text() const { return text; }
  void SetText(const std::string& value) { text = value; }

  void StartHover();
  void StopHover();

  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TooltipTrigger>(*this); }
  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(tooltip); }
};

}  // namespace Harrowind::TQV
