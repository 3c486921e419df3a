#pragma once
// The gold cart's banner in the shop's list: it opens the offer and counts down to the end of a
// running purchase, or else to the offer's expiry, hiding itself at zero.
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/widgets/TimerPanel.h"

namespace Harrowind::TQV {

class GoldCartBanner : public Engine::Cloneable<GoldCartBanner, Engine::MonoBehaviour> {
 public:
  static constexpr const char* Template = "Prefabs/GoldCartBanner";

  Engine::Ref<Engine::GameObject> storeBanner;
  Engine::Ref<Engine::Button> viewButton;
  Engine::Ref<UI::TimerPanel> timerPanel;
  std::vector<Engine::Ref<Engine::Text>> titleTextList;

  void SetTimer();
  void GoldCartPopup();
  void OnShowGoldCartBanner() {
    if (storeBanner) storeBanner->SetActive(true);
  }
  void OnHideGoldCartBanner() {
    if (storeBanner) storeBanner->SetActive(false);
  }


 protected:
  void Start() override;
};

}  // namespace Harrowind::TQV
