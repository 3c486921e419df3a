#pragma once
// The main menu's key widget: while the mini-game's key-collection window is open and the player
// still lacks keys, it shows the keys held out of the tuning's limit ("3/5"), a bar filled by them
// and the time left; when that time runs out it closes the window. Hidden otherwise: it shows or
// hides its parent object, the widget's place in the menu.
#include <cstdint>
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/widgets/ImageProgressBar.h"
#include "ui/framework/widgets/TimerPanel.h"

class KeyCollectionData;

namespace Harrowind::TQV::UI {

class WidgetKeyCollect : public Engine::Cloneable<WidgetKeyCollect, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::Text> keyCountText;
  Engine::Ref<TimerPanel> timePanel;
  Engine::Ref<FillBar> fillBar;
  // The player's record, taken at each set-up.
  KeyCollectionData* keyCollectionData = nullptr;

  void RemapReferences(const Engine::CloneMap& map) override;

  void Initialize();
  void OnTimeEnds();

 protected:
  void Awake() override { Initialize(); }

 private:
  void ShowParent(bool flag);
};

}  // namespace Harrowind::TQV::UI
