#pragma once
// The four in-level booster buttons of the HUD and the tip that explains an aimed booster. Level
// play's boosters find a button by booster type here; the HUD facade sets the slots when the
// level is applied and raises a single button above the dim while its booster is aimed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/SpritesContainer.h"
#include "foundation/core/SingletonMono.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/BoosterInfo.h"
#include "ui/framework/rewardpanels/UITextMeshArrayHandler.h"
#include "ui/level/start/BoosterButton.h"

namespace Harrowind::TQV {

class BoosterPanel : public Utilities::SingletonMono<BoosterPanel> {
 public:
  // Set in the template.
  std::vector<Engine::Ref<BoosterButton>> boosterButtons;
  Engine::Ref<Engine::GameObject> boosterTip;
  Engine::Ref<UITextMeshArrayHandler> boosterTipTxt;
  Engine::Ref<Engine::Text> boosterTipDescTxt;
  Engine::Ref<Engine::Image> boosterTipImg;
  Engine::Ref<Engine::Button> boosterTipCloseBtn;
  std::shared_ptr<SpritesContainer> boosterSprites;  // labelled by item class

  bool IsEnabled() const { return isEnabled_; }
  void EnableBoosters(bool enable);
  void SetBoosterTip(const std::string& titleKey, const std::string& descriptionKey, BoosterInfo::BoosterType type);
  // Nothing for slot -1.
  void SetBooster(int32_t slot, BoosterInfo::BoosterType type, bool locked, int32_t count);
  BoosterButton* GetBooster(BoosterInfo::BoosterType type) const;
  BoosterButton* Button(int32_t slot) const;

 protected:
  void Awake() override;

 private:
  bool isEnabled_ = false;
};

// The localised text of a key, the key itself without a localisation.
std::string Localised(const std::string& key, const std::string& fallback);

}  // namespace Harrowind::TQV
