#pragma once
// A sale's frame on the main menu: a tap opens the weekend-sale popup. Its theme is a scene
// setting that no code reads.
#include <memory>

#include "events/engine/IEventUIFrame.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV::UI {

class WidgetSeasonalSale : public Engine::Cloneable<WidgetSeasonalSale, IEventUIFrame> {
 public:
  static constexpr const char* SalePopup = "Harrowind.TQV.WeekendSalePopup";
  Engine::Ref<Engine::Text> Theme;

  void RemapReferences(const Engine::CloneMap& map) override {
    IEventUIFrame::RemapReferences(map);
    map.Remap(Theme);
  }
  void OnClick() {
    if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current()) popups->ShowPopup(SalePopup, nullptr, nullptr, false);
  }

 protected:
  void Start() override {
    if (button) button->onClick.AddListener([this] { OnClick(); });
  }
};

}  // namespace Harrowind::TQV::UI
